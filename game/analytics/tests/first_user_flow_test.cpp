// The onboarding funnel as the application container builds it: each
// milestone sent once per installation with the game-clock seconds since
// the previous attempt, remembered in the preference store across restarts
// (a key's presence decides), the milestones already reached when the
// container is built, the survey's answers, and the exact step names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/first_user_flow/first_user_flow_constants.h"
#include "game/analytics/first_user_flow/first_user_flow_events_installer.h"
#include "game/analytics/surveys/survey_data.h"
#include "game/analytics/tests/families_rig.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::analytics::first_user_flow {
namespace {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using ::Common::Base::Types::Enums::TutorialPassingType;
using platform::storage::MemoryPreferences;
using platform::storage::PreferenceMap;
using player_state::testing::Item;
using analytics::testing::Strings;
using Step = std::pair<std::string, int32_t>;
using Steps = std::vector<Step>;

// Compared with the whole log line, so it has to match character for character, spelling included.
const char* const AlreadySentPlay = "[FistUserFlowEventsModel] Trying to send the event PlayNow_Tap, but it has been already sent";

// One start of the application: its own container, lifecycle hub and
// tutorial state over the inventory and preferences that outlive it.
class FunnelTest : public analytics::testing::FamiliesRig {
 protected:
  // The base class has already made a container; Restart replaces it with one that also holds this
  // test's startup, tutorial and survey objects. Build is left to each test, so that it can first
  // store keys, raise flags or move the clock.
  FunnelTest() { Restart(); }
  // The subscription's callback writes into `sent` through `this`, so it is released before the
  // members are destroyed.
  ~FunnelTest() override { platform::DisposeOf(stepSubscription); }

  // A new container with fresh transient flags, built at the clock's now.
  void Restart() {
    // Everything that hangs on the old bus goes before the old container does. On the first call,
    // from the constructor, there is no step subscription yet. The recorder is not made again, so
    // after this `recorder` is null and tests read `sent` instead.
    platform::DisposeOf(stepSubscription);
    recorder.reset();
    Stop();
    container = std::make_shared<platform::di::DiContainer>("app");
    platform::di::SignalBus::Install(*container);
    bus = container->Resolve<platform::di::SignalBus>();
    container->Bind<services::analytics::AnalyticsService>().AsSingle();
    startup = std::make_shared<startup::AppEventsData>();
    // The new tutorial state is built over the same inventory, so progress held there comes
    // through a restart, while flags a test raised by hand on the old object are gone.
    tutorial = std::make_shared<player_state::TutorialStateModel>(inventory, nullptr, rules, startup, chests, nullptr);
    survey = std::make_shared<surveys::SurveyData>();
    // Bound as instances, so the objects a test raises are the ones the container hands to the
    // funnel.
    container->Bind<startup::AppEventsData>().FromInstance(startup);
    container->Bind<player_state::TutorialStateModel>().FromInstance(tutorial);
    container->Bind<surveys::SurveyData, surveys::ISurveyData>().To<surveys::SurveyData>().FromInstance(survey);
  }
  // Builds the container; the steps it sends are recorded from the start.
  void Build() {
    container->Install<FirstUserFlowEventsInstaller>();
    // Has to come before Start: milestones already reached are sent while the roots are resolved,
    // and a later subscription would miss them.
    stepSubscription = bus->Subscribe<services::analytics::FirstUserFlowEventAnalyticModel>(
        [this](const services::analytics::FirstUserFlowEventAnalyticModel& model) {
          EXPECT_EQ(model.GetName(), "tutorial_step");
          const auto parameters = model.GetParameters();
          // An ASSERT here leaves only the callback, which also protects the indexing below. The
          // step is then not added to `sent`, so the test's own comparison fails as well.
          ASSERT_EQ(parameters.size(), 2u);
          EXPECT_EQ(parameters[0], services::analytics::TextParam("name", model.Name));
          EXPECT_EQ(parameters[1], services::analytics::IntParam("time", model.Time));
          sent.emplace_back(model.Name, model.Time);
        });
    Start();
  }
  void Raise(player_state::TutorialStateModel::Flag& flag) {
    // A flag that is already true is lowered first, so that setting it to true is a change again
    // and counts as a new attempt.
    flag.SetValue(false);
    flag.SetValue(true);
  }
  // The funnel's keys in the store, each with its value.
  Steps StoredSteps() const {
    // Only integer values are taken. A key that holds a text, such as the one stored in
    // AStoredKeyCountsAsSentWhateverItHoldsAndAMissingOneIsSentAgain, would be left out of the
    // result.
    Steps stored;
    for (const auto& [key, value] : preferences->Values())
      if (const int* number = std::get_if<int>(&value)) stored.emplace_back(key, *number);
    return stored;
  }
  // Filters by the fixed part of the message, so other warnings in the log do not disturb the
  // comparisons.
  Strings AlreadySentWarnings() const {
    Strings out;
    for (const auto& line : Warnings())
      if (line.find("but it has been already sent") != std::string::npos) out.push_back(line);
    return out;
  }

