/*
 * Sets up the quest events screen for presenter tests, with the real model, display system and
 * page system around a fake network and a recorder for claimed rewards. MakeEvent shapes an event,
 * and the fake network answers a claim by changing that same event's statuses and server points,
 * as a server reply would. The rig then steps frames until the display has caught up, and its
 * readers take results from animators, highlight colours and red dots rather than from the data.
 * The constructor's list does not set the view, event, strategy or container, so they must be in
 * place before the helpers that use them are called.
 */
#include "game/features/quest_events/tests/screen_presenters_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/tests/threshold_reward_status.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/chest_records.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "platform/async/cancellation.h"
#include "platform/engine/main_thread_queue.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/ui/popup_ids.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events::screen_rig {

namespace pa = platform::async;
namespace da = services::dynamic_assets;
namespace engine = platform::engine;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using S = RewardStatus;

// Writes items as type/id, an x and the value, separated by spaces, so that a whole reward list
// can be compared as one string. An item with id 5 and value 2 ends in "/5x2"; an empty list gives
// an empty string.
std::string Text(const Items& items) {
  std::string text;
  for (const ItemValue& item : items)
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(item.Type)) + "/" + std::to_string(item.Id) + "x" +
            std::to_string(item.Value);
  return text;
}

// An exception pointer can be looked into only by throwing it again. It must not be null, and an
// exception that does not derive from std::exception passes through to the caller.
std::string Message(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}


using QuestEventPtr = IQuestEventsNetworkHandler::QuestEventPtr;

// The fake never supplies an event through these two calls. Claims work on questEvent, which has
// to be set before a claim is granted.
pa::Task<QuestEventPtr> FakeNetwork::StartQuestEvent(uint8_t) { return pa::Task<QuestEventPtr>::FromResult(nullptr); }
pa::Task<QuestEventPtr> FakeNetwork::GetLastQuestEvent() { return pa::Task<QuestEventPtr>::FromResult(nullptr); }
pa::Task<Items> FakeNetwork::ClaimQuests(std::vector<Index>) { return pa::Task<Items>::FromResult(Items{}); }
namespace {
// The failure travels inside the returned task instead of being thrown by the call, so the caller
// meets it when it awaits the claim.
pa::Task<Items> Refused() {
  return pa::Task<Items>::FromException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
}
}  // namespace
// Index {2, 1} is recorded as "quest 2.1", and setting failing to that text refuses just this
// quest. The call is recorded before the check, so refused claims appear in calls too, but they
// leave the event unchanged.
pa::Task<Items> FakeNetwork::ClaimQuest(Index index) {
  const std::string call = "quest " + std::to_string(index.ChapterIndex) + "." + std::to_string(index.QuestIndex);
  calls.push_back(call);
  if (call == failing) return Refused();
  if (!hold) {
    Grant(index);
    return pa::Task<Items>::FromResult(Items{});
  }
  // A held claim changes nothing until Release, which lets a test look at the screen while the
  // answer is pending. There is room for one: another held claim would replace both the index and
  // the completion source, so release the first before making the next.
  held = index;
  heldClaim = std::make_shared<pa::TaskCompletionSource<Items>>();
  return heldClaim->Task();
}
pa::Task<Items> FakeNetwork::ClaimRewards(std::vector<int16_t>) { return pa::Task<Items>::FromResult(Items{}); }
// Unlike quest claims, this ignores hold. The reward is marked claimed before the task is
// returned, and the items handed back are whatever the test put in grant. The id must exist in
// questEvent, since the found reward is used without a check.
pa::Task<Items> FakeNetwork::ClaimReward(int16_t rewardId) {
  const std::string call = "reward " + std::to_string(rewardId);
  calls.push_back(call);
  if (call == failing) return Refused();
  questEvent->FindReward(rewardId)->SetStatus(S::Claimed);
  return pa::Task<Items>::FromResult(grant);
}
#if ORV_DEVELOPER_TOOLS
pa::Task<void> FakeNetwork::CheatCompleteQuest(uint8_t, uint8_t) { return pa::Task<void>::CompletedTask(); }
pa::Task<void> FakeNetwork::CheatForceCompleteQuestEvent() { return pa::Task<void>::CompletedTask(); }
#endif

// Needs a claim that is being held. The event is updated first, so code waiting on the task
// already sees the quest as claimed. The source is taken out of heldClaim before it is completed,
// so a new claim held by a continuation is not wiped out afterwards.
void FakeNetwork::Release() {
  Grant(*held);
  std::exchange(heldClaim, nullptr)->TrySetResult(Items{});
}

