// The failure state: its screen's buttons, the retry and the give-up, on
// hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/fishing_handlers.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/result_screens.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/fishing/unsuccessful_fishing_strategy.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/duel_participants.h"
#include "game/state_machine/fishing_model.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/custom_error_code.h"
#include "game/fishing/fishing_model.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
namespace sm = game::state_machine;
using ps::DuelStateEnum;

using testing::NoBestFish;
using testing::On;
using testing::ProcessBalancing;
using testing::ReelAudio;
using testing::RoundEndTest;

class FailureScreen final : public UnsuccessfulFishingController {
 public:
  void ShowAndUpdate(const ps::FishingStateModel&) override { ++shows; }
  void Hide() override { ++hides; }
  void SetButtonsInteractable(bool interactable) override { buttons = interactable; }
  void SetRetryInteractable(bool interactable) override { retry = interactable; }
  void ShowRetryLoader(bool) override {}
  void ToggleGiveUpButton(bool) override {}
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override { return nullptr; }
  int shows = 0;
  int hides = 0;
  bool buttons = true;
  bool retry = false;
};
// The retry's request, refused or not when told.
class RetryModel final : public sm::IFishingModel {
 public:
  platform::async::Task<ps::FishRadarStats> CastSonarAsync(bool, float, bool) override { co_return ps::FishRadarStats{}; }
  platform::async::Task<ps::FishStats> CastRodAsync(bool, bool) override { co_return ps::FishStats{}; }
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
  std::shared_ptr<sm::IFishingModel> GetFishingModel() override { return current ? current : model; }
  std::shared_ptr<sm::IFishingModel> GetFishingModel(sm::ModelType) override { return GetFishingModel(); }
  std::shared_ptr<RetryModel> model = std::make_shared<RetryModel>();
  std::shared_ptr<sm::IFishingModel> current;  // in place of `model` when set
};
// A server that takes every count and refuses the retry with a coded error
// once told to answer.
class RefusingHandler final : public IFishingHandler {
 public:
  platform::async::Task<bool> CanHandleFish(int32_t) override { return platform::async::Task<bool>::FromResult(true); }
  platform::async::Task<ps::FishStats> GetFish(int32_t, float, bool) override { co_return ps::FishStats{}; }
  platform::async::Task<> RodThrowRetry() override {
    co_await gate.Task();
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
class FailureStateTest : public RoundEndTest {
 protected:
  FailureStateTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    strategy = std::make_shared<UnsuccessfulFishingStrategy>(UnsuccessfulFishingStrategy::Collaborators{
        screen, state, std::make_shared<CameraAnimatorController>(), std::make_shared<PullingStateSettings>(),
        balancing, inventory, host, std::make_shared<WaterCirclesController>(), provider,
        std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()), On<HealthBar>("HealthBar"), duel,
        ReelAudio(), std::make_shared<testing::IdleTargetsCollection>(),
        std::make_shared<game::fishing::testing::TestRodProvider>()});
  }
  ~FailureStateTest() override {
    strategy.reset();
    state.reset();
  }
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] {
      ++exits;
      strategy->Exit();
    }));
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<FailureScreen> screen = std::make_shared<FailureScreen>();
  std::shared_ptr<ProcessBalancing> balancing = std::make_shared<ProcessBalancing>();
  std::shared_ptr<RetryProvider> provider = std::make_shared<RetryProvider>();
  std::shared_ptr<UnsuccessfulFishingStrategy> strategy;
  int exits = 0;
};

TEST_F(FailureStateTest, TheButtonsAreInertUntilTheScreenShowsAndAGiveUpClearsRetryModeWithOneExit) {
  state->RetryIsActive = true;
  Enter();
  screen->GiveUpClicked();
  screen->RetryClicked();
  EXPECT_EQ(exits, 0) << "before the screen, a press does nothing";
  EXPECT_EQ(provider->model->retries, 0) << "nor does it ask for a retry";
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_TRUE(engine.StepUntil([this] { return screen->shows > 0; }, 120));
  EXPECT_EQ(provider->model->retries, 0) << "an early press is not kept for the screen";
  EXPECT_EQ(exits, 0);
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  EXPECT_TRUE(screen->retry) << "no hard currency and a price of 0: the retry is usable";
  screen->GiveUpClicked();
  screen->GiveUpClicked();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(state->RetryIsActive);
}