  // The store is declared before the scope that takes it, so it is ready when the scope is made
  // and the scope ends first. The store, `rules` and `chests` all have initialisers because the
  // constructor's body calls Restart, which passes the last two on.
  std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
  platform::storage::ScopedPreferences preferencesScope{preferences};
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules = std::make_shared<player_state::testing::FakeGameRulesBalancing>();
  std::shared_ptr<player_state::testing::FakeChestsService> chests = std::make_shared<player_state::testing::FakeChestsService>();
  std::shared_ptr<startup::AppEventsData> startup;
  std::shared_ptr<player_state::TutorialStateModel> tutorial;
  std::shared_ptr<surveys::SurveyData> survey;
  // Grows across restarts; a test that wants only the steps of the second start clears it itself.
  Steps sent;
  platform::DisposablePtr stepSubscription;
};

TEST_F(FunnelTest, AFreshInstallSendsTheFirstFishingOnceEachInOrderTimedFromTheStepBefore) {
  Build();
  auto& t = *tutorial;
  // Each pair is a flag and the seconds that pass before it is raised. The second number comes
  // back unchanged as the step's time, because each step starts the interval anew: raised at
  // seconds 5, 8 and 10, the first three report 5, 3 and 2. The 0 shows that two milestones at the
  // same moment are both sent.
  const std::vector<std::pair<player_state::TutorialStateModel::Flag*, int>> road{
      {&t.MainScreenEnteredForTheFirstTime, 5}, {&t.FirstFishingMissClicked, 3}, {&t.FirstFishingEntered, 2},
      {&t.TensionHintConfirmed, 11},           {&t.HoldHintShown, 1},            {&t.HeldReelButton, 4},
      {&t.ReleaseReelButtonHintShown, 6},      {&t.ReleaseReelButtonHintConfirmed, 0}, {&t.FirstFishingEnded, 30},
      {&t.FirstFishingClaimed, 7}};
  for (const auto& [flag, seconds] : road) {
    Advance(seconds);
    flag->SetValue(true);
  }
  // Raised again later: already sent.
  Advance(9);
  Raise(t.FirstFishingEntered);

  const Steps expected{{"OpenMainScreen_BeforeFirstFishing", 5},
                       {"FirstFishing_MissClick", 3},
                       {"FirstFishing_Tap", 2},
                       {"FirstFishing_LineTensionGoesUp_Tap", 11},
                       {"FirstFishing_HoldTheReelButton", 1},
                       {"FirstFishing_HoldTheReelButton_Hold", 4},
                       {"FirstFishing_ReleaseTheReelButton", 6},
                       {"FirstFishing_ReleaseTheReelButton_Ok", 0},
                       {"FirstFishing_End", 30},
                       {"FirstFishing_End_TapClaim", 7}};
  EXPECT_EQ(sent, expected);
  // The stored value is the same number of seconds that was sent, so one expected list serves both
  // checks.
  Steps stored = StoredSteps();
  Steps sortedExpected = expected;
  // The store lists its keys in name order and not in the order of sending, so the expected steps
  // are sorted by name before they are compared.
  std::sort(sortedExpected.begin(), sortedExpected.end());
  EXPECT_EQ(stored, sortedExpected);
  // Exactly one warning, although Raise changed the flag twice: lowering a flag is no attempt.
  EXPECT_EQ(AlreadySentWarnings(),
            Strings{"[FistUserFlowEventsModel] Trying to send the event FirstFishing_Tap, but it has been already sent"});
  // Each write is the store's plain one.
  EXPECT_EQ(preferences->SaveCount(), 0);
}

TEST_F(FunnelTest, TheFirstStepAfterAStartIsTimedFromTheBuildingOfTheContainer) {
  // These 100 seconds pass after the container object exists but before Build. The step reports 42
  // and not 142, so the interval starts when the funnel is built.
  Advance(100);
  Build();
  Advance(42);
  startup->OnFinishStartupFlow.Trigger();
  EXPECT_EQ(sent, (Steps{{"PlayNow_Tap", 42}}));
}

TEST_F(FunnelTest, ARestartSendsNoStoredStepAgainAndARefusedAttemptStillRestartsTheInterval) {
  Build();
  Advance(8);
  startup->OnFinishStartupFlow.Trigger();
  Advance(2);
  tutorial->MainScreenEnteredForTheFirstTime.SetValue(true);
  ASSERT_EQ(sent, (Steps{{"PlayNow_Tap", 8}, {"OpenMainScreen_BeforeFirstFishing", 2}}));

  // Restart leaves this list alone, and without clearing it the two steps of the first start would
  // still be in it.
  sent.clear();
  Restart();
  Build();
  // Both attempts at second 7 are refused, yet they restart the interval. The tap three seconds
  // later therefore reports 3; had refused attempts been ignored it would report 10.
  Advance(7);
  startup->OnFinishStartupFlow.Trigger();
  tutorial->MainScreenEnteredForTheFirstTime.SetValue(true);
  Advance(3);
  tutorial->FirstFishingEntered.SetValue(true);

  EXPECT_EQ(sent, (Steps{{"FirstFishing_Tap", 3}}));
  EXPECT_EQ(AlreadySentWarnings(),
            (Strings{AlreadySentPlay,
                     "[FistUserFlowEventsModel] Trying to send the event OpenMainScreen_BeforeFirstFishing, but it has "
                     "been already sent"}));
  // The refused attempts wrote nothing.
  EXPECT_EQ(preferences->GetInt("PlayNow_Tap"), 8);
  // Had the refused attempts been stored, the two keys would now hold 7 and 0, the intervals of
  // the second start.
  EXPECT_EQ(preferences->GetInt("OpenMainScreen_BeforeFirstFishing"), 2);
}

TEST_F(FunnelTest, AStoredKeyCountsAsSentWhateverItHoldsAndAMissingOneIsSentAgain) {
  // Three cases at once: a zero, which must not be taken for a missing key; a text where a number
  // is expected; and a key that differs from the step name only in letter case, which is a
  // different key and so does not hold the step back.
  preferences->SetInt("FirstFishing_Tap", 0);
  preferences->SetString("FirstFishing_End", "not a number");
  preferences->SetInt("firstfishing_missclick", 5);
  Build();
  tutorial->FirstFishingEntered.SetValue(true);
  tutorial->FirstFishingEnded.SetValue(true);
  tutorial->FirstFishingMissClicked.SetValue(true);

  EXPECT_EQ(sent, (Steps{{"FirstFishing_MissClick", 0}}));
  // One warning for each of the two keys found in the store. The text under FirstFishing_End is
  // then checked to be still there, so the refusal did not overwrite it.
  EXPECT_EQ(AlreadySentWarnings().size(), 2u);
  EXPECT_EQ(preferences->GetString("FirstFishing_End"), "not a number");
}

TEST_F(FunnelTest, MilestonesReachedBeforeTheBuildAreSentAtOnceInTheOrderOfTheSources) {
  // A player whose stored progress shows the quests and championship
  // tutorials done, on a device without the stored steps.
  Feed({Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::QuestTutorialPassed), 1),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::TutorialProgress),
             static_cast<int32_t>(TutorialPassingType::ChampionshipEvent))});
  // Comes after Feed, so that the tutorial state is built over an inventory that already holds the
  // progress.
  Restart();
  startup->OnFinishStartupFlow.Trigger();
  tutorial->MainScreenEnteredForTheFirstTime.SetValue(true);
  tutorial->DailyChallengeRushTutorialStart.SetValue(true);
  // Raised last but expected first in the list below: the order of sending follows the order in
  // which the funnel reads its sources, not the order in which a test raises them. All times are 0
  // because the clock does not move.
  survey->SetShown();
  Build();

  EXPECT_EQ(sent, (Steps{{"Survey", 0},
                         {"PlayNow_Tap", 0},
                         {"OpenMainScreen_BeforeFirstFishing", 0},
                         {"Brenna_Hint_DailyQuests_Tap", 0},
                         {"ChampionshipTutorial_Passed", 0},
                         {"RushTutorial_Start", 0}}));
}

