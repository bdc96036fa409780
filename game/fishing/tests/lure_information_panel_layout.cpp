/*
 * Wires the panel, its sonar area and its five booster slots by hand for each test, on top of the
 * base fixture. The order matters: fields are filled first, the slots are constructed before the
 * panel that uses them, and the root is switched on last.
 */
#include "game/fishing/tests/lure_information_panel_fixture.h"

namespace game::fishing::hud::lure_panel_testing {

// The booster table and the panel laid out by hand over the fixture's
// members, compiled apart from their construction.
void LurePanelTest::SetUp() {
  BaitScreenTest::SetUp();
  LoadTables({{"BoosterGSI", Rows({{"1", {{"Type", "Weight"}, {"EffectValue", 1.125}}},
                                   {"2", {{"Type", "Chance"}, {"EffectValue", 1.25}}},
                                   {"3", {{"Type", "Speed"}, {"EffectValue", 1.5}}},
                                   {"4", {{"Type", "Sonar"}, {"EffectValue", 1.0}}},
                                   {"5", {{"Type", "Luck"}, {"EffectValue", 1.1}}}})}});
  // The root is off while fields are set and Construct runs, so whatever the components do on
  // activation finds them complete.
  root->SetActive(false);
  panel = root->AddComponent<CurrentLureInformationController>();
  panel->_resultGroup = Child(root, "Result");
  panel->_boostersGroup = Child(root, "Boosters");
  panel->_areaBonusGroup = Child(root, "AreaBonus");
  auto sonar = Child(root, "Sonar");
  panel->_sonarArea = sonar->AddComponent<SonarLureInfoViewController>();
  panel->_sonarArea->_nextButton = Part<platform::ui::Button>(sonar, "Next");
  panel->_sonarArea->_nextButtonText = Child(sonar, "NextText");
  panel->_sonarArea->_loadingIndicator = Child(sonar, "NextLoading");
  panel->_fishImage = Part<platform::ui::Image>(sonar, "Fish");
  panel->_fishName = Part<platform::ui::Text>(sonar, "Name");
  panel->_fishPoints = Part<platform::ui::Text>(sonar, "Points");
  // The same button as the sonar area's, so a click through either field is one and the same
  // click.
  panel->_nextFishButton = panel->_sonarArea->_nextButton;
  panel->_cancelFishingButton = Part<platform::ui::Button>(sonar, "Cancel");
  panel->_cancelButtonText = Child(sonar, "CancelText");
  panel->_loadingIndicator = Child(sonar, "CancelLoading");
  auto slotsObject = Child(root, "Slots");
  slots = slotsObject->AddComponent<CurrentLureInformationBoostersSlotViewController>();
  slots->_boostersRoot = Child(slotsObject, "List");
  slots->_noBoostersMessage = Child(slotsObject, "None");
  // Goes over the addresses of the slot fields, so the assignment through *slot fills the field
  // itself and not a copy. All five are constructed before slots->Construct() runs.
  for (auto* slot : {&slots->_weight, &slots->_chance, &slots->_speed, &slots->_sonar, &slots->_luck}) {
    *slot = Part<CurrentLureInformationBoosterSlotViewController>(slots->_boostersRoot, "Slot");
    (*slot)->_icon = (*slot)->gameObject().AddComponent<platform::ui::Image>();
    (*slot)->Construct(sprites, localisation, facade);
  }
  slots->Construct();
  panel->_boostersSlotViewController = slots;
  auto score = Child(root, "Score");
  panel->_fishScoreBoosterPanelAnimator = score->AddComponent<platform::ui::Animator>();
  panel->_fishScoreBoosterPanelAnimationEvents = score->AddComponent<Quellbay::Utils::AnimationEvents>();
  panel->_areaExplore = Part<platform::ui::Text>(root, "AreaExplore");
  panel->_minigameResult = Part<platform::ui::Text>(root, "MinigameResult");
  // Set before Construct and activation. The tests count on these values: 15 appears as "+15%",
  // item 7 must be a card that lures knows, and 100 points are the centre of the sonar ranges.
  area->Bonus = 15;
  fishing->FishData.ItemId = 7;
  fishing->FishData.Points = 100;
  panel->Construct(boosters, facade, fishing, lures, spriteFactory, loadData, prefabs, localisation, settings, area, rod);
  root->SetActive(true);
}

}  // namespace game::fishing::hud::lure_panel_testing