TEST_F(FailureStateTest, TheRetryIsUsableFromAHardCurrencyEqualToItsPrice) {
  struct Case {
    int32_t currency;
    int32_t price;
    bool usable;
  };
  for (const auto& c : {Case{5, 5, true}, Case{4, 5, false}, Case{6, 5, true}}) {
    SCOPED_TRACE(::testing::Message() << c.currency << " for " << c.price);
    inventory->Items[{::Common::Base::Types::Enums::ItemType::Currency,
                      static_cast<int16_t>(::Common::Base::Types::Enums::CurrencyItemType::Hard)}] = c.currency;
    balancing->config->price = c.price;
    screen->retry = !c.usable;
    Enter();
    engine.Step(60);
    ASSERT_GT(screen->shows, 0);
    EXPECT_EQ(screen->retry, c.usable);
    screen->GiveUpClicked();
  }
}

TEST_F(FailureStateTest, ARetryKeepsRetryModeAndEndsTheStateOnceItsRequestHasAnswered) {
  balancing->config->price = 1;
  Enter();
  engine.Step(60);
  EXPECT_FALSE(screen->retry) << "the price is above the player's hard currency";
  screen->RetryClicked();
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_FALSE(screen->buttons) << "no give up while the retry is asked";
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  provider->model->gate.TrySetResult();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set";
}

TEST_F(FailureStateTest, ARetryTheServerRefusesStillEndsTheStateOnceWithRetryModeSet) {
  auto handler = std::make_shared<RefusingHandler>();
  provider->current = std::make_shared<FishingModel>(inventory, handler, handler, state,
                                                     std::make_shared<radar::RadarResultData>());
  int escaped = 0;
  state->FishEscaped += [&escaped] { ++escaped; };
  Enter();
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  screen->RetryClicked();
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  handler->gate.TrySetResult();
  engine.Step(1);
  EXPECT_EQ(escaped, 1) << "the model records the refusal as an escaped fish";
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set after a refusal too";
  EXPECT_TRUE(screen->buttons) << "the buttons are usable again";
}

TEST_F(FailureStateTest, EachVisitEndsOnceWhateverEndsItAndInWhatOrder) {
  struct Case {
    const char* name;
    std::function<void()> act;  // with the screen shown, in a running duel
    bool retryMode;             // after the visit
  };
  const auto duelEnds = [this] {
    duel->CurrentDuelState.SetValue(DuelStateEnum::Finished);
    engine.Step(2);
  };
  const Case cases[] = {
      {"a give up, then the duel's end",
       [&] {
         screen->GiveUpClicked();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       false},
      {"the duel's end, then a give up",
       [&] {
         duelEnds();
         EXPECT_EQ(exits, 1);
         screen->GiveUpClicked();
       },
       false},
      {"the duel's end while a retry is asked",
       [&] {
         screen->RetryClicked();
         duelEnds();
         EXPECT_EQ(exits, 0) << "the exit waits for the retry's answer";
         provider->model->gate.TrySetResult();
       },
       false},
      {"a retry answered, then the duel's end",
       [&] {
         screen->RetryClicked();
         provider->model->gate.TrySetResult();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exits = 0;
    provider->model = std::make_shared<RetryModel>();
    duel->IsDuelUiActive.SetValue(true);
    duel->CurrentDuelState.SetValue(DuelStateEnum::Started);
    engine.Step(1);
    Enter();
    engine.Step(60);
    ASSERT_EQ(exits, 0) << "the duel still runs";
    c.act();
    engine.Step(5);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(state->RetryIsActive, c.retryMode);
  }
}

TEST_F(FailureStateTest, ADuelThatIsOverAtEntryLeavesAtOnceWithoutTheScreen) {
  duel->IsDuelUiActive.SetValue(true);
  state->RetryIsActive = true;
  Enter();
  EXPECT_EQ(exits, 1);
  engine.Step(60);
  EXPECT_EQ(screen->shows, 0);
  EXPECT_FALSE(state->RetryIsActive);
}

}  // namespace
}  // namespace game::fishing