TEST_F(FunnelTest, EachSurveyAnswerSendsItsOwnStepOnce) {
  Build();
  // A refusal sends Decline and a consent sends Accept, each with a key of its own, so one does
  // not block the other. The second refusal is the one that ends in the warning, and hiding the
  // survey sends Complete.
  survey->SetResponse(false);
  survey->SetResponse(true);
  survey->SetResponse(false);
  survey->Hide();
  EXPECT_EQ(sent, (Steps{{"Survey_Tap_Decline", 0}, {"Survey_Tap_Accept", 0}, {"Survey_Tap_Complete", 0}}));
  EXPECT_EQ(AlreadySentWarnings(),
            Strings{"[FistUserFlowEventsModel] Trying to send the event Survey_Tap_Decline, but it has been already sent"});
}

TEST_F(FunnelTest, TheCyrillicLettersOfThreeStepsAreSentAndStoredByteForByte) {
  Build();
  tutorial->LevelUpWindowConfirmed.SetValue(true);
  tutorial->SecondStarsHintConfirmed.SetValue(true);
  tutorial->ChooseLureHintShown.SetValue(true);
  // The bytes D0 A1 and D1 81 are the UTF-8 forms of the Cyrillic capital and small Es, which look
  // like a Latin C and c. A hex escape runs on for as long as hex digits follow; the letters l and
  // h are none, so these literals need no splitting.
  const std::string levelUp = "LevelUpWindow_\xD0\xA1laim";
  const std::string stars = "OneMoreCatchToUnlockDuel_End_BrennaHint_\xD1\x81laim";
  const std::string chooseLure = "\xD0\xA1hooseLureHint_FirstDuel";
  EXPECT_EQ(sent, (Steps{{levelUp, 0}, {stars, 0}, {chooseLure, 0}}));
  for (const auto& key : {levelUp, stars, chooseLure}) EXPECT_TRUE(preferences->HasKey(key)) << key;
  // The same name with a Latin C is a different key. Tidying the spelling would make installations
  // that stored the Cyrillic form send the step again.
  EXPECT_FALSE(preferences->HasKey("LevelUpWindow_Claim"));
}