// Adds to the server points alone: with 20 server points, a quest worth 10 brings them to 30.
// Carrying that total over to what the player sees is left to the code under test.
void FakeNetwork::Grant(Index index) {
  const QuestDataPtr quest = questEvent->FindQuestByIndex(index);
  quest->SetStatus(S::Claimed);
  questEvent->SetServerPoints(questEvent->ServerPoints().Value() + quest->PointsReward());
}

// Keeps the rewards as text, together with the chest source and where the flow came from. Input
// that is not a chest flow fails the cast and is recorded as -1. The input itself must not be
// null. The task completes at once, so the caller is not kept waiting for a reward flow.
pa::Task<void> RecordingClaims::Show(player_state::RewardList rewards, player_state::FlowInput inputData) {
  const auto* chest = dynamic_cast<const player_state::ChestFlowInputData*>(inputData.get());
  shows.push_back({Text(rewards), chest ? static_cast<int>(chest->ChestSource) : -1, inputData->From});
  return pa::Task<void>::CompletedTask();
}

namespace {

class NoCachedEvent final : public INewQuestEventPersistenceModel {
 public:
  // Returning false means that no event is waiting; the output argument is left untouched.
  bool TryDequeueCachedNewEvent(uint8_t&) override { return false; }
  void CacheNewEvent(uint8_t) override {}
  void ClearCachedEvent() override {}
};

// Nothing seen before: the display quests start as the live ones.
class MemorySaver final : public IQuestEventLocalDataSaver {
 public:
  pa::Task<std::optional<QuestEventCache>> LoadFromCacheAsync() override {
    return pa::Task<std::optional<QuestEventCache>>::FromResult(stored);
  }
  pa::Task<void> SaveToCacheAsync(QuestEventCache cache) override {
    stored = std::move(cache);
    return pa::Task<void>::CompletedTask();
  }
  pa::Task<void> ClearCacheAsync() override {
    stored.reset();
    return pa::Task<void>::CompletedTask();
  }
  // Empty until the first save and again after a clear. Loading hands out a copy, so the same
  // cache can be loaded repeatedly.
  std::optional<QuestEventCache> stored;
};

class MasterDuels final : public IMainDuelTypeProvider {
 public:
  DuelType MainDuelType() const override { return DuelType::Master; }
};

}  // namespace

const ItemValue Boosters{ItemType::Boosters, 1, 2};
const ItemValue Chest{ItemType::Chests, 3, 1};
const ItemValue Cards{ItemType::Card, 5, 2};

// Builds three chapters of two quests and three rewards. Chapters count from 1 and quests from 0,
// so the second quest of chapter 2 has index {2, 1} and key 21.
std::shared_ptr<QuestEventData> MakeEvent(const EventShape& shape) {
  // Points needed by chapters 1, 2 and 3, hence the chapter - 1 when reading it. With 10 points
  // the first two chapters meet their requirement and the third does not.
  const int32_t required[] = {0, 10, 100};
  std::vector<QuestEventChapterDataPtr> chapters;
  for (uint8_t chapter = 1; chapter <= 3; ++chapter) {
    std::vector<QuestDataPtr> quests;
    for (uint8_t quest = 0; quest < 2; ++quest) {
      const Index index{chapter, quest};
      // A quest the shape does not mention stays Closed. The search does not stop at a match, so
      // if an index is given twice the later entry wins.
      S status = S::Closed;
      for (const auto& [given, givenStatus] : shape.quests)
        if (given == index) status = givenStatus;
      // Progress follows from the status: a Closed quest stands at 4 of 10, and any other status
      // at the full 10.
      quests.push_back(std::make_shared<QuestData>(static_cast<int16_t>(chapter * 10 + quest), index,
                                                   QuestConditionType::CatchXFishInPVE, "Catch [X] fish", 10, status,
                                                   status == S::Closed ? 4.0f : 10.0f, 10, 0));
    }
    chapters.push_back(std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, chapter}, chapter == 3 && shape.thirdHidesRequirements,
                                                               required[chapter - 1], std::move(quests),
                                                               shape.points >= required[chapter - 1]));
  }
  // Status comes from the points alone: at 60 points rewards 1 and 2 are Opened and reward 3,
  // which needs 150, is Closed. A Claimed reward does not come from here; claiming it through the
  // fake network sets that.
  auto reward = [&shape](int16_t key, int32_t points, ItemValue item, bool chest) {
    const S status = shape.points >= points ? S::Opened : S::Closed;
    return std::make_shared<QuestEventRewardData>(key, uint8_t{1}, key == 3, points, Items{item}, status, false, false, chest);
  };
  std::vector<QuestEventRewardDataPtr> rewards{reward(1, 30, Boosters, false), reward(2, 60, Chest, true),
                                               reward(3, 150, Boosters, false)};
  QuestEventResourceIds resources;
  resources.BackgroundMaterialId = "Materials/Cards/Common";
  // Server points equal the shown points unless the shape gives its own value, which is how a test
  // starts with a difference still to be displayed. The event lasts one day, and the rig's clock
  // at noon on 1 June falls inside it.
  return std::make_shared<QuestEventData>(1, "Spring", resources, shape.points, shape.serverPoints.value_or(shape.points),
                                          false, platform::DateTime(2026, 6, 1, 0, 0, 0), platform::DateTime(2026, 6, 2, 0, 0, 0),
                                          std::move(rewards), std::move(chapters));
}

