// The daily challenge screen: the leaderboard's data with the player's row
// starting from the place shown last for the challenge (also after a
// restart), the stored last place and what happens to a stored text that
// does not parse, the duel and close buttons, the rush panel and the badge
// shown while the player's row is out of view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_rush_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_screen_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_installer.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/features/daily_challenge/tests/screens_fixture.h"
#include "game/fishing/strategy_ids.h"
#include "game/networking/game_session.h"
#include "game/networking/local_preferences.h"
#include "game/networking/localisation_data_provider.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/ui/popup_providers.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/widgets/layout_sprite_controller.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/engine/asset_types.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::daily_challenge {
namespace {

using services::app_services::IVibrationSystem;
using services::app_services::testing::RecordingVibrationSystem;

using ::Common::Base::Types::Enums::DuelType;
using services::balancing::DailyChallengeRewardRow;
using testing::PlayerId;
using testing::Rival;
using Strings = std::vector<std::string>;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
using ItemType = ::Common::Base::Types::Enums::ItemType;

// One object stands in for both the avatar and the flag provider, so the tests pass the same
// instance twice. It answers with null sprites, so list items here carry no pictures.
class NoSprites final : public ui::IAvatarProvider, public ui::IFlagProvider {
 public:
  platform::engine::Routine Preload() override { co_return; }
  std::shared_ptr<platform::engine::Sprite> GetAvatar(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetFlag(int32_t) override { return nullptr; }
  std::shared_ptr<platform::engine::Sprite> GetAltFlag(int32_t) override { return nullptr; }
};

// Writes into the fixture's call list by reference rather than keeping its own. Duel calls and
// entry state changes therefore land in one sequence, and a test can compare their order. The list
// must outlive this object.
class RecordingDuelFlow final : public ui::testing::StillDuelFlowManager {
 public:
  explicit RecordingDuelFlow(Strings& calls) : calls_(calls) {}
  void RequestBeginDuel() override { calls_.push_back("request"); }
  void FinishDuelState() override { calls_.push_back("finish state"); }
  platform::async::Task<void> BeginDuelWheneverPossible(DuelType type, ui::DuelStartSource source) override {
    // The two enums are recorded as plain numbers: type 2 started from source 4 gives "begin 2
    // from 4".
    calls_.push_back("begin " + std::to_string(static_cast<int>(type)) + " from " + std::to_string(static_cast<int>(source)));
    return platform::async::Task<void>::CompletedTask();
  }