TEST(FirstUserFlowSteps, TheTableNamesEveryMilestoneExactly) {
  // The position in this list is the numeric value of the milestone, so a new name belongs at the
  // place of its enumerator. With 64 names the values run from 0 to 63.
  const std::vector<std::string> expected{
      "Survey", "Survey_Tap_Accept", "Survey_Tap_Decline", "Survey_Tap_Complete", "PlayNow_Tap",
      "OpenMainScreen_BeforeFirstFishing", "FirstFishing_MissClick", "FirstFishing_Tap",
      "FirstFishing_LineTensionGoesUp_Tap", "FirstFishing_HoldTheReelButton", "FirstFishing_HoldTheReelButton_Hold",
      "FirstFishing_ReleaseTheReelButton", "FirstFishing_ReleaseTheReelButton_Ok", "FirstFishing_End",
      "FirstFishing_End_TapClaim", "BrennaHint_AfterFirstFishing_SwordfishGoNextFishing",
      "BrennaHint_AfterFirstFishing_SwordfishGoNextFishing_Tap", "BrennaHint_SecondFishing_MinigameHint_Tap",
      "SecondFishingHint_WhenTensionInBlueZone", "SecondFishingHint_WhenTensionInBlueZone_Tap",
      "SecondFishingHint_PowerMoveEnergyBarFull", "SecondFishingHint_PowerMoveEnergyBarFull_Tap",
      "Brenna_SecondFishing_SwipeUpPowerMove", "SecondFishing_End_Brenna", "SecondFishing_End_TapClaim",
      "GetMoreLuresHint_AfterSecondFishing", "GetMoreLuresHint_AfterSecondFishing_Tap", "ChampionshipTutorial_Passed",
      "StarsTutor_start", "StarsTutor_TapOnStar", "StarsTutor_Chest_Claim", "StarsTutor_TapToOpenChest",
      "StarsTutor_ShowRewardFromChest", "StarsTutor_ClaimRewardFromChest", "Brenna_LureUpgradeHint_ClaimedNewRareLure",
      "Brenna_LureUpgradeHint_ClaimedNewRareLure_TapLure", "Brenna_InLureWindowHint_UpgradeLure",
      "Brenna_InLureWindowHint_UpgradeLure_Tap", "ExploreNewAreasHint", "ExploreNewAreasHint_TapToContinue",
      "CloseLureWindow", "LevelUpWindow", "LevelUpWindow_\xD0\xA1laim", "Brenna_GoToFishingHint_OneMoreCatchToUnlockDuel",
      "Brenna_GoToFishingHint_OneMoreCatchToUnlockDuel_Tap", "OneMoreCatchToUnlockDuel_Minigame_Start",
      "OneMoreCatchToUnlockDuel_Minigame_End", "OneMoreCatchToUnlockDuel_End_BrennaHint",
      "OneMoreCatchToUnlockDuel_End_BrennaHint_\xD1\x81laim", "Brenna_GoToDuelHint_IchallangeYou",
      "Brenna_GoToDuelHint_IchallangeYou_Tap", "End_MatchMaking", "\xD0\xA1hooseLureHint_FirstDuel",
      "WinDuelsHint_FirstDuel", "WinDuelsHint_FirstDuel_Tap", "FirstDuel_End", "FirstDuel_End_Claim",
      "Brenna_Hint_DailyQuests", "Brenna_Hint_DailyQuests_Tap", "RushTutorial_Start", "RushTutorial_End",
      "FishingNumberCastingTutorial_Show", "FishingNumberUpgradeTutorial_Show", "FishingNumberChanceboosterTutorialShow"};
  // Asserted and not merely expected, because the loop below indexes `expected` up to this count.
  ASSERT_EQ(expected.size(), static_cast<size_t>(FirstUserFlowEventTypeCount));
  ASSERT_EQ(FirstUserFlowConstants::EventNames().size(), expected.size());
  for (int32_t value = 0; value < FirstUserFlowEventTypeCount; ++value)
    EXPECT_EQ(FirstUserFlowConstants::GetEventName(static_cast<FirstUserFlowEventType>(value)), expected[value]) << value;
  // 64 is the first value past the end, and a lookup there throws instead of giving an empty name.
  // The number has to grow along with the list.
  EXPECT_THROW(FirstUserFlowConstants::GetEventName(static_cast<FirstUserFlowEventType>(64)), platform::KeyNotFoundException);
}

