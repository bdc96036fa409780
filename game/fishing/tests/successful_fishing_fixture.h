/*
 * Supplies doubles of the success state's neighbours and a fixture that joins them to the real
 * strategy. Screen, fish, fish provider, audio and blur object append short texts to the same
 * vector, so the order between different neighbours can be compared as one list. A test calls
 * Enter, steps the engine, and uses DataArrives to let the reward and the result animation come at
 * a moment of its choosing. The doubles keep references or raw pointers to the log, which belongs
 * to the fixture.
 */
#pragma once
// The success state's fixture over the round end's: the real state with its
// neighbours writing what is done to them into one log. Compiled once
// (successful_fishing_fixture.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/states/pull_up_state_strategy.h"
#include "game/fishing/states/result_screens.h"
#include "game/fishing/states/successful_fishing_state_strategy.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/services/render_passes/render_features.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/engine/screen.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing::testing::success {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using platform::engine::Quaternion;

using ::game::fishing::testing::NoBestFish;
using ::game::fishing::testing::On;
using ::game::fishing::testing::RoundEndTest;

// The success state's neighbours, writing what is done to them into one log.
using CallLog = std::vector<std::string>;
// Showing, hiding and coins go to the log, while blocking the claim only flips `usable`. A test
// therefore reads the button's state directly and the log stays free of it.
class LoggedScreen final : public SuccessfulFishingController {
 public:
  explicit LoggedScreen(CallLog& log) : log(log) {}
  void ShowAndUpdate(const ps::FishingStateModel&) override { log.push_back("screen shown"); }
  void Hide() override { log.push_back("screen hidden"); }
  void BlockClaimButton() override { usable = false; }
  void UnblockClaimButton() override { usable = true; }
  bool StarsAnimationPlayed() const override { return false; }
  // A missing target is logged as "nothing" instead of being dereferenced, so a wrong wiring shows
  // up as a text mismatch and not as a crash.
  void MoveCoins(platform::engine::RectTransform* target, int32_t amount) override {
    log.push_back("coins " + std::to_string(amount) + " to " + (target ? target->gameObject().name() : "nothing"));
  }
  // Leaves no trace, so the log's expectations say nothing about points.
  void MovePoints(platform::engine::RectTransform*, int32_t) override {}
  CallLog& log;
  bool usable = true;
};
class LoggedFish final : public FishController {
 public:
  // The real stop runs first and the entry follows, so the log line means the base class has
  // already done its work.
  void StopWobbling() override {
    FishController::StopWobbling();
    log->push_back("wobble stopped");
  }
  CallLog* log = nullptr;
};
class LoggedFishes final : public testing::FishPrefabManagerDouble {
 public:
  explicit LoggedFishes(CallLog& log) : log(log) {}
  // Hands back whatever `fish` holds at the call, which is null until the fixture's constructor
  // fills it.
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override { co_return fish; }
  void UnloadCurrentFish() override { log.push_back("fish unloaded"); }
  CallLog& log;
  std::shared_ptr<FishController> fish;
};
// Writes its text when its object is switched off: the blur's end.
class LogOnDisable final : public platform::engine::Component {
 public:
  // May be null, which silences the component. The fixture's destructor relies on this, because
  // the object is switched off after the log has gone.
  CallLog* log = nullptr;
  std::string text;

 protected:
  void OnDisable() override {
    if (log) log->push_back(text);
  }
};
// The base class still gets a working recording player; only the end of the wobble's sound is
// diverted to the log.
class LoggedAudio final : public fishing::FishingGameAudioSystem {
 public:
  explicit LoggedAudio(CallLog& log) : FishingGameAudioSystem(std::make_shared<testing::RecordingAudioPlayer>()), log(log) {}
  void StopFishWobbling() override { log.push_back("wobble sound stopped"); }
  CallLog& log;
};
// The resources bar with its two currency icons.
inline std::shared_ptr<ui::ResourcesModelViewController> MakeResourcesBar() { return ui::testing::MakeCurrenciesBar(); }
// A fish result animation that completes when told.
class HeldResult final : public IFishResultMechanics {
 public:
  void Start() override {}
  // The flag is set before the callback, so a listener that checks IsComplete from inside it
  // already sees true.
  void Finish() {
    IsComplete = true;
    OnComplete();
  }
};

// Each test gets a fresh log, fresh doubles and a fresh strategy. The constructor fills the
// members that have no initialiser here.
class SuccessStateTest : public RoundEndTest {
 protected:
  SuccessStateTest();
  ~SuccessStateTest() override;
  // Leaving the state only adds "exit" to the log; the callback does not call the strategy back,
  // so the entry counts how often the state asked to leave.
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { calls.push_back("exit"); }));
  }
  // One visit: the fish placed, then the data, then the claim.
  void ClaimAfterTheData(int32_t gold);
  // The reward and its flag are stored before the animation finishes, so code that runs from the
  // completion callback finds the data in place.
  void DataArrives(int32_t gold) {
    state->FishData.GoldReward = gold;
    state->FishDataGot = true;
    result->Finish();
  }

  // Declared ahead of the doubles that refer to it, so it is constructed before them and destroyed
  // after the fixture's own pointers to them.
  CallLog calls;
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<LoggedScreen> screen = std::make_shared<LoggedScreen>(calls);
  std::shared_ptr<LoggedFishes> fishes = std::make_shared<LoggedFishes>(calls);
  std::shared_ptr<TintAnimatorController> tint = On<TintAnimatorController>("Tint");
  std::shared_ptr<BlurAnimatorController> blur = On<BlurAnimatorController>("Blur");
  platform::DisposablePtr tintHidden;
  std::shared_ptr<LogOnDisable> blurEnd;
  std::shared_ptr<HeldResult> result = std::make_shared<HeldResult>();
  std::shared_ptr<FishPresentationRotator> rotator = std::make_shared<FishPresentationRotator>(nullptr);
  platform::engine::Transform* pivot = nullptr;
  std::shared_ptr<SuccessfulFishingStateStrategy> strategy;
};

}  // namespace game::fishing::testing::success