 private:
  Strings& calls_;
};

// The fixed value is what the click test looks for in the recorded text, which shows that the
// presenter took the duel type from this provider.
class FixedDuelType final : public ui::IMainDuelTypeProvider {
 public:
  DuelType MainDuelType() const override { return static_cast<DuelType>(2); }
};

// Places count from 1 and rows from 0, so place 1 is rows[0]. Tests may replace entries in the
// public vector before the screen opens.
class RewardRows final : public services::balancing::IDailyChallengeRewardBalancingProvider {
 public:
  bool HasDailyChallengeReward(int32_t place) const override { return place >= 1 && place <= static_cast<int32_t>(rows.size()); }
  std::shared_ptr<const DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const override {
    // at() throws for a place past the rows. Place 0 throws as well, because -1 cast to size_t is
    // far beyond the size.
    return rows.at(static_cast<size_t>(place - 1));
  }
  std::vector<std::shared_ptr<const DailyChallengeRewardRow>> GetDailyChallengeRewards() const override {
    ++calls;
    return rows;
  }
  std::vector<std::shared_ptr<const DailyChallengeRewardRow>> rows;
  // Mutable because the counting getter is const. The reward test reads it to tell a rebuilt
  // reward list from one that was kept.
  mutable int calls = 0;
};

// The answer contains the key that was asked for, so a text found on screen tells which key the
// view looked up, without a real string table.
class KeyTexts final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return "text of " + key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Hands back a finished task holding null, so a picture request completes at once and nothing is
// loaded. The installer test needs it only to satisfy the binding.
class NoLayoutSprites final : public ui::LayoutSpriteController::ILayoutSpriteProvider {
 public:
  using Asset = std::pair<std::shared_ptr<platform::engine::Sprite>, services::dynamic_assets::LayoutDefinition>;
  platform::async::Task<std::shared_ptr<Asset>> GetAssetAsync(
      std::pair<std::string, ui::LayoutSpriteController::ItemTypeItemId>) override {
    return platform::async::Task<std::shared_ptr<Asset>>::FromResult(nullptr);
  }
  void Dispose() override {}
};

// Records each update the view hands the list.
class RecordingList final : public DailyChallengeListView {
 public:
  struct Update {
    int32_t playerPlace;
    int32_t previousPlace;
    std::vector<DailyChallengeLeaderboardItem> items;
    std::vector<DailyChallengeRewardItem> rewards;
  };
  // Overriding the update without calling the base means that no rows are placed or animated. The
  // screen tests see just the values the list was given.
  platform::async::Task<> UpdateLeaderboard(DailyChallengeLeaderboardItem player, std::vector<DailyChallengeLeaderboardItem> items,
                                            std::vector<DailyChallengeRewardItem> rewards, int32_t previousPlayerPlace,
                                            bool) override {
    // Of the player's item only the place is kept. The vectors are moved because the parameters
    // are taken by value and not used afterwards.
    updates.push_back({player.Place, previousPlayerPlace, std::move(items), std::move(rewards)});
    co_return;
  }
  std::vector<Update> updates;
};

class DailyChallengeScreenTest : public testing::ScreensFixture {
 protected:
  // Builds the real layout under the root, then swaps in the recording list and fills the rewards.
  // The presenter is left to Open(), so a test can still change data, rewards or stored
  // preferences before one exists.
  DailyChallengeScreenTest() {
    installer = BuildDailyChallengeScreenLayout(&root->transform());
    view = installer->_dailyChallengeView;
    // The recorder sits on the same game object as the list it replaces. The swap has to come
    // before the first Open(), since the presenter is handed the view there and the updates must
    // reach the recorder.
    list = view->_leaderboard->gameObject().AddComponent<RecordingList>();
    view->_leaderboard = list;
    rush = installer->_dailyChallengeRushView;
    rush->Init(texts);
    for (int place = 1; place <= 5; ++place) {
      auto row = std::make_shared<DailyChallengeRewardRow>();
      row->Place = place;
      // Integer division gives the five prizes 1000, 500, 333, 250 and 200, so a reward's value
      // shows which place it came from.
      row->TierPrize = {ItemValue{ItemType::Currency, 1, 1000 / place}};
      rewards->rows.push_back(row);
    }
    // Entry changes go into the same call list as the duel flow's, which lets a test check when
    // the entry was hidden relative to the duel calls.
    entrySubscription = entry->State().Subscribe([this](const ui::DailyChallengeViewEntryState& state) {
      calls.push_back(std::string("entry ") + (state.Enabled ? "shown" : "hidden"));
    });
  }
  // Runs before the members are destroyed, so the presenter lets go of the view and the data while
  // they still exist. Tests that never open the screen have no presenter.
  ~DailyChallengeScreenTest() override {
    if (presenter) presenter->Dispose();
  }

