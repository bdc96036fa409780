/*
 * Wires the success state to neighbours that write into one shared log, then plays a whole visit
 * against it. The constructor gives the fish, the tint's animator and the blur's object a way to
 * record their ends in `calls`, and the destructor cuts those ties before the log goes.
 * ClaimAfterTheData walks through entering, placing the fish, the data and the claim, so one
 * comparison of the log checks both what happened and in which order.
 */
#include "game/fishing/tests/successful_fishing_fixture.h"

namespace game::fishing::testing::success {

SuccessStateTest::SuccessStateTest() {
  inventory = MakeInventory();
  state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                  std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
  // The fish writes through its log pointer without a null check, so the pointer is set before the
  // state can get hold of the fish.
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

SuccessStateTest::~SuccessStateTest() {
  services::render_passes::DualBlurFeature::Enabled = false;
  // The listener captures this fixture, so it is detached while the fixture still stands.
  tintHidden->Dispose();
  // The world outlives the log: the blur's object goes off at its reset.
  blurEnd->log = nullptr;
  strategy.reset();
  state.reset();
}

void SuccessStateTest::ClaimAfterTheData(int32_t gold) {
  // Raised beforehand so that the check after the click proves the claim lowered it.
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
  // Emptied here so that the next comparison holds only what the claim causes.
  calls.clear();
  screen->ClaimClicked();
  EXPECT_FALSE(state->RetryIsActive);
  EXPECT_EQ(rotator->Fish(), nullptr);
  engine.Step(2);
  // The whole list is compared, so a step that is missing, repeated or out of order fails. With 25
  // gold the coins' entry reads "coins 25 to SoftIcon".
  EXPECT_EQ(calls, (CallLog{"screen hidden", "tint hidden", "wobble stopped", "fish unloaded", "blur stopped",
                            "wobble sound stopped", "coins " + std::to_string(gold) + " to SoftIcon", "exit"}))
      << "no gold still flies its zero coins";
  screen->ClaimClicked();
  engine.Step(2);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "exit"), 1) << "one claim, one exit";
}

}  // namespace game::fishing::testing::success