// The funnel's keys are bare step names in the store every preference of the
// application shares: no source that reaches that store may hold a step name
// as a text.
TEST(FirstUserFlowSteps, NoOtherCodeOfThePreferenceStoreUsesAStepNameAsAKey) {
  std::set<std::string> quoted;
  // The quotation marks are part of the searched text, so only a whole literal matches: "Survey"
  // is not found inside "Survey_Tap_Accept", nor in a plain word of a comment.
  for (const auto& [type, name] : FirstUserFlowConstants::EventNames()) quoted.insert("\"" + name + "\"");
  const std::filesystem::path root(ORV_SOURCE_ROOT);
  // Beginnings of include paths without the closing quote, so the first entry matches
  // preferences_holder.h as well as preferences.h.
  const std::vector<std::string> storeHeaders{"platform/storage/preferences", "platform/storage/memory_preferences",
                                              "platform/storage/json_file_preferences", "game/networking/local_preferences",
                                              "libs/game_utils/prefs_utils"};
  int scanned = 0;
  for (const char* folder : {"game", "libs", "apps", "platform", "tools"}) {
    // A folder that does not exist makes the iterator throw, so a renamed folder fails the test
    // instead of being passed over.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const auto& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
      // The generic form uses forward slashes on every platform, which the prefix check on the
      // next line relies on. The skipped folder is the one where the step names are meant to
      // stand.
      const auto relative = std::filesystem::relative(path, root).generic_string();
      if (relative.starts_with("game/analytics/")) continue;
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      bool usesStore = false;
      // Looks at direct includes only; a source that reaches the store through some other header
      // is not scanned.
      for (const auto& header : storeHeaders) usesStore = usesStore || source.find("#include \"" + header) != std::string::npos;
      if (!usesStore) continue;
      ++scanned;
      for (const auto& name : quoted) EXPECT_EQ(source.find(name), std::string::npos) << relative << " holds " << name;
    }
  }
  // Guards against an empty success: with a wrong root or a broken filter nothing would be scanned
  // and no expectation above would ever run.
  EXPECT_GT(scanned, 20);
}

}  // namespace
}  // namespace game::analytics::first_user_flow