  // The new presenter gets the fixture's own preferences, data and view parts. Making a second one
  // therefore acts as a restart: what the first kept in memory is gone, and what it stored
  // remains.
  std::shared_ptr<DailyChallengePresenter> MakePresenter() {
    return std::make_shared<DailyChallengePresenter>(sprites, sprites, data, stats, duels, std::make_shared<FixedDuelType>(), rush,
                                                     rewards, entrySystem, entry, preferences);
  }
  // Keeps the presenter across openings unless the test has set it to null. The entry is marked as
  // shown before the presenter starts, because a hidden entry closes the screen.
  void Open() {
    if (!presenter) presenter = MakePresenter();
    entrySystem->ShowLeaderboard();
    view->Show();
    presenter->Start(std::make_shared<state_machine::BasicStateCallbacks>(), view);
  }
  // The presenter is exited but not disposed, so a later Open() continues with whatever it
  // remembers.
  void Close() {
    entrySystem->HideLeaderboard();
    presenter->Exit();
  }
  // Frames with the presenter ticked as the scene's kernel ticks it.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole number
    // loses no frame: 3.0 seconds gives 180. A presenter must already exist, so Open() comes
    // first.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      Advance(1.0f / 60.0f);
      presenter->Tick();
    }
  }
  // Twelve participants; the player's points put it at `place` (ties put
  // the player behind the rival with equal points).
  DailyChallenge Standing(int64_t id, int32_t playerPoints, int32_t rushDuelsStreak = 0,
                          platform::TimeSpan rushIn = platform::TimeSpan::FromHours(-1), int participants = 12) {
    // Rivals hold 1000, 990 and so on down to 900 for the default twelve participants. 2000 points
    // put the player first, 995 second behind the one rival at 1000, and 500 twelfth. The default
    // rush start lies an hour in the past.
    Entries entries{{PlayerId, playerPoints}};
    for (int i = 0; i < participants - 1; ++i) entries.push_back({Rival + i, 1000 - 10 * i});
    return Challenge(id, entries, rushDuelsStreak, rushIn);
  }
  std::string Stored() const { return preferences->Plain().GetString(DailyChallengePresenter::CacheDailyData); }
  // back() on an empty vector is undefined, so call this only once an update has been recorded.
  const RecordingList::Update& LastUpdate() const { return list->updates.back(); }

  // Declared first and so destroyed last among this class's members, after the entry subscription
  // and the duel flow, which both write to it.
  Strings calls;
  platform::DisposablePtr entrySubscription;
  std::shared_ptr<DailyChallengeViewInstaller> installer;
  std::shared_ptr<DailyChallengeView> view;
  std::shared_ptr<RecordingList> list;
  std::shared_ptr<DailyChallengeRushView> rush;
  std::shared_ptr<KeyTexts> texts = std::make_shared<KeyTexts>();
  std::shared_ptr<NoSprites> sprites = std::make_shared<NoSprites>();
  std::shared_ptr<DailyChallengeData> data = std::make_shared<DailyChallengeData>();
  std::shared_ptr<RecordingDuelFlow> duels = std::make_shared<RecordingDuelFlow>(calls);
  std::shared_ptr<RewardRows> rewards = std::make_shared<RewardRows>();
  std::shared_ptr<ui::DailyChallengeViewEntryData> entry = std::make_shared<ui::DailyChallengeViewEntryData>();
  std::shared_ptr<ui::DailyChallengeViewEntrySystem> entrySystem = std::make_shared<ui::DailyChallengeViewEntrySystem>(entry);
  // Held by the fixture rather than by a presenter, so that a stored place survives the presenter
  // being replaced.
  std::shared_ptr<networking::LocalPreferences> preferences = std::make_shared<networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<DailyChallengePresenter> presenter;
};

