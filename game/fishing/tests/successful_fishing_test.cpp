// The success state: the claim, the screen and the fish's drag, on
// hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/pull_up_state_strategy.h"
#include "game/fishing/result_screens.h"
#include "game/fishing/scene/fish_controller.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/successful_fishing_state_strategy.h"
#include "game/fishing/tests/fish_doubles.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/radar_doubles.h"
#include "game/fishing/tests/recording_audio_player.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/services/render_passes/render_features.h"
#include "game/ui/resources_bar.h"
#include "platform/engine/screen.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using platform::engine::Quaternion;

using testing::NoBestFish;
using testing::On;
using testing::RoundEndTest;

// The success state's neighbours, writing what is done to them into one log.
using CallLog = std::vector<std::string>;
class LoggedScreen final : public SuccessfulFishingController {
 public:
  explicit LoggedScreen(CallLog& log) : log(log) {}
  void ShowAndUpdate(const ps::FishingStateModel&) override { log.push_back("screen shown"); }
  void Hide() override { log.push_back("screen hidden"); }
  void BlockClaimButton() override { usable = false; }
  void UnblockClaimButton() override { usable = true; }
  bool StarsAnimationPlayed() const override { return false; }
  void MoveCoins(platform::engine::RectTransform* target, int32_t amount) override {
    log.push_back("coins " + std::to_string(amount) + " to " + (target ? target->gameObject().name() : "nothing"));
  }
  CallLog& log;
  bool usable = true;
};
class LoggedFish final : public FishController {
 public:
  void StopWobbling() override {
    FishController::StopWobbling();
    log->push_back("wobble stopped");
  }
  CallLog* log = nullptr;
};
class LoggedFishes final : public testing::FishPrefabManagerDouble {
 public:
  explicit LoggedFishes(CallLog& log) : log(log) {}
  platform::async::Task<std::shared_ptr<FishController>> GetPreloadedFishInstance() override { co_return fish; }
  void UnloadCurrentFish() override { log.push_back("fish unloaded"); }
  CallLog& log;
  std::shared_ptr<FishController> fish;
};
// Writes its text when its object is switched off: the blur's end.
class LogOnDisable final : public platform::engine::Component {
 public:
  CallLog* log = nullptr;
  std::string text;

 protected:
  void OnDisable() override {
    if (log) log->push_back(text);
  }
};
class LoggedAudio final : public fishing::FishingGameAudioSystem {
 public:
  explicit LoggedAudio(CallLog& log) : FishingGameAudioSystem(std::make_shared<testing::RecordingAudioPlayer>()), log(log) {}
  void StopFishWobbling() override { log.push_back("wobble sound stopped"); }
  CallLog& log;
};
// The resources bar with its two currency icons.
std::shared_ptr<ui::ResourcesModelViewController> MakeResourcesBar() {
  auto bar = platform::engine::GameObject::Create("ResourcesBar")->AddComponent<ui::ResourcesModelViewController>();
  const auto icon = [&](const char* name) {
    return platform::engine::GameObject::Create(name, &bar->transform())->AddComponent<platform::engine::RectTransform>();
  };
  bar->SoftCurrencyIcon = icon("SoftIcon");
  bar->HardCurrencyIcon = icon("HardIcon");
  return bar;
}
// A fish result animation that completes when told.
class HeldResult final : public IFishResultMechanics {
 public:
  void Start() override {}
  void Finish() {
    IsComplete = true;
    OnComplete();
  }
};

