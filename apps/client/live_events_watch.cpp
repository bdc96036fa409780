/*
 * Follows the championship, the daily challenge and the quest event: Update prints what changed
 * since the last frame and hands the policy a sight of each event, while Visit opens the events'
 * screens and claims what the quest screen offers. Both take a new snapshot of the game's objects
 * through Read and leave out what is missing from it. Visit relies on the run ids that Update
 * stores. The two use different clocks: Update gets its time from the caller, Visit reads the
 * engine's unscaled time, so the stored times of one must not be compared with the other's.
 */
#include "apps/client/live_events_watch.h"
#include "apps/client/screen_checks.h"

#include "apps/client/ranking_rewards_watch.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/features/championship/screens/championship_banner_view.h"
#include "game/features/championship/screens/championship_screen_views.h"
#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/data/daily_challenge_player_stats.h"
#include "game/features/daily_challenge/screens/daily_challenge_view.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_events_button_view.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/project_template.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/quest_events_button_face.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/storage/event_tables_1.h"

namespace client {

namespace {

namespace ch = game::features::championship;
namespace dc = game::features::daily_challenge;
namespace qe = game::features::quest_events;
namespace sm = game::state_machine;
using States = sm::FishingGameStates;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

// How long a press waits for the screen it opens before the visit is let go.
constexpr double kOpenWaitSeconds = 5;
// How long a closed screen is left to finish closing before it is opened again.
constexpr double kSettleSeconds = 1;

// Negative once the moment has passed, which the callers use to tell whether something is over.
double SecondsTo(platform::DateTime when) { return (when - Quellbay::Utils::CustomDateTimeUtils::Now()).TotalSeconds(); }
int64_t WholeSeconds(platform::TimeSpan span) { return static_cast<int64_t>(std::llround(span.TotalSeconds())); }

}  // namespace

// The objects of one frame; any may be missing.
struct LiveEventsWatch::Objects {
  std::shared_ptr<ch::IChampionshipData> championship;
  std::shared_ptr<ch::IChampionshipLeaderboardData> leaderboard;
  std::shared_ptr<dc::IDailyChallengeData> daily;
  std::shared_ptr<dc::IDailyChallengePlayerStats> dailyStats;
  std::shared_ptr<game::player_state::UserInventory> inventory;
  std::shared_ptr<qe::IQuestEventsSystemData> quest;
  std::shared_ptr<game::ui::IPopupStackManager> popups;
  // The location scene's, once it runs.
  std::shared_ptr<game::fishing::FishingGameInterfaceController> hub;
  std::shared_ptr<game::ui::IQuestEventsButtonView> questButton;
  std::shared_ptr<qe::QuestEventsView> questScreen;
  std::shared_ptr<game::ui::InputLockController> lock;
  bool hubReady = false;
};

// The policy gets the same player, so when it gives up in the middle of an Update, the lines that
// follow are dropped by the player.
LiveEventsWatch::LiveEventsWatch(HeadlessPlayer& player, bool followEvents, double timeoutSeconds)
    : player_(player), follow_(followEvents), policy_(player, timeoutSeconds) {}

LiveEventsWatch::~LiveEventsWatch() = default;

// Fills the snapshot as far as the containers allow: without a project container it is empty, and
// without a scene that has run only the project's objects are there. What was not reached stays
// null and hubReady stays false, so users check each pointer.
LiveEventsWatch::Objects LiveEventsWatch::Read() {
  Objects o;
  const auto project = game::startup::BuiltProjectContainer();
  if (!project) return o;
  o.championship = project->TryResolve<ch::IChampionshipData>();
  o.leaderboard = project->TryResolve<ch::IChampionshipLeaderboardData>();
  o.daily = project->TryResolve<dc::IDailyChallengeData>();
  o.dailyStats = project->TryResolve<dc::IDailyChallengePlayerStats>();
  o.inventory = project->TryResolve<game::player_state::UserInventory>();
  o.quest = project->TryResolve<qe::IQuestEventsSystemData>();
  o.popups = project->TryResolve<game::ui::IPopupStackManager>();
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return o;
  auto& c = *scene->Container();
  if (const auto provider = c.TryResolve<Provider<game::fishing::FishingGameInterfaceController>>()) o.hub = provider->Instance();
  o.questButton = c.TryResolve<game::ui::IQuestEventsButtonView>();
  o.lock = c.TryResolve<game::ui::InputLockController>();
  if (o.popups) {
    o.questScreen = game::ui::IPopupStackExtensions::GetFirstOrDefault<qe::QuestEventsView>(*o.popups);
    // A quest screen that is on the stack but not shown counts as absent, so nothing is pressed on
    // it.
    if (o.questScreen && !Shown(o.questScreen.get())) o.questScreen.reset();
  }
  const auto machineProvider = c.TryResolve<Provider<sm::FishingGameStateMachine>>();
  const auto machine = machineProvider ? machineProvider->Instance() : nullptr;
  // Ready means the state machine is waiting for a cast, no popup is on the stack and the start
  // button can be pressed. Opening an event screen depends on all of these, so that a press does
  // not land behind a popup or during a round.
  o.hubReady = machine && machine->State() == States::ReadyToFishing && o.hub && o.popups && o.popups->Popups().empty() &&
               Live(o.hub->_startFishingButton.get());
  return o;
}

// Popups are answered last, so the statuses are read and reported before this frame's presses can
// change them.
void LiveEventsWatch::Update(double nowSeconds) {
  if (player_.Exit()) return;
  const Objects o = Read();
  Championship(o, nowSeconds);
  Daily(o, nowSeconds);
  Quest(o, nowSeconds);
  AnswerQuestPopups(o);
}

void LiveEventsWatch::Championship(const Objects& o, double nowSeconds) {
  if (!o.championship) return;
  const ch::OptionalChampionship& current = o.championship->CurrentChampionship().Value();
  const ch::ChampionshipStatus status = o.championship->CurrentChampionshipStatus().Value();
  const ch::OptionalResult& result = o.championship->ChampionshipResult().Value();
  LiveEventSight sight;
  if (current) {
    // Packs both ids into one number, the event id in the low eight bits: identifier 5 with event
    // 3 gives 1283. The same event held again has another identifier and so counts as a new run.
    const int64_t run = current->UniqueIdentifier << 8 | current->EventId;
    if (run != championshipRun_) {
      championshipRun_ = run;
      championshipStarted_ = false;
      championshipPlace_.reset();
    }
    const auto& info = current->ChampionshipInfo;
    // Printed on the first frame that finds the run in progress, which may come later than the
    // first frame that finds the run.
    if (status == ch::ChampionshipStatus::InProgress && !championshipStarted_) {
      championshipStarted_ = true;
      player_.Line(fmt::format("championship: event {} '{}' started, {} s, {} bots", current->EventId, EscapeControl(info.EventName),
                               WholeSeconds(info.FinishedAt - info.StartedAt), current->Scores ? current->Scores->size() : 0));
    }
    if (status == ch::ChampionshipStatus::InProgress && o.leaderboard) {
      const std::optional<int32_t> place = o.leaderboard->PlayerPosition().Value();
      const auto& board = o.leaderboard->Leaderboard().Value();
      if (place && place != championshipPlace_ && board) {
        // The place is remembered only when the board is there as well, so a place that arrives
        // before its board is printed late rather than lost.
        championshipPlace_ = place;
        player_.Line(fmt::format("championship: place {} of {}, {} points", *place, board->size(), current->PlayerScore.Score));
      }
    }
    sight.Run = run;
    // A result for this event counts as the end even while the status still says otherwise.
    sight.Ended = status == ch::ChampionshipStatus::Completed || (result && result->EventId == current->EventId);
    sight.SecondsToFinish = SecondsTo(info.FinishedAt);
  }
  // The result is compared as text, so it prints once and again only if place or reward change.
  // When the result goes away the memory is emptied with it.
  const std::optional<std::string> shownResult =
      result ? std::optional(fmt::format("place {}, reward {}", result->Place, ItemText(result->Reward))) : std::nullopt;
  if (shownResult && shownResult != championshipResult_) player_.Line("championship: ended, " + *shownResult);
  championshipResult_ = shownResult;
  // Read outside the block above, because a reward can still wait when no championship is current.
  // The policy is called in that case too: a sight without a run is how it learns that a run has
  // gone.
  sight.ClaimDue = ch::IChampionshipDataUtils::RewardAvailable(*o.championship);
  policy_.Frame(LiveFeature::Championship, sight, nowSeconds);
}

void LiveEventsWatch::Daily(const Objects& o, double nowSeconds) {
  if (!o.daily) return;
  const dc::DailyChallenge& challenge = o.daily->DailyChallenge().Value();
  LiveEventSight sight;
  // An id of 0 stands for no challenge; the sight then carries no run.
  if (challenge.ChallengeId != 0) {
    if (challenge.ChallengeId != dailyRun_) {
      dailyRun_ = challenge.ChallengeId;
      // Forgetting the scores makes the block below look up the place in the new challenge at
      // once, in this same frame.
      dailyScores_ = nullptr;
      dailyPlace_.reset();
      dailyRush_ = false;
      const auto& scores = challenge.PlayerScoresMap();
      // The player's own entry is taken off when there is one: ten scores with the player among
      // them make nine rivals.
      const size_t rivals = scores.size() - (o.dailyStats && o.dailyStats->GetPlayerStats(challenge) ? 1 : 0);
      player_.Line(fmt::format("daily: challenge {} loaded, {} rivals, ends in {} s", challenge.ChallengeId, rivals,
                               std::max<int64_t>(0, std::llround(SecondsTo(challenge.FinishedAt)))));
    }
    // Read again only when the scores change: the lookup warns while the
    // player is not on the board.
    if (o.dailyStats && challenge.Scores.get() != dailyScores_) {
      // The address of the scores object is compared, not its content, so a change is noticed when
      // the object is replaced.
      dailyScores_ = challenge.Scores.get();
      const auto stats = o.dailyStats->GetPlayerStats(challenge);
      if (stats && stats->Place != dailyPlace_) {
        dailyPlace_ = stats->Place;
        player_.Line(fmt::format("daily: place {} of {}, {} points", stats->Place, challenge.PlayerScoresMap().size(), stats->Score.Score));
      }
    }
    // A rush start that is not after the challenge's start means there is no rush. Otherwise it is
    // open from that moment until the challenge finishes.
    const bool rushOpen = challenge.RushStartTime > challenge.StartedAt && SecondsTo(challenge.RushStartTime) <= 0 &&
                          SecondsTo(challenge.FinishedAt) > 0;
    if (rushOpen && !dailyRush_) {
      dailyRush_ = true;
      const auto config = ::Common::Storage::GridStorageItems::Configs::DailyChallengeConfigGSI::Value();
      player_.Line(fmt::format("daily: rush open, {} duels", config ? config->RushDuelsCount() : 0));
    }
    sight.Run = challenge.ChallengeId;
    sight.SecondsToFinish = SecondsTo(challenge.FinishedAt);
  }
  const auto& finished = o.daily->FinishedDailyChallenge().Value();
  // The id of the last finished challenge is kept, so its end prints once although the data stays
  // there frame after frame.
  if (finished && finished->Challenge.ChallengeId != 0 && finished->Challenge.ChallengeId != dailyEnded_) {
    dailyEnded_ = finished->Challenge.ChallengeId;
    const auto stats = o.dailyStats ? o.dailyStats->GetPlayerStats(finished->Challenge) : std::nullopt;
    // If the waiting reward has already announced an end, this one is passed over silently. The
    // flag is cleared on use, so the next challenge's end prints as usual.
    if (!std::exchange(dailyEndedByReward_, false))
      player_.Line(stats ? fmt::format("daily: ended, place {}", stats->Place) : std::string("daily: ended, no place"));
  }
  // A challenge that ended while the game was away shows only as its reward
  // waiting at the start-up.
  const bool rewardWaits = o.inventory && o.inventory->GetDailyChallengeRewardAvailable();
  // Fires only in the frame where the reward appears, and only while no finished challenge has
  // been seen, since that one prints its own line above.
  if (rewardWaits && !dailyRewardWaited_ && !dailyEnded_) {
    dailyEndedByReward_ = true;
    player_.Line(fmt::format("daily: ended, place {}", o.inventory->GetPlaceDailyChallengeReward()));
  }
  dailyRewardWaited_ = rewardWaits;
  // With no current challenge the run is empty and never equals the finished id, so Ended stays
  // false and the policy goes by the missing run instead.
  sight.Ended = finished && sight.Run == finished->Challenge.ChallengeId;
  sight.ClaimDue = o.inventory && o.inventory->GetDailyChallengeRewardAvailable();
  policy_.Frame(LiveFeature::Daily, sight, nowSeconds);
}

void LiveEventsWatch::Quest(const Objects& o, double nowSeconds) {
  if (!o.quest) return;
  const qe::QuestEventDataPtr& event = o.quest->ActiveQuestEvent().Value();
  LiveEventSight sight;
  if (event) {
    // The start in whole seconds is shifted up and the event id put in the low eight bits: second
    // 1000 with id 7 gives 256007. An event that returns with the same id but a later start is
    // thus a new run.
    const int64_t run = event->StartDate().Ticks() / platform::TimeSpan::TicksPerSecond << 8 | event->Id();
    const bool fresh = run != questRun_;
    if (fresh) {
      questRun_ = run;
      questStarted_ = false;
      questEnded_ = false;
      // With the maps empty, each quest and reward of the new run is first recorded without a
      // line, and only later changes are printed.
      questStatuses_.clear();
      rewardStatuses_.clear();
    }
    const auto status = event->Status().Value();
    if (status == qe::QuestEventStatus::InProgress && !questStarted_) {
      questStarted_ = true;
      player_.Line(fmt::format("quest: event {} started, {} chapters, {} quests", event->Id(), event->Chapters().size(),
                               event->Quests().size()));
    }
    // What the first sight shows is where the run stands, not a change.
    for (const auto& quest : event->Quests()) {
      const auto index = quest->Index();
      // Chapter 2, quest 5 becomes 517; quests stay apart while the quest index is below 256.
      const int key = index.ChapterIndex << 8 | index.QuestIndex;
      const int now = static_cast<int>(quest->Status().Value());
      // try_emplace leaves an existing entry alone, so seen holds the status of the last frame and
      // added tells a first sight.
      auto [seen, added] = questStatuses_.try_emplace(key, now);
      if (added || seen->second == now) continue;
      seen->second = now;
      const std::string name = fmt::format("{}.{}", index.ChapterIndex, index.QuestIndex);
      if (quest->Status().Value() == qe::RewardStatus::Opened)
        player_.Line(fmt::format("quest: quest {} done {}/{}", name, std::lround(quest->XProgress().Value()), quest->XValue()));
      else if (quest->Status().Value() == qe::RewardStatus::Claimed)
        player_.Line(fmt::format("quest: claimed quest {}, +{} points ({}/{})", name, quest->PointsReward(),
                                 event->ServerPoints().Value(), event->MaxPoints()));
    }
    // Rewards are tracked like the quests, but only the claim prints; becoming claimable is
    // recorded silently.
    for (const auto& reward : event->Rewards()) {
      const int now = static_cast<int>(reward->Status().Value());
      auto [seen, added] = rewardStatuses_.try_emplace(reward->Key(), now);
      if (added || seen->second == now) continue;
      seen->second = now;
      if (reward->Status().Value() == qe::RewardStatus::Claimed) player_.Line(fmt::format("quest: reward {} claimed", reward->Key()));
    }
    if (status == qe::QuestEventStatus::Completed && !questEnded_) {
      questEnded_ = true;
      player_.Line(fmt::format("quest: event {} ended", event->Id()));
    }
    sight.Run = run;
    sight.Ended = status == qe::QuestEventStatus::Completed;
    sight.SecondsToFinish = SecondsTo(event->FinishDate());
  }
  // Asked of the whole quest system, so it can be true while no event is active.
  sight.ClaimDue = o.quest->CanClaimRewards();
  policy_.Frame(LiveFeature::Quest, sight, nowSeconds);
}

// The claim popup gets one press while it is shown. A click that was not taken leaves
// claimAllPressed_ false and is tried again next frame; the flag is cleared once the popup is
// gone, ready for another one.
void LiveEventsWatch::AnswerQuestPopups(const Objects& o) {
  const auto claim = o.popups ? game::ui::IPopupStackExtensions::GetFirstOrDefault<qe::QuestEventClaimView>(*o.popups) : nullptr;
  if (!claim || !Shown(claim.get())) {
    claimAllPressed_ = false;
  } else if (!claimAllPressed_ && Live(claim->_claimAllButton.get())) {
    claimAllPressed_ = claim->_claimAllButton->Click();
  }
  // The quest screen opened by someone else (a lesson's press of the
  // button, the hub's force-claim dimming) is closed again.
  if (!o.questScreen) {
    questScreenAsked_ = false;
    return;
  }
  // Waits for the input lock to be released, so a claim or an animation in progress is not cut
  // off. A screen that ClaimOnQuestScreen asked for is left to that method to close.
  if (!questScreenAsked_ && !(o.lock && o.lock->IsActive()) && Live(o.questScreen->_closeButton.get()))
    o.questScreen->_closeButton->Click();
}

// Takes one screen through opening, showing and closing over several calls, and returns true while
// that is under way. Each run gets one visit. A press at 10.0 s whose screen has not shown up is
// let go just after 15.0 s, and the run is not tried again because visitedRun keeps it.
bool LiveEventsWatch::VisitScreen(ScreenVisit& visit, std::optional<int64_t> run, bool shown, const std::function<bool()>& open,
                                  const std::function<bool()>& close, double nowSeconds) {
  if (visit.pressed) {
    if (shown) {
      // A close that was not taken keeps the visit going, and the next call tries again.
      if (!close()) return true;
      visit.pressed = false;
      return false;
    }
    // A press the screen never answered is let go rather than waited on.
    if (nowSeconds - visit.pressedAt > kOpenWaitSeconds) visit.pressed = false;
    return visit.pressed;
  }
  if (!run || visit.visitedRun == run) return false;
  // A press that fails stores nothing, so the same run is tried again on a later call.
  if (!open()) return false;
  visit.visitedRun = run;
  visit.pressed = true;
  visit.pressedAt = nowSeconds;
  return true;
}

// True while a visit is in progress. The championship comes first, then the daily challenge, then
// the quest screen, and a busy one keeps the later ones from starting, so two screens are not
// opened at once.
bool LiveEventsWatch::Visit() {
  if (!follow_ || player_.Exit()) return false;
  // Screens open and close in engine time, which --fast runs ahead of the wall.
  const double nowSeconds = platform::engine::Time::unscaledTime();
  const Objects o = Read();
  if (!o.hub || !o.popups) return false;
  const auto championshipScreen = game::ui::IPopupStackExtensions::GetFirstOrDefault<ch::ChampionshipsView>(*o.popups);
  const bool championshipRunning =
      o.championship && o.championship->CurrentChampionshipStatus().Value() == ch::ChampionshipStatus::InProgress;
  // Passing no run stops new visits, but a screen already opened is still closed, because
  // VisitScreen handles a pending press before it looks at the run. It calls close only when shown
  // is true, so the screen pointer is set there.
  if (VisitScreen(
          championshipVisit_, championshipRunning ? championshipRun_ : std::nullopt,
          championshipScreen && Shown(championshipScreen.get()),
          [&] {
            // The banner takes the press only while it is shown (the feature unlocked).
            const auto banner = o.hub->_championshipsButton ? o.hub->_championshipsButton->gameObject().GetComponent<ch::ChampionshipBannerView>()
                                                            : nullptr;
            return o.hubReady && banner && banner->IsShown() && Live(banner->_button.get()) && banner->_button->Click();
          },
          [&] { return Live(championshipScreen->_closeButton.get()) && championshipScreen->_closeButton->Click(); }, nowSeconds))
    return true;
  const auto dailyScreen = game::ui::IPopupStackExtensions::GetFirstOrDefault<dc::DailyChallengeView>(*o.popups);
  // Testing dailyRun_ first means the challenge is not read until Daily has seen one. The id
  // outlives its challenge, hence the check of the finish time.
  const bool dailyRunning = dailyRun_ && SecondsTo(o.daily->DailyChallenge().Value().FinishedAt) > 0;
  if (VisitScreen(
          dailyVisit_, dailyRunning ? dailyRun_ : std::nullopt, dailyScreen && Shown(dailyScreen.get()),
          [&] { return o.hubReady && Live(o.hub->_dailyChallengeBadgeButton.get()) && o.hub->_dailyChallengeBadgeButton->Click(); },
          [&] { return Live(dailyScreen->_closeButton.get()) && dailyScreen->_closeButton->Click(); }, nowSeconds))
    return true;
  return ClaimOnQuestScreen(o, nowSeconds);
}

// Each call does at most one thing: opens the screen, presses one claim or chapter tab, or closes.
// True means there is more to do or to wait for; the next call carries on from what the screen
// then shows.
bool LiveEventsWatch::ClaimOnQuestScreen(const Objects& o, double nowSeconds) {
  const qe::QuestEventDataPtr event = o.quest ? o.quest->ActiveQuestEvent().Value() : nullptr;
  if (!o.questScreen) {
    // Gives a pressed button five seconds to bring the screen up before the request is dropped.
    if (questScreenAsked_ && nowSeconds - questAskedAt_ < kOpenWaitSeconds) return true;
    questScreenAsked_ = false;
    // The button signals something to claim: open the screen from it, once
    // the last visit's close has settled, and once for what it can claim.
    const auto button = std::dynamic_pointer_cast<qe::QuestEventsButtonView>(o.questButton);
    const std::string claimable = event ? Claimable(*event) : std::string();
    // Comparing with questVisitedFor_ prevents an endless open and close over something that could
    // not be claimed: if the last visit left "q1.2 ", the screen opens again only when the list
    // differs, say "q1.2 r3 ".
    if (!o.hubReady || !event || event->Status().Value() != qe::QuestEventStatus::InProgress || !button ||
        !button->RedDotActive() || !Live(button->_button.get()) || claimable.empty() || claimable == questVisitedFor_ ||
        nowSeconds - questClosedAt_ < kSettleSeconds)
      return false;
    questScreenAsked_ = button->_button->Click();
    questAskedAt_ = nowSeconds;
    // Starts the visit without the memory of the last one, so an item pressed then can be pressed
    // again now.
    questClaimPressed_.reset();
    questVisitedFor_.clear();
    return questScreenAsked_;
  }
  // Someone else opened this screen; AnswerQuestPopups closes it.
  if (!questScreenAsked_) return false;
  // Claims, chapter switches and flights hold the screen's lock.
  if (o.lock && o.lock->IsActive()) return true;
  // One press a claim, again only if nothing came of it for a while.
  const auto press = [&](const std::string& what, const std::shared_ptr<platform::ui::Button>& button) {
    // While the last press on the same item is recent, the visit waits for its effect. After five
    // seconds the item is passed over instead, so the search moves on to the next one or to
    // closing.
    if (questClaimPressed_ == what && nowSeconds - questClaimPressedAt_ < kOpenWaitSeconds) return true;
    if (questClaimPressed_ == what) return false;
    questClaimPressed_ = what;
    questClaimPressedAt_ = nowSeconds;
    button->Click();
    return true;
  };
  const auto chapters = o.questScreen->ChaptersView();
  if (event && chapters) {
    // The open quests of the chapter on show, then the other open chapters'.
    for (const auto& [index, item] : chapters->Quests()) {
      const auto quest = event->TryFindQuestByIndex(index);
      if (quest && quest->Status().Value() == qe::RewardStatus::Opened && Live(item->_claimButton.get()) &&
          press(fmt::format("quest {}.{}", index.ChapterIndex, index.QuestIndex), item->_claimButton))
        return true;
    }
    for (const auto& chapter : event->Chapters()) {
      if (!chapter->IsOpened().Value()) continue;
      // Asks whether the chapter holds something to claim. If its quests are already on show, the
      // loop above has dealt with them and switching to it would gain nothing.
      const bool open = std::any_of(chapter->Quests().begin(), chapter->Quests().end(),
                                    [](const auto& quest) { return quest->Status().Value() == qe::RewardStatus::Opened; });
      const auto view = chapters->GetChapterButton(chapter->Key().ChapterIndex);
      const auto tab = view ? view->gameObject().GetComponent<platform::ui::Button>() : nullptr;
      const bool shown = std::any_of(chapters->Quests().begin(), chapters->Quests().end(),
                                     [&](const auto& entry) { return entry.first.ChapterIndex == chapter->Key().ChapterIndex; });
      if (!open || shown || !Live(tab.get())) continue;
      const std::string what = fmt::format("chapter {}", chapter->Key().ChapterIndex);
      // Same rule as in press, except that a tab which did not respond is skipped in favour of the
      // next chapter.
      if (questClaimPressed_ == what && nowSeconds - questClaimPressedAt_ < kOpenWaitSeconds) return true;
      if (questClaimPressed_ == what) continue;
      questClaimPressed_ = what;
      questClaimPressedAt_ = nowSeconds;
      // Only switches the chapter; its quests are claimed by later calls, once they are on show.
      tab->Click();
      return true;
    }
  }
  // Then the track's reached rewards.
  if (const auto progress = o.questScreen->ProgressView(); progress && progress->RewardViews())
    for (const auto& reward : *progress->RewardViews())
      if (reward->Data() && reward->Data()->Status().Value() == qe::RewardStatus::Opened && Live(reward->_claimButton.get()) &&
          press(fmt::format("reward {}", reward->Data()->Key()), reward->_claimButton))
        return true;
  // Nothing left to press: close, and leave what is left for a change.
  if (!Live(o.questScreen->_closeButton.get())) return true;
  // Records what is still claimable at closing, the value that decides above whether another visit
  // is worthwhile. Claims that went through are no longer in it.
  if (event) questVisitedFor_ = Claimable(*event);
  questClosedAt_ = nowSeconds;
  o.questScreen->_closeButton->Click();
  return true;
}

// Describes the claimable items as text, for example "q1.2 r3 " for quest 2 of chapter 1 and
// reward 3. Two equal texts mean nothing changed, and an empty one means there is nothing to open
// the screen for. Chapters that are not open are left out, as their quests cannot be reached.
std::string LiveEventsWatch::Claimable(const qe::IQuestEventData& event) {
  std::string claimable;
  for (const auto& chapter : event.Chapters()) {
    if (!chapter->IsOpened().Value()) continue;
    for (const auto& quest : chapter->Quests())
      if (quest->Status().Value() == qe::RewardStatus::Opened)
        claimable += fmt::format("q{}.{} ", quest->Index().ChapterIndex, quest->Index().QuestIndex);
  }
  for (const auto& reward : event.Rewards())
    if (reward->Status().Value() == qe::RewardStatus::Opened) claimable += fmt::format("r{} ", reward->Key());
  return claimable;
}

}  // namespace client
