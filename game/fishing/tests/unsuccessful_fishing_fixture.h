/*
 * Provides the doubles and the fixture for exercising the failure state: a screen that counts, a
 * retry that hangs until released, and a handler that refuses it. Enter starts the strategy, and a
 * test then looks at the counters and flags of the doubles instead of a log. Both waiting requests
 * are held by a gate, so a test can examine the state while the answer is outstanding. The
 * provider decides which model the strategy gets, and can be switched to another one before the
 * request.
 */
#pragma once
// The failure state's fixture over the round end's: the real state with a
// counting screen and a retry that answers when told. Compiled once
// (unsuccessful_fishing_fixture.cpp).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/round/fishing_handlers.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/states/result_screens.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/state_machine/fishing_model.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/custom_error_code.h"
#include "game/fishing/round/fishing_model.h"

namespace game::fishing::testing::failure {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using ps::DuelStateEnum;

using ::game::fishing::testing::NoBestFish;
using ::game::fishing::testing::On;
using ::game::fishing::testing::ProcessBalancing;
using ::game::fishing::testing::ReelAudio;
using ::game::fishing::testing::RoundEndTest;

// Shows and hides are counted, so a double call is visible, while the two button flags keep only
// the latest value.
class FailureScreen final : public UnsuccessfulFishingController {
 public:
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override { ++hides; }
  void SetButtonsInteractable(bool interactable) override { buttons = interactable; }
  void SetRetryInteractable(bool interactable) override { retry = interactable; }
  void ShowRetryLoader(bool) override {}
  void ToggleGiveUpButton(bool) override {}
  // There is no real button here, so callers get null and must cope with it.
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override { return nullptr; }
  int shows = 0;
  int hides = 0;
  // The flags start out different, all buttons on and the retry off, so a test can tell which of
  // them the state has touched.
  bool buttons = true;
  bool retry = false;
};
// The retry's request, refused or not when told.
class RetryModel final : public sm::IFishingModel {
 public:
  platform::async::Task<ps::FishRadarStats> CastSonarAsync(bool, float, bool) override { co_return ps::FishRadarStats{}; }
  platform::async::Task<ps::FishStats> CastRodAsync(bool, bool) override { co_return ps::FishStats{}; }
  // The count goes up before the wait, so a test sees that the request was made while it is still
  // unanswered. Completing the gate lets it succeed, and failing the gate makes it throw at the
  // wait.
  platform::async::Task<> CastRodRetryAsync(bool) override {
    ++retries;
    co_await gate.Task();
  }
  platform::async::Task<ps::FishRewards> PullRodAsync(bool, bool) override { co_return ps::FishRewards{}; }
  platform::async::TaskCompletionSource<> gate;
  int retries = 0;
};
class RetryProvider final : public sm::IFishingModelProvider {
 public:
  // `current` wins over `model` when it is set, and it is looked up at each call, so a test may
  // swap it after the strategy has been built.
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return current ? current : model; }
  // The requested type is ignored: every type gets the same model.
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return GetFishingModel(); }
  std::shared_ptr<RetryModel> model = std::make_shared<RetryModel>();
  std::shared_ptr<sm::IFishingModel> current;  // in place of `model` when set
};
// A server that takes every count and refuses the retry with a coded error
// once told to answer.
class RefusingHandler final : public IFishingHandler {
 public:
  // Answers with a finished task, so counting fish adds no wait of its own.
  platform::async::Task<bool> CanHandleFish(int32_t) override { return platform::async::Task<bool>::FromResult(true); }
  platform::async::Task<ps::FishStats> GetFish(int32_t, float, bool) override { co_return ps::FishStats{}; }
  // Throws only after the wait, so the refusal reaches the caller through the awaited task and not
  // from the call itself.
  platform::async::Task<> RodThrowRetry() override {
    co_await gate.Task();
    // The code travels in the exception's type, so the receiver can act on the code without
    // reading the message.
    throw Orvendal::Protocol::CustomOperations::OperationException<Common::Protocol::CustomErrorCode>(
        "not enough hard currency", Common::Protocol::CustomErrorCode::UserRodThrowRetryFailed);
  }
  platform::async::Task<ps::FishRewards> RodPull(int32_t, bool, double, int32_t, float) override {
    co_return ps::FishRewards{};
  }
  platform::async::Task<> ReportRodPull(int32_t, bool, int32_t, double, float) override { co_return; }
  platform::async::Task<ps::FishRadarStats> GetFishSonar(int32_t, bool, float) override { co_return ps::FishRadarStats{}; }
  platform::async::TaskCompletionSource<> gate;
};
// The members with initialisers are ready before the constructor body builds the state and the
// strategy from them. A test can therefore adjust the doubles through the same pointers that the
// strategy holds.
class FailureStateTest : public RoundEndTest {
 protected:
  FailureStateTest();
  ~FailureStateTest() override;
  // The callback counts the request to leave and then calls Exit on the strategy, so the exit's
  // own work has run by the time a test looks at the doubles.
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] {
      ++exits;
      strategy->Exit();
    }));
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  // The duel gets its own rules object, separate from `rules`, so changing `rules` in a test
  // affects the fishing state but not the duel. The two participants carry different numbers, 1
  // and 2, to keep them apart.
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1), std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<FailureScreen> screen = std::make_shared<FailureScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<RetryProvider> provider = std::make_shared<RetryProvider>();
  std::shared_ptr<UnsuccessfulFishingStrategy> strategy;
  // Counts requests to leave, so a test can tell a single exit from a repeated one.
  int exits = 0;
};

}  // namespace game::fishing::testing::failure