TEST_F(DailyChallengeScreenTest, TheFirstOpeningStartsTheRowAtFiftyAndEveryLaterOneFromThePlaceShownLast) {
  // 50 participants, the player tenth.
  Entries entries{{PlayerId, 915}};
  // Rivals run from 1000 down to 520. Nine of them, 1000 to 920, are above the player's 915, so
  // the place is 9 + 1 = 10 out of 50.
  for (int i = 0; i < 49; ++i) entries.push_back({Rival + i, 1000 - 10 * i});
  data->SetDailyChallenge(Challenge(5, entries));
  Open();
  ASSERT_EQ(list->updates.size(), 1u);
  EXPECT_EQ(LastUpdate().playerPlace, 10);
  // Nothing is stored yet, so the row starts from the default of 50, which here is also the last
  // place in the list.
  EXPECT_EQ(LastUpdate().previousPlace, 50);
  ASSERT_EQ(LastUpdate().items.size(), 50u);
  for (size_t i = 0; i < LastUpdate().items.size(); ++i) EXPECT_EQ(LastUpdate().items[i].Place, static_cast<int32_t>(i + 1));
  EXPECT_EQ(LastUpdate().items[9].Name, "Player");
  EXPECT_EQ(LastUpdate().items[0].Score, 1000);
  // The place is saved during the opening itself and not on closing, so it is there even if the
  // screen is never closed.
  EXPECT_EQ(Stored(), R"({"ChallengeId":5,"PreviousPlayerPlace":10})");

  // A publication while open moves the row on from the place shown.
  entries[0].second = 975;
  // With 975 points only the rivals at 1000, 990 and 980 are ahead, which makes the place 4. The
  // previous place is the 10 from the first update, not the default.
  data->SetDailyChallenge(Challenge(5, entries));
  EXPECT_EQ(LastUpdate().playerPlace, 4);
  EXPECT_EQ(LastUpdate().previousPlace, 10);

  Close();
  Open();
  EXPECT_EQ(LastUpdate().previousPlace, 4) << "reopened unchanged: no move";
  Close();

  // After a restart the stored place still applies; another challenge starts at 50.
  presenter->Dispose();
  // Clearing the pointer makes Open() build a new presenter, which can learn the last place only
  // from the preferences.
  presenter = nullptr;
  Open();
  EXPECT_EQ(LastUpdate().previousPlace, 4);
  Close();
  // The scores are the same and just the id differs. The stored place belongs to challenge 5, so
  // it is ignored for challenge 6, and the save replaces it with place 4 under the new id.
  data->SetDailyChallenge(Challenge(6, entries));
  Open();
  EXPECT_EQ(LastUpdate().previousPlace, 50);
  EXPECT_EQ(Stored(), R"({"ChallengeId":6,"PreviousPlayerPlace":4})");
}

TEST_F(DailyChallengeScreenTest, APlayerTiedWithARivalIsListedAtItsOwnPlace) {
  // Tied with the rival at 990, the player counts behind it: fourth.
  data->SetDailyChallenge(Challenge(5, {{Rival, 1000}, {PlayerId, 990}, {Rival + 1, 990}, {Rival + 2, 1000}}));
  Open();
  ASSERT_EQ(LastUpdate().items.size(), 4u);
  EXPECT_EQ(LastUpdate().playerPlace, 4);
  EXPECT_EQ(LastUpdate().items[3].Name, "Player");
}

TEST_F(DailyChallengeScreenTest, TheRewardsBesidePlacesAreTheFirstPrizeOfEachRowBuiltOncePerChallenge) {
  // The third row loses its prizes. The list must still hold five rewards, because they are
  // matched to places by index: dropping the empty one would show the fourth place's prize beside
  // the third.
  rewards->rows[2] = std::make_shared<DailyChallengeRewardRow>(DailyChallengeRewardRow{3, {}});
  data->SetDailyChallenge(Standing(5, 2000));
  Open();
  ASSERT_EQ(LastUpdate().rewards.size(), 5u);
  EXPECT_EQ(LastUpdate().rewards[0].Reward.Value, 1000);
  EXPECT_EQ(LastUpdate().rewards[1].Reward.Value, 500);
  EXPECT_EQ(LastUpdate().rewards[2].Reward.Value, 0) << "a row without prizes keeps its place empty";
  EXPECT_EQ(LastUpdate().rewards[4].Reward.Value, 200);
  Close();
  Open();
  // Two openings of the same challenge ask the provider once, so the second update reuses the list
  // built for the first.
  EXPECT_EQ(rewards->calls, 1);
  EXPECT_EQ(LastUpdate().rewards.size(), 5u);
}