// The clock and preferences are replaced by fakes through scoped objects, so the test depends on
// neither the real time nor stored settings. The model and display system share systemData, while
// the display system and entry system share entryData; giving one of them its own copy would cut
// the link between them. Null arguments stand for services the rig does not provide, so a test
// whose path reaches one must first supply a double here.
Rig::Rig(engine::FrameDriver& frames)
    : engine(frames),
      clock(std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 6, 1, 12, 0, 0))),
      scopedClock(clock),
      scopedPreferences(std::make_shared<platform::storage::MemoryPreferences>()),
      systemData(std::make_shared<QuestEventsSystemData>()),
      displayData(std::make_shared<QuestEventDisplayData>()),
      entryData(std::make_shared<ui::QuestEventsViewEntryData>()),
      entrySystem(std::make_shared<ui::QuestEventsViewEntrySystem>(entryData)),
      displaySystem(std::make_shared<QuestEventDisplaySystem>(systemData, displayData, std::make_shared<MemorySaver>(), entryData)),
      network(std::make_shared<FakeNetwork>()),
      model(std::make_shared<QuestEventsModel>(systemData, network, nullptr, nullptr, nullptr, nullptr,
                                               std::make_shared<testing::ThresholdRewardStatus>(), nullptr, nullptr,
                                               std::make_shared<NoCachedEvent>(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr)),
      claims(std::make_shared<RecordingClaims>()),
      layer(std::make_shared<ui::ScreenDataLayer>()),
      screensModel(std::make_shared<ui::ScreensModel>(layer)),
      pageSystem(std::make_shared<QuestEventsPageSystem>(
          layer, nullptr, entrySystem,
          std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(std::make_shared<ui::QuestEventsRewardsViewEntryData>()),
          screensModel, nullptr, nullptr, nullptr, std::make_shared<MasterDuels>(), nullptr, nullptr, nullptr, nullptr, nullptr)),
      lockObject(engine::GameObject::Create("InputLock")),
      inputLock(lockObject->AddComponent<ui::InputLockController>()),
      coroutines(std::make_shared<Quellbay::Utils::CoroutineManager>()),
      haptics(std::make_shared<services::app_services::testing::RecordingVibrationSystem>()),
      localisation(std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr)),
      achievements(std::make_shared<services::collection_rewards::testing::MarkerSets>()),
      dots(std::make_shared<ui::testing::KeepingRedDotService>()),
      deltas(std::make_shared<ui::RedDotDeltasSettings>()),
      installers(engine::GameObject::Create("Installers")),
      pool(engine::GameObject::Create("Pool")) {}

// The container may never have been set, hence the check. Its objects are disposed in two passes,
// Dispose before LateDispose, and only then the display system and the model.
Rig::~Rig() {
  if (container) {
    container->Disposables().Dispose();
    container->Disposables().LateDispose();
  }
  displaySystem->Dispose();
  model->Dispose();
}