class SuccessStateTest : public RoundEndTest {
 protected:
  SuccessStateTest() {
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    auto fish = testing::MakeFish<LoggedFish>("Fish");
    fish->log = &calls;
    pivot = &fish->transform().GetChild(0);  // the body: the drag turns the root's first child
    fishes->fish = fish;
    // Both shown, as the pull-up leaves them; the tint's hide animation and
    // the blur's object going off mark their ends.
    tint->_animator = tint->gameObject().AddComponent<platform::ui::Animator>();
    tint->_animator->AddState("Hidden");
    tint->_animator->AddState("Shown");
    tint->_animator->AddTransition("Hidden", "Shown", TintAnimatorController::TintAnim);
    tint->_animator->AddTransition("Shown", "Hidden", TintAnimatorController::HideAnim);
    tint->StartTintAnim();
    tintHidden = tint->_animator->OnStateEnter.Add([this](int32_t state) {
      if (state == platform::ui::Animator::StringToHash("Hidden")) calls.push_back("tint hidden");
    });
    blur->StartBlur();
    blurEnd = blur->gameObject().AddComponent<LogOnDisable>();
    blurEnd->log = &calls;
    blurEnd->text = "blur stopped";
    strategy = std::make_shared<SuccessfulFishingStateStrategy>(SuccessfulFishingStateStrategy::Collaborators{
        game::fishing::testing::MakeHub(), screen, On<CameraAnimatorController>("Camera"), fishes,
        blur, tint, state, rotator, std::make_shared<PullUpStateSettings>(), std::make_shared<LoggedAudio>(calls),
        MakeResourcesBar(), host, result, std::make_shared<testing::IdleTargetsCollection>()});
  }
  ~SuccessStateTest() override {
    services::render_passes::DualBlurFeature::Enabled = false;
    tintHidden->Dispose();
    // The world outlives the log: the blur's object goes off at its reset.
    blurEnd->log = nullptr;
    strategy.reset();
    state.reset();
  }
  void Enter() {
    strategy->Start(std::make_shared<sm::BasicStateCallbacks>([this] { calls.push_back("exit"); }));
  }
  // One visit: the fish placed, then the data, then the claim.
  void ClaimAfterTheData(int32_t gold) {
    state->RetryIsActive = true;
    Enter();
    EXPECT_FALSE(screen->usable) << "blocked until the fish is placed";
    engine.Step(3);
    EXPECT_TRUE(screen->usable) << "the fish is placed: the claim is usable while the data is still missing";
    EXPECT_EQ(calls, CallLog{});
    EXPECT_EQ(rotator->Fish(), fishes->fish);
    DataArrives(gold);
    engine.Step(2);
    ASSERT_EQ(calls, CallLog{"screen shown"});
    calls.clear();
    screen->ClaimClicked();
    EXPECT_FALSE(state->RetryIsActive);
    EXPECT_EQ(rotator->Fish(), nullptr);
    engine.Step(2);
    EXPECT_EQ(calls, (CallLog{"screen hidden", "tint hidden", "wobble stopped", "fish unloaded", "blur stopped",
                              "wobble sound stopped", "coins " + std::to_string(gold) + " to SoftIcon", "exit"}))
        << "no gold still flies its zero coins";
    screen->ClaimClicked();
    engine.Step(2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1) << "one claim, one exit";
  }
  void DataArrives(int32_t gold) {
    state->FishData.GoldReward = gold;
    state->FishDataGot = true;
    result->Finish();
  }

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

TEST_F(SuccessStateTest, TheClaimIsUsableBeforeTheDataAndTheClaimUndoesTheShowInOrder) { ClaimAfterTheData(25); }

TEST_F(SuccessStateTest, AClaimWithNoGoldStillFliesItsZeroCoins) { ClaimAfterTheData(0); }

TEST_F(SuccessStateTest, AClaimBeforeTheDataLeavesNoScreenToOpenLater) {
  Enter();
  engine.Step(3);
  screen->ClaimClicked();
  engine.Step(2);
  DataArrives(10);
  engine.Step(5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "screen shown"), 0) << "the state was left before the data came";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1);
}

TEST_F(SuccessStateTest, DraggingATenthOfTheWidthInOneFrameTurnsTheFishAboutItsVerticalAxis) {
  const auto before = platform::engine::Screen::currentResolution();
  platform::engine::Screen::SetResolution(1000, 500);
  rotator->SetFish(fishes->fish);
  platform::ui::PointerEventData data;
  data.position = {400, 250};
  rotator->BeginDrag(data);
  engine.Step(1);  // the drag's frame: 1/60 s
  data.position = {500, 90};  // the vertical part is ignored
  rotator->Drag(data);
  const Quaternion turned = pivot->rotation();
  const float degrees = 2 * std::atan2(turned.y, turned.w) * 180 / static_cast<float>(M_PI);
  EXPECT_NEAR(degrees, -10000 * 0.1f * 5 / 60, 0.05f);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.z, 0, 1e-6);
  rotator->SetFish(nullptr);
  platform::engine::Screen::SetResolution(before.width, before.height);
}

}  // namespace
}  // namespace game::fishing