TEST_F(DailyChallengeScreenTest, AStoredPlaceThatDoesNotParseCountsAsMissingWithOneErrorLine) {
  struct Case {
    const char* stored;
    int32_t previous;
    size_t errors;
  };
  // The first two texts parse: one matches challenge 5, the other belongs to challenge 4 and falls
  // back to 50 without an error. Those after them include a cut-off object, an array, an id given
  // as a string, a missing field and a number above the int32 limit of 2147483647. They also fall
  // back to 50 but log one error.
  const Case cases[] = {
      {R"({"ChallengeId":5,"PreviousPlayerPlace":7})", 7, 0},
      {R"({"ChallengeId":4,"PreviousPlayerPlace":7})", 50, 0},
      {R"({"ChallengeId":5,"Previous)", 50, 1},
      {R"([5,7])", 50, 1},
      {R"({"ChallengeId":"5","PreviousPlayerPlace":7})", 50, 1},
      {R"({"ChallengeId":5})", 50, 1},
      {R"({"ChallengeId":5,"PreviousPlayerPlace":99999999999})", 50, 1},
      {"", 50, 1},
  };
  data->SetDailyChallenge(Standing(5, 2000));
  for (const auto& c : cases) {
    // The text is stored before the presenter is replaced, so the new one has shown nothing yet
    // and depends on this text. Clearing the log keeps the error count to the current case.
    preferences->Plain().SetString(DailyChallengePresenter::CacheDailyData, c.stored);
    log->Clear();
    if (presenter) presenter->Dispose();
    presenter = nullptr;
    Open();
    EXPECT_EQ(LastUpdate().previousPlace, c.previous) << c.stored;
    EXPECT_EQ(log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Error).size(), c.errors) << c.stored;
    // With 2000 points the player is first, so the opening saves place 1 over whatever was stored,
    // readable or not.
    EXPECT_EQ(Stored(), R"({"ChallengeId":5,"PreviousPlayerPlace":1})") << "overwritten by the next save: " << c.stored;
    Close();
  }
}

TEST_F(DailyChallengeScreenTest, TheDuelButtonIsHiddenDuringADuelAndStartsADuelForTheChallenge) {
  data->SetDailyChallenge(Standing(5, 500));
  // The duel state is set before each opening, and the button is checked right after it. The
  // second opening shows that the hidden state is not carried over.
  duels->InDuel.SetValue(true);
  Open();
  EXPECT_FALSE(view->_duelButton->gameObject().activeSelf());
  Close();
  duels->InDuel.SetValue(false);
  Open();
  ASSERT_TRUE(view->_duelButton->gameObject().activeSelf());

  // Drops what the two openings recorded, so the comparison below covers the click alone.
  calls.clear();
  view->_duelButton->Click();
  // The order is part of the check: the duel is requested while the entry is still shown, then the
  // entry is hidden, the current state finished and the duel begun.
  EXPECT_EQ(calls, (Strings{"request", "entry hidden", "finish state", "begin 2 from 4"}));
  EXPECT_FALSE(view->gameObject().activeSelf()) << "the hidden entry closes the screen";
}

TEST_F(DailyChallengeScreenTest, TheCloseButtonHidesTheEntryAndAHiddenEntryHidesTheScreen) {
  data->SetDailyChallenge(Standing(5, 500));
  Open();
  // Opening logs too, so the log is emptied to leave exactly the one line written when the entry
  // is hidden.
  engineLog->Clear();
  view->_closeButton->Click();
  EXPECT_EQ(calls.back(), "entry hidden");
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Log),
            Strings{"Area Selector state { Enabled:False, IsOverlay:False }"});
}