// The entry state is enabled before the view is shown, so code that reads the state while the view
// opens finds it already on.
void Rig::Show() {
  entrySystem->Show();
  view->Show();
}
// Hides both, then steps up to 120 times until the view's object is inactive. The 30 further
// frames let work that follows the close run out. A failed ASSERT leaves only this method, so the
// calling test carries on unless it checks for the failure.
void Rig::Close() {
  entrySystem->Hide();
  view->Hide();
  ASSERT_TRUE(engine.StepUntil([this] { return !view->gameObject().activeSelf(); }, 120));
  engine.Step(30);
}
// Waits until the display system holds no lock operations, for at most 600 steps. The condition is
// also true before an operation has begun, so make the change first and settle afterwards.
void Rig::Settle() { ASSERT_TRUE(engine.StepUntil([this] { return displayData->LockOperations.empty(); }, 600)); }
QuestEventsChaptersView& Rig::ChaptersView() { return *view->ChaptersView(); }
QuestEventsProgressView& Rig::ProgressView() { return *view->ProgressView(); }
// The active bar is looked up on each call, so call this again after a change rather than keeping
// the reference.
QuestEventsProgressBarContainer& Rig::Bar() { return ProgressView()._progressBar.ActiveBar(); }
// Positions count from 0, and one that does not exist throws instead of returning null.
std::shared_ptr<QuestEventsChapterButtonView> Rig::Tab(std::size_t position) { return ChaptersView().ChapterButtons().at(position); }
// The animator must sit on the same game object as the part; the result is used without a null
// check.
const platform::ui::Animator& Rig::AnimatorOf(const engine::Component& part) {
  return *part.gameObject().GetComponent<platform::ui::Animator>();
}
// Reads the integer each tab's animator was given, that is, the status on screen. This can differ
// from the event's data while a change is still waiting to be displayed.
std::vector<ChapterStatus> Rig::TabStatuses() {
  std::vector<ChapterStatus> statuses;
  for (std::size_t i = 0; i < questEvent->Chapters().size(); ++i)
    statuses.push_back(static_cast<ChapterStatus>(AnimatorOf(*Tab(i)).GetInteger(QuestEventsChapterButtonView::StatusKey)));
  return statuses;
}
bool Rig::UnlockAllowed(std::size_t position) { return AnimatorOf(*Tab(position)).GetBool(QuestEventsChapterButtonView::AllowUnlockKey); }
// Clicks the button component itself, so the handler wired to it runs just as it would for a
// player's tap.
void Rig::ClickTab(std::size_t position) { Tab(position)->GetComponent<platform::ui::Button>()->Click(); }
// Sorted by chapter and then by quest, so that {1, 1} comes before {2, 0} and a test can compare
// the list without relying on the order in which the view stores its items.
std::vector<Index> Rig::Listed() {
  std::vector<Index> listed;
  for (const auto& [index, item] : ChaptersView().Quests()) listed.push_back(index);
  std::sort(listed.begin(), listed.end(), [](Index a, Index b) {
    return a.ChapterIndex != b.ChapterIndex ? a.ChapterIndex < b.ChapterIndex : a.QuestIndex < b.QuestIndex;
  });
  return listed;
}
// Throws if the quest is not currently listed, so check Listed first when its presence is in
// question.
std::shared_ptr<QuestEventsQuestView> Rig::Item(Index index) { return ChaptersView().Quests().at(index); }
S Rig::ItemStatus(Index index) { return static_cast<S>(AnimatorOf(*Item(index)).GetInteger(QuestEventsQuestView::StatusKey)); }
// Searches by the reward's key, not its position, and returns null when no view shows that key.
// Events from MakeEvent have keys 1 to 3.
std::shared_ptr<QuestEventsRewardView> Rig::RewardView(int16_t key) {
  for (const auto& reward : *ProgressView().RewardViews())
    if (reward->Data()->Key() == key) return reward;
  return nullptr;
}
// The highlight's strength is the alpha of its colour, which makes a fade measurable from frame to
// frame.
float Rig::BarHighlight() { return Bar()._progressBarHighlight->color().a; }
float Rig::TipHighlight() { return Bar()._tipHighlight->color().a; }
// Returns the positions of tabs whose dot is visible. A chapter with no dot registered is left out
// just like one whose dot is hidden. The lookup uses the chapter objects of questEvent, so the
// strategy must have been set up with that same event.
std::vector<std::size_t> Rig::DottedTabs() {
  std::vector<std::size_t> dotted;
  const auto& chapterList = questEvent->Chapters();
  for (std::size_t i = 0; i < chapterList.size(); ++i) {
    const auto found = strategy->RedDots().find(chapterList[i]);
    if (found != strategy->RedDots().end() && ui::testing::Visible(*found->second)) dotted.push_back(i);
  }
  return dotted;
}
// This is the requested state, not the view's: after a hide it is already false while the view may
// still be animating out.
bool Rig::Enabled() const { return entryData->State().Value().Enabled; }
ui::Destination Rig::Destination() const { return entryData->State().Value().RequestedDestination; }

}  // namespace game::features::quest_events::screen_rig
