// The step names are UTF-8: "LevelUpWindow_Сlaim" and "СhooseLureHint_FirstDuel"
// begin their words with the Cyrillic capital Es, "_BrennaHint_сlaim" with the
// small one. Analytics and the stored preference keys depend on the exact
// bytes.
#include "game/analytics/first_user_flow/first_user_flow_constants.h"

#include <iterator>
#include <string>
#include <utility>

#include "platform/system/exceptions.h"

namespace game::analytics::first_user_flow {

namespace {

using StepType = FirstUserFlowEventType;

// One row per milestone, written in the order of the enum for easy comparison, though lookups go
// by type and not by position. For example, FirstFishingEnded, value 13, gives "FirstFishing_End".
// The names must stay distinct: the set of sent steps is keyed by name, so two milestones with one
// name would count as a single step and the second would be refused. Changing a name also changes
// the key its step is stored under, so a player who had already sent the step would send it again
// under the new name.
const std::pair<FirstUserFlowEventType, const char*> FirstUserFlowStepTable[] = {
    {StepType::SurveyShown, "Survey"},
    {StepType::SurveyAccepted, "Survey_Tap_Accept"},
    {StepType::SurveyDeclined, "Survey_Tap_Decline"},
    {StepType::SurveyHidden, "Survey_Tap_Complete"},
    {StepType::PlayNowPressed, "PlayNow_Tap"},
    {StepType::MainScreenReachedForTheFirstTime, "OpenMainScreen_BeforeFirstFishing"},
    {StepType::FirstFishingButtonMissClicked, "FirstFishing_MissClick"},
    {StepType::FirstFishingButtonPressed, "FirstFishing_Tap"},
    {StepType::HintAboutTapConfirmed, "FirstFishing_LineTensionGoesUp_Tap"},
    {StepType::HintAboutHoldShown, "FirstFishing_HoldTheReelButton"},
    {StepType::HintAboutHoldConfirmed, "FirstFishing_HoldTheReelButton_Hold"},
    {StepType::HintAboutHoldReleaseShown, "FirstFishing_ReleaseTheReelButton"},
    {StepType::HintAboutHoldReleaseConfirmed, "FirstFishing_ReleaseTheReelButton_Ok"},
    {StepType::FirstFishingEnded, "FirstFishing_End"},
    {StepType::FirstFishingResultClaimed, "FirstFishing_End_TapClaim"},
    {StepType::HintAfterFirstFishingShown, "BrennaHint_AfterFirstFishing_SwordfishGoNextFishing"},
    {StepType::HintAfterFirstFishingConfirmed, "BrennaHint_AfterFirstFishing_SwordfishGoNextFishing_Tap"},
    {StepType::HintAboutMinigameConfirmed, "BrennaHint_SecondFishing_MinigameHint_Tap"},
    {StepType::HintAboutEnergyGainShown, "SecondFishingHint_WhenTensionInBlueZone"},
    {StepType::HintAboutEnergyGainConfirmed, "SecondFishingHint_WhenTensionInBlueZone_Tap"},
    {StepType::HintAboutFullEnergyShown, "SecondFishingHint_PowerMoveEnergyBarFull"},
    {StepType::HintAboutFullEnergyConfirmed, "SecondFishingHint_PowerMoveEnergyBarFull_Tap"},
    {StepType::PowerMoveTriggered, "Brenna_SecondFishing_SwipeUpPowerMove"},
    {StepType::HintAboutStarsShown, "SecondFishing_End_Brenna"},
    {StepType::SecondFishingResultClaimed, "SecondFishing_End_TapClaim"},
    {StepType::HintAboutGettingMoreLuresShown, "GetMoreLuresHint_AfterSecondFishing"},
    {StepType::HintAboutGettingMoreLuresConfirmed, "GetMoreLuresHint_AfterSecondFishing_Tap"},
    {StepType::ChampionshipsTutorialPassed, "ChampionshipTutorial_Passed"},
    {StepType::StarsRewardShown, "StarsTutor_start"},
    {StepType::StarsRewardTap, "StarsTutor_TapOnStar"},
    {StepType::StarsChestClaim, "StarsTutor_Chest_Claim"},
    {StepType::StarsTapToOpenChest, "StarsTutor_TapToOpenChest"},
    {StepType::StarsShowRewardFromChest, "StarsTutor_ShowRewardFromChest"},
    {StepType::StarsClaimRewardFromChest, "StarsTutor_ClaimRewardFromChest"},
    {StepType::HintAboutOpenUpgradeLureWindow, "Brenna_LureUpgradeHint_ClaimedNewRareLure"},
    {StepType::HintTapToMainLure, "Brenna_LureUpgradeHint_ClaimedNewRareLure_TapLure"},
    {StepType::HintAboutUpgradeLure, "Brenna_InLureWindowHint_UpgradeLure"},
    {StepType::HintAboutUpgradeLureTap, "Brenna_InLureWindowHint_UpgradeLure_Tap"},
    {StepType::HintAboutNewAreas, "ExploreNewAreasHint"},
    {StepType::HintAboutNewAreasTap, "ExploreNewAreasHint_TapToContinue"},
    {StepType::LureWindowClosed, "CloseLureWindow"},
    {StepType::LevelUpWindowShown, "LevelUpWindow"},
    {StepType::LevelUpWindowTap, "LevelUpWindow_Сlaim"},
    {StepType::HintAboutOneMoreCatchToUnlockDuel, "Brenna_GoToFishingHint_OneMoreCatchToUnlockDuel"},
    {StepType::HintAboutOneMoreCatchToUnlockDuelTap, "Brenna_GoToFishingHint_OneMoreCatchToUnlockDuel_Tap"},
    {StepType::MiniGameStart, "OneMoreCatchToUnlockDuel_Minigame_Start"},
    {StepType::MiniGameCompleted, "OneMoreCatchToUnlockDuel_Minigame_End"},
    {StepType::HintAboutStarsBeforeDuelShown, "OneMoreCatchToUnlockDuel_End_BrennaHint"},
    {StepType::HintAboutStarsBeforeDuelConfirmed, "OneMoreCatchToUnlockDuel_End_BrennaHint_сlaim"},
    {StepType::HintAboutGoToDuel, "Brenna_GoToDuelHint_IchallangeYou"},
    {StepType::HintAboutGoToDuelCompletedTap, "Brenna_GoToDuelHint_IchallangeYou_Tap"},
    {StepType::CompletedDuelMatchMaking, "End_MatchMaking"},
    {StepType::HintChooseLureFirstDuel, "СhooseLureHint_FirstDuel"},
    {StepType::HintAboutHowToWinDuel, "WinDuelsHint_FirstDuel"},
    {StepType::HintAboutHowToWinDuelTap, "WinDuelsHint_FirstDuel_Tap"},
    {StepType::FirstDuelCompleted, "FirstDuel_End"},
    {StepType::FirstDuelCompletedTap, "FirstDuel_End_Claim"},
    {StepType::HintAboutDailyQuestsShown, "Brenna_Hint_DailyQuests"},
    {StepType::HintAboutDailyQuestsConfirmed, "Brenna_Hint_DailyQuests_Tap"},
    {StepType::RushTutorialStart, "RushTutorial_Start"},
    {StepType::RushTutorialEnd, "RushTutorial_End"},
    {StepType::FishingNumberCastingTutorialShow, "FishingNumberCastingTutorial_Show"},
    {StepType::FishingNumberUpgradeTutorialShow, "FishingNumberUpgradeTutorial_Show"},
    {StepType::FishingNumberChanceboosterTutorialShow, "FishingNumberChanceboosterTutorialShow"},
};

// Adding a milestone takes three changes together: the enumerator, its row here and the count.
// This compares only the number of rows with the count, 64 with 64. A row written twice in place
// of another still compiles, and GetEventName then throws for the type left out. The values must
// also run from 0 without gaps, because loading the stored steps asks for the name of every value
// below the count.
static_assert(std::size(FirstUserFlowStepTable) == FirstUserFlowEventTypeCount);

}  // namespace

// The map is a function-local static: the first call builds it, later calls return the same
// object, and the language guarantees that the initialization runs once. References into it stay
// valid after the call because nothing changes the map once it is built.
const std::map<FirstUserFlowEventType, std::string>& FirstUserFlowConstants::EventNames() {
  // Building inside a lambda lets the finished map be const while it is still filled row by row.
  static const std::map<FirstUserFlowEventType, std::string> names = [] {
    std::map<FirstUserFlowEventType, std::string> built;
    // emplace leaves an existing key alone, so if a type had two rows the first would win. Each
    // name is copied into a std::string here, byte for byte.
    for (const auto& [type, name] : FirstUserFlowStepTable) built.emplace(type, name);
    return built;
  }();
  return names;
}

// Returns a reference into the static map, so a caller may keep it without copying the name.
const std::string& FirstUserFlowConstants::GetEventName(FirstUserFlowEventType type) {
  const auto& names = EventNames();
  const auto found = names.find(type);
  // An enum class can hold a number with no enumerator through a cast. Value 64, for instance, is
  // one past the last row, so find returns end and the exception text reads "No step name for
  // onboarding milestone 64." Throwing keeps a nameless step from being sent or stored.
  if (found == names.end())
    throw platform::KeyNotFoundException("No step name for onboarding milestone " +
                                         std::to_string(static_cast<int32_t>(type)) + ".");
  return found->second;
}

}  // namespace game::analytics::first_user_flow