// Each case opens the screen two seconds before the rush, checks the locked state, then runs three
// seconds so the countdown passes zero with time to spare. The player is first with 2000 points,
// which the panel requires.
TEST_F(DailyChallengeScreenTest, TheRushCountdownReachingZeroOpensThePanelWithTheHintForTheDuelsLeft) {
  struct Case {
    int32_t duelsLeft;
    std::string hint;
  };
  const Case cases[] = {
      {1, "text of RushMechanicOneDuelLeft"},
      {2, "text of RushMechanicTwoDuelsLeft"},
      {3, "text of RushMechanicThreeDuelsLeft"},
      {4, ""},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.duelsLeft) + " left";
    // The start time is taken from the clock as it stands now, so later cases get their full two
    // seconds although earlier ones moved the clock on.
    data->SetDailyChallenge(Standing(5, 2000, c.duelsLeft, platform::TimeSpan::FromSeconds(2)));
    // A leftover text makes the last case meaningful: with 4 duels left there is no hint, and the
    // label must be cleared rather than left alone.
    rush->_rushText->SetText("stale");
    Open();
    EXPECT_TRUE(rush->gameObject().activeSelf()) << label;
    EXPECT_TRUE(rush->_lockedState->activeSelf()) << label;
    EXPECT_FALSE(rush->_readyState->activeSelf()) << label;
    EXPECT_EQ(rush->_lockedText->_prefix, "text of RushMechanicLockedState") << label;
    EXPECT_EQ(rush->_lockedStateAnimator->TriggerHistory().back(), DailyChallengeRushView::_showTrigger) << label;

    Run(3.0f);
    EXPECT_TRUE(rush->_readyState->activeSelf()) << label;
    EXPECT_FALSE(rush->_lockedState->activeSelf()) << label;
    EXPECT_EQ(rush->_duelCount->text(), std::to_string(c.duelsLeft)) << label;
    EXPECT_EQ(rush->_rushText->text(), c.hint) << label;
    // The cases share one animator, so its history grows. The pointer difference plus one is the
    // case's number: after the third case there must be exactly three triggers, one for each
    // countdown.
    EXPECT_EQ(rush->_readyStateAnimator->TriggerHistory().size(), static_cast<size_t>(&c - cases + 1)) << label;
    Close();
  }
}

TEST_F(DailyChallengeScreenTest, LeavingFirstPlaceHidesTheRushPanelAtTheNextOpening) {
  // The default rush start is already past, so the panel opens in the ready state without a
  // countdown.
  data->SetDailyChallenge(Standing(5, 2000, 3));
  Open();
  EXPECT_TRUE(rush->gameObject().activeSelf());
  EXPECT_TRUE(rush->_readyState->activeSelf());
  Close();
  // At 995 points the rival with 1000 is ahead and the player is second. The rush values are
  // unchanged, so the place alone decides that the panel is hidden.
  data->SetDailyChallenge(Standing(5, 995, 3));
  Open();
  EXPECT_FALSE(rush->gameObject().activeSelf());
}

TEST_F(DailyChallengeScreenTest, TheBadgeShowsWhileThePlayersRowIsOutOfViewAndHidesWhenItMoves) {
  data->SetDailyChallenge(Standing(5, 500));
  // Switched off beforehand so that finding it active afterwards proves that opening the screen
  // turned it on.
  view->_badgeView->gameObject().SetActive(false);
  Open();
  EXPECT_TRUE(view->_badgeView->gameObject().activeSelf()) << "shown with the screen";
  const auto animator = view->_badgeView->Animator();
  // The recording list places no rows and would report nothing by itself, so the test raises the
  // list's events directly.
  list->OnUserItemVisibilityChanged(false);
  EXPECT_TRUE(animator->GetBool(DailyChallengeView::_badgeIsShowParam));
  list->OnUserItemMovementStarted();
  EXPECT_FALSE(animator->GetBool(DailyChallengeView::_badgeIsShowParam));
  // Out of view and then back in view again: what counts is the state after the pair, with the
  // badge hidden.
  list->OnUserItemVisibilityChanged(false);
  list->OnUserItemVisibilityChanged(true);
  EXPECT_FALSE(animator->GetBool(DailyChallengeView::_badgeIsShowParam));

  // A closed screen no longer listens.
  Close();
  list->OnUserItemVisibilityChanged(false);
  EXPECT_FALSE(animator->GetBool(DailyChallengeView::_badgeIsShowParam));
}

