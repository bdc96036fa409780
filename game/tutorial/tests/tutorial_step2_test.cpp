// Step 2 after the first catch, with and without the guide, and the radar
// aiming lesson that lets only a good enough shot through.
#include <gtest/gtest.h>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/radar/radar_system.h"
#include "game/fishing/radar/radar_targets.h"
#include "game/player_state/duel_state_model.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::tutorial::testing {
namespace {

using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;

// Keeps the one validation a shot must pass.
class ValidatingRadar final : public fishing::radar::IRadarSystem {
 public:
  // Nothing in these tests plays the minigame through this double, so a call here throws instead
  // of returning a made-up result.
  platform::async::Task<fishing::radar::MinigameResult> PlayMinigameAsync(platform::async::CancellationToken) override {
    throw std::logic_error("not played here");
  }
  // Records the verdict of each shot. With no validation set the shot counts as taken; otherwise
  // the delegate runs once and its answer is stored, so anything it shows on a refusal has
  // happened by the time this returns.
  void Shoot() override { taken.push_back(!validation || validation()); }
  // A later validation replaces the earlier one; there is a single slot, and an empty slot is how
  // the tests see that the lesson holds no validation.
  void AddShootValidation(fishing::radar::ShootValidationDelegate v) override { validation = std::move(v); }
  void RemoveShootValidation() override { validation = nullptr; }
  void Dispose() override {}
  fishing::radar::ShootValidationDelegate validation;
  std::vector<bool> taken;
};

// Puts the aiming lesson at two catches with a threshold of 0.6. The other two lessons get -1, a
// count no test here sets, so they cannot be mistaken for the casting one.
class AimingConfig final : public services::balancing::IRadarTutorialConfig {
 public:
  float CastingTutorialResultThreshold() const override { return 0.6f; }
  int32_t CastingTutorialSuccessfulFishingNumber() const override { return 2; }
  int32_t UpgradeTutorialSuccessfulFishingNumber() const override { return -1; }
  int32_t BoosterTutorialSuccessfulFishingNumber() const override { return -1; }
};

// Holds both lessons' parts side by side. A test builds the one it needs with AddStep2 or
// AddAiming, and either can be added before or after the scene reaches the state it decorates.
class AfterTheFirstCatch : public LessonTest {
 protected:
  // The base set-up has to run first, because the panel and the overlays are built from its
  // toolkit.
  void SetUp() override {
    LessonTest::SetUp();
    auto panel = toolkit->MakeRect("CurrentLureInformation", {400, 200}, {300, 300});
    lureInformation = panel->gameObject().AddComponent<fishing::hud::CurrentLureInformationController>();
    // The two groups are separate children of the panel, so a test can read whether the cast hid
    // each of them.
    lureInformation->_resultGroup = platform::engine::GameObject::Create("Result", &panel->transform());
    lureInformation->_boostersGroup = platform::engine::GameObject::Create("Boosters", &panel->transform());
    overlays = GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide};
  }
  // A test usually builds one of the two strategies, so the other pointer is null and skipped.
  // Both are disposed before the base tears down the scene and toolkit they work on.
  void TearDown() override {
    for (auto* strategy : {static_cast<platform::IDisposable*>(step2.get()), static_cast<platform::IDisposable*>(aiming.get())})
      if (strategy) strategy->Dispose();
    LessonTest::TearDown();
  }
  // Wires the lesson from the inside out: a companion for each state, a factory for the
  // configurator that joins them to the machine, and the activation strategy that decides when the
  // factory is used. The same useGuide goes to the hub companion and the activation strategy, so
  // the two cannot disagree.
  void AddStep2(bool useGuide) {
    auto hubCompanion = std::make_shared<ReadyToFishingStateTutorialStep2Strategy>(Model(), hub, localisation, boosters, overlays, useGuide);
    auto casting = std::make_shared<CastingTutorialStep2StateStrategy>(lureInformation);
    auto biting = std::make_shared<FishBitingTutorialStep2StateStrategy>(lureInformation, Model());
    // The companions are captured by value, so each configurator the factory makes shares the same
    // three objects instead of getting fresh ones.
    auto factory = std::make_shared<MakingFactory<TutorialStep2StatesConfigurator>>([this, hubCompanion, casting, biting] {
      return std::make_shared<TutorialStep2StatesConfigurator>(scene.machine, hubCompanion, casting, biting);
    });
    step2 = std::make_shared<TutorialStep2StatesActivationStrategy>(Model(), factory, collections, useGuide);
    step2->Init();
  }
  // Same wiring as AddStep2 for the radar lesson. The companion and the activation strategy read
  // one config object, so the threshold and the catch count come from the same place.
  void AddAiming() {
    auto companion = std::make_shared<BaitThrowingMinigameTutorialStrategy>(Model(), radar, targets, toolkit->hints, localisation,
                                                                            overlays, config, reelButton);
    auto factory = std::make_shared<MakingFactory<MinigameTutorialConfigurator>>(
        [this, companion] { return std::make_shared<MinigameTutorialConfigurator>(scene.machine, companion); });
    aiming = std::make_shared<MinigameTutorialActivationStrategy>(factory, Model(), duel, *config);
    aiming->Init();
  }
  // Feeds the count in as a response to the scene, which is what turns the aiming lesson's
  // override on and off.
  void SetCatches(int32_t count) { scene.RespondCatches(count); }
  void AddTarget(float probability) {
    // The id is the number of targets already present, so the first target gets 0 and the second
    // 1, matching their positions in Targets().
    auto data = std::make_shared<fishing::radar::TargetData>(static_cast<int32_t>(targets->Targets().Count()));
    data->SetProbabilityResult({probability, fishing::radar::RadarResultType::None});
    targets->AddTarget({nullptr, data});
  }
  // Gives an empty string when the guide has no text object yet, so a comparison fails cleanly
  // instead of dereferencing null.
  std::string GuideText() const { return toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }

  std::shared_ptr<fishing::hud::CurrentLureInformationController> lureInformation;
  std::shared_ptr<RecordingBoosterSlots> boosters = std::make_shared<RecordingBoosterSlots>();
  std::shared_ptr<features::collections::FishCollectionsTutorialData> collections =
      std::make_shared<features::collections::FishCollectionsTutorialData>();
  std::shared_ptr<ValidatingRadar> radar = std::make_shared<ValidatingRadar>();
  std::shared_ptr<fishing::radar::TargetsCollectionData> targets = std::make_shared<fishing::radar::TargetsCollectionData>();
  std::shared_ptr<AimingConfig> config = std::make_shared<AimingConfig>();
  GuideOverlays overlays;
  std::shared_ptr<TutorialStep2StatesActivationStrategy> step2;
  std::shared_ptr<MinigameTutorialActivationStrategy> aiming;
};

TEST_F(AfterTheFirstCatch, WithoutTheGuideStepTwoIsDoneAtTheFirstHubWithNothingShown) {
  scene.inventory->SetTutorialStep(1);
  // Added before the hub is entered, so the empty list below shows that activation alone records
  // nothing and that entering the hub is what completes the step.
  AddStep2(false);
  EXPECT_TRUE(StepsSent().empty()) << "the hub has not been entered yet";
  scene.Advance(S::ReadyToFishing);
  EXPECT_EQ(StepsSent(), (std::vector<std::string>{"CompleteTutorialSteps EndFishing2"}));
  EXPECT_FALSE(step2->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(boosters->locked);
  // With the guide the cast would hide these groups; here the override is already gone, so the
  // cast and the later pull must run without the lesson and send no second completion.
  scene.Advance(S::Casting);
  EXPECT_TRUE(lureInformation->_resultGroup->activeSelf()) << "the cast keeps the panel's groups";
  scene.Advance(S::Pulling);
  EXPECT_EQ(StepsSent().size(), 1u);
}

TEST_F(AfterTheFirstCatch, WithTheGuideStepTwoWaitsForTheFirstCollectionLesson) {
  scene.inventory->SetTutorialStep(1);
  scene.Advance(S::ReadyToFishing);
  // The lesson joins a hub that is already open, and stays out until the collection lesson is
  // done.
  AddStep2(true);
  EXPECT_FALSE(step2->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->lock->IsActive());
  // No state change follows: the flag alone must add the override and put the decorations on the
  // hub that is already showing.
  collections->SetFirstTutorialCompleted();
  EXPECT_TRUE(step2->OverrideAdded().Value());
  EXPECT_TRUE(toolkit->GuideShown());
  EXPECT_EQ(GuideText(), "<TutorialBiggerFish>");
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_TRUE(boosters->locked);
  EXPECT_TRUE(scene.Tutorial().HintAfterFirstFishingShown.Value());
}

TEST_F(AfterTheFirstCatch, ATapBesideTheButtonSendsOnlyTheGuideAndTheShadowAway) {
  scene.inventory->SetTutorialStep(1);
  collections->SetFirstTutorialCompleted();
  scene.Advance(S::ReadyToFishing);
  AddStep2(true);
  // Gives the shadow time to open; the ASSERT stops the test if it has not, since the tap below
  // would then prove nothing.
  Seconds(0.5f);
  ASSERT_TRUE(toolkit->ShadowShown());
  // A point away from the start button. The guide and shadow go, while the arrow, the lock with
  // its one hole and the locked booster slots must stay.
  TutorialToolkit::Tap({200, 900});
  Seconds(0.5f);
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_TRUE(toolkit->ArrowAt(*StartButton()));
  EXPECT_TRUE(boosters->locked);
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_EQ(roundsStarted, 0);
  TutorialToolkit::Tap(*StartButton());
  EXPECT_EQ(roundsStarted, 1) << "the button still starts the round";
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(boosters->locked);
  EXPECT_FALSE(toolkit->ArrowAt(*StartButton()));
}

TEST_F(AfterTheFirstCatch, TheCastHidesThePanelsGroupsAndTheBiteBringsThemBackAndCompletesTheStep) {
  scene.inventory->SetTutorialStep(1);
  collections->SetFirstTutorialCompleted();
  // Added before the hub this time, so the decorations come from entering the state rather than
  // from joining it late.
  AddStep2(true);
  scene.Advance(S::ReadyToFishing);
  TutorialToolkit::Tap(*StartButton());
  scene.Advance(S::Casting);
  EXPECT_FALSE(lureInformation->_resultGroup->activeSelf());
  EXPECT_FALSE(lureInformation->_boostersGroup->activeSelf());
  // The cast hides the groups but does not finish the step; the completion is sent at the bite.
  EXPECT_TRUE(StepsSent().empty());
  scene.Advance(S::Biting);
  EXPECT_TRUE(lureInformation->_resultGroup->activeSelf());
  EXPECT_TRUE(lureInformation->_boostersGroup->activeSelf());
  EXPECT_EQ(StepsSent(), (std::vector<std::string>{"CompleteTutorialSteps EndFishing2"}));
  EXPECT_FALSE(step2->OverrideAdded().Value());
  // A second round after the completion. The result group staying visible shows that the cast
  // companion was taken off the machine with the override.
  scene.Advance(S::ReadyToFishing);
  scene.Advance(S::Casting);
  EXPECT_TRUE(lureInformation->_resultGroup->activeSelf()) << "the next cast is unguided";
}

TEST_F(AfterTheFirstCatch, TheAimingLessonRefusesAWeakShotWithTheMissHintAndTakesAGoodOneClearingAll) {
  SetCatches(2);
  AddAiming();
  // Both chances, 0.3 and 0.5, lie under the threshold of 0.6, so the first shot has to be
  // refused.
  AddTarget(0.3f);
  AddTarget(0.5f);
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_EQ(GuideText(), "<TutorialAimHint>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_TRUE(scene.Tutorial().CastingTutorialShown.Value());

  radar->Shoot();
  EXPECT_EQ(radar->taken, (std::vector<bool>{false}));
  EXPECT_EQ(GuideText(), "<TutorialMinigameMissShot>");
  EXPECT_TRUE(toolkit->ArrowAt(*ReelRect()));

  // Raises the second target from 0.5 to exactly 0.6 while the first stays at 0.3. The shot then
  // passes, which pins two rules: the threshold itself counts as good enough, and one good target
  // suffices.
  std::static_pointer_cast<fishing::radar::TargetData>(targets->Targets()[1].Data)
      ->SetProbabilityResult({0.6f, fishing::radar::RadarResultType::None});
  radar->Shoot();
  EXPECT_EQ(radar->taken, (std::vector<bool>{false, true}));
  // The overlays are checked after a second, which leaves room for their closing animations.
  Seconds(1);
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_FALSE(toolkit->ArrowAt(*ReelRect()));

  // The validation is looked at after the machine has left the minigame, because that exit is
  // where the lesson must have let go of the radar.
  scene.Advance(S::StartCast);
  EXPECT_FALSE(radar->validation) << "the radar's own validation is back";
  EXPECT_TRUE(scene.Tutorial().MinigameHintsConfirmed.Value());
}

TEST_F(AfterTheFirstCatch, TheAimingLessonIsOnlyForItsCatchCountAndNeverInADuel) {
  SetCatches(1);
  AddAiming();
  EXPECT_FALSE(aiming->OverrideAdded().Value());
  // The count is matched exactly: 1 is too early, 2 adds the override and 3 at the end removes it
  // again.
  SetCatches(2);
  EXPECT_TRUE(aiming->OverrideAdded().Value());
  duel->CurrentDuelState.SetValue(DuelState::Started);
  scene.engine.Step();
  EXPECT_FALSE(aiming->OverrideAdded().Value()) << "a duel removes the lesson";
  // Entering the minigame during the duel must find no lesson attached, so neither a validation
  // nor a guide appears even though the catch count still fits.
  scene.Advance(S::BaitThrowingMiniGame);
  EXPECT_FALSE(radar->validation);
  EXPECT_FALSE(toolkit->GuideShown());
  // The catch count is still 2, so the end of the duel alone brings the override back.
  duel->CurrentDuelState.SetValue(DuelState::Finished);
  scene.engine.Step();
  EXPECT_TRUE(aiming->OverrideAdded().Value());
  SetCatches(3);
  EXPECT_FALSE(aiming->OverrideAdded().Value());
}

}  // namespace
}  // namespace game::tutorial::testing