TEST_F(DailyChallengeScreenTest, NoValidChallengeOrNoPlayerEntryLeavesTheListAsItIs) {
  Open();
  EXPECT_TRUE(list->updates.empty()) << "no challenge loaded";
  Close();
  // The challenge is valid but holds only a rival, so the stats return no entry for the player.
  // Neither a list update nor a stored place may result, since there is no place to show.
  data->SetDailyChallenge(Challenge(5, {{Rival, 10}}));
  Open();
  EXPECT_TRUE(list->updates.empty()) << "no entry of the player";
  EXPECT_FALSE(preferences->Plain().HasKey(DailyChallengePresenter::CacheDailyData));
}

// Binds by hand what the screen takes from outside, runs the installer and then resolves the
// results. It does not call Open(), so the fixture's own presenter stays null and the container's
// is the one under test.
TEST_F(DailyChallengeScreenTest, TheInstallerBindsThePopupStateTheViewAndBothPresenters) {
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<ui::IAvatarProvider>().FromInstance(sprites);
  container->Bind<ui::IFlagProvider>().FromInstance(sprites);
  container->Bind<IDailyChallengeData>().FromInstance(data);
  container->Bind<IDailyChallengePlayerStats>().FromInstance(stats);
  container->Bind<ui::IDuelFlowManager>().FromInstance(duels);
  container->Bind<ui::IMainDuelTypeProvider>().FromInstance(std::make_shared<FixedDuelType>());
  container->Bind<services::balancing::IDailyChallengeRewardBalancingProvider>().FromInstance(rewards);
  container->Bind<ui::DailyChallengeViewEntrySystem>().FromInstance(entrySystem);
  container->Bind<ui::DailyChallengeViewEntryData>().FromInstance(entry);
  container->Bind<networking::LocalPreferences>().FromInstance(preferences);
  container->Bind<networking::ILocalisationDataProvider>().FromInstance(texts);
  container->Bind<networking::GameSessionData>().AsSingle();
  // What the list's rows and slots take.
  const ui::testing::CardViewServices cards({});
  cards.Bind(*container);
  container->Bind<IVibrationSystem>().FromInstance(std::make_shared<RecordingVibrationSystem>());
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(std::make_shared<platform::async::CancellationTokenSource>());
  container->Bind<ui::LayoutSpriteController::ILayoutSpriteProvider>().FromInstance(std::make_shared<NoLayoutSprites>());
  // The root doubles as the parent for pooled objects, which the installer looks up under the id
  // "Pool".
  container->Bind<platform::engine::Transform>().WithId("Pool").FromInstance(platform::engine::SharedOf(root->transform()));
  installer->InstallInto(*container);
  // Creates the objects that nothing else asks for. The hidden badge checked below depends on this
  // step, because the badge presenter hides it when it is made.
  container->ResolveRoots();

  const auto state = container->Resolve<ui::IPopupState>(fishing::strategy_ids::DailyChallenge.value);
  // Both lookups must yield the same instance. Two separate presenters would mean that the popup
  // state being driven is not the one bound under its own type.
  EXPECT_EQ(std::dynamic_pointer_cast<DailyChallengePresenter>(state), container->Resolve<DailyChallengePresenter>());
  EXPECT_FALSE(view->_badgeView->gameObject().activeSelf()) << "the badges' presenter was made and hid the badge";
  EXPECT_TRUE(container->Resolve<DailyChallengeViewPlaceTweenSettings>());
  std::shared_ptr<ui::IPopup> shown;
  for (const auto& provider : container->ResolveAll<ui::IPopupProvider>())
    if (provider->PopupId() == 16) shown = provider->Provide();
  // The view is cast to the interface first, since a base part can have a different address from
  // the whole object. If no provider has the id, shown stays null and the comparison fails.
  EXPECT_EQ(shown.get(), static_cast<ui::IPopup*>(view.get()));
  // Disposes what the container made while the view and the bound instances are still alive in the
  // fixture.
  container->Disposables().Dispose();
  container->Disposables().LateDispose();
}

}  // namespace
}  // namespace game::features::daily_challenge
