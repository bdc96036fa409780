// The end-of-event claim popup's presenter over the real model and system
// data, with the server calls, the popup and the claim flows recorded: what
// claim-all asks of the server and in which order, what it presents from
// where, and how it ends when a step fails or there is no event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/tests/threshold_reward_status.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/presenters/quest_event_claim_presenter.h"
#include "game/features/quest_events/presenters/quest_event_claim_view_installer.h"
#include "game/features/quest_events/views/quest_event_claim_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/networking/api_protocol.h"
#include "game/networking/game_session.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/services/app_services/push_messaging.h"
#include "game/ui/screens_model.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "platform/di/di_container.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/error_sink.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using platform::async::Task;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using Items = std::vector<ItemValue>;

// Writes each item as type/id x value, separated by spaces, so that Cards ends in "/5x2". Item
// lists can then be compared as strings, and the order of items counts.
std::string Text(const Items& items) {
  std::string text;
  for (const ItemValue& item : items)
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(item.Type)) + "/" + std::to_string(item.Id) + "x" +
            std::to_string(item.Value);
  return text;
}

// Records every call; the quest claim raises the event's server points as
// the server's delta would, and one named call can fail.
class FakeNetwork final : public IQuestEventsNetworkHandler {
 public:
  Task<QuestEventPtr> StartQuestEvent(uint8_t eventId) override {
    calls.push_back("start " + std::to_string(eventId));
    return Task<QuestEventPtr>::FromResult(nullptr);
  }
  // Not entered in `calls`, and neither is ClaimQuest, so a test that compares the whole list does
  // not see these two.
  Task<QuestEventPtr> GetLastQuestEvent() override { return Task<QuestEventPtr>::FromResult(nullptr); }
  // Builds text such as "quests 1.0 1.1", chapter before quest. The callback runs before the
  // answer is made, so by the time the presenter gets the result the event already has its new
  // points, and rewards they unlock can go into the next claim.
  Task<Items> ClaimQuests(std::vector<Index> quests) override {
    std::string call = "quests";
    for (const Index& quest : quests) call += " " + std::to_string(quest.ChapterIndex) + "." + std::to_string(quest.QuestIndex);
    if (onQuestsClaimed) onQuestsClaimed();
    return Answer(call, {});
  }
  Task<Items> ClaimQuest(Index) override { return Task<Items>::FromResult(Items{}); }
  // Keeps the order of the ids it is given, so "rewards 1 2 4" also pins the order in which the
  // presenter collects them.
  Task<Items> ClaimRewards(std::vector<int16_t> rewardIds) override {
    std::string call = "rewards";
    for (int16_t id : rewardIds) call += " " + std::to_string(id);
    return Answer(call, batchGrant);
  }
  Task<Items> ClaimReward(int16_t rewardId) override { return Answer("reward " + std::to_string(rewardId), chestGrant); }
#if ORV_DEVELOPER_TOOLS
  Task<void> CheatCompleteQuest(uint8_t, uint8_t) override { return Task<void>::CompletedTask(); }
  Task<void> CheatForceCompleteQuestEvent() override { return Task<void>::CompletedTask(); }
#endif

  std::vector<std::string> calls;
  std::function<void()> onQuestsClaimed;
  // Compared with the whole text of a call, arguments included. "reward 3" therefore fails the
  // chest claim alone and not the batch "rewards 1 2 4".
  std::string failing;
  Items batchGrant;
  Items chestGrant;

 private:
  // Records the call before deciding whether it fails, so a refused call is still the last entry
  // of the list. The failure is carried in the task, as a network error would be, and not thrown
  // at the caller.
  Task<Items> Answer(const std::string& call, Items items) {
    calls.push_back(call);
    if (call == failing) return Task<Items>::FromException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
    return Task<Items>::FromResult(std::move(items));
  }
};

class NoCachedEvent final : public INewQuestEventPersistenceModel {
 public:
  // Says that no new event is waiting, which keeps the model from starting one on its own in these
  // tests.
  bool TryDequeueCachedNewEvent(uint8_t& eventId) override {
    eventId = 0;
    return false;
  }
  void CacheNewEvent(uint8_t) override {}
  void ClearCachedEvent() override {}
};

// Chooses its rewards as the real popup with `slots` slots does; each slot's
// rectangle is its own object.
class FakeClaimView final : public IQuestEventClaimView {
 public:
  // The layout is the production one, used here just for choosing rewards. The fake makes its own
  // rectangles, one per slot, so a test can tell by pointer which slot a reward was presented
  // from.
  explicit FakeClaimView(std::size_t slots) : _layout(BuildQuestEventClaimLayout(nullptr, slots)) {
    for (std::size_t i = 0; i < slots; ++i) {
      _objects.push_back(platform::engine::GameObject::Create("Slot" + std::to_string(i)));
      rects.push_back(_objects.back()->AddComponent<platform::engine::RectTransform>());
    }
  }
  platform::Event<>& ClaimAllClicked() override { return clicked; }
  std::shared_ptr<const ShownRewardsMap> ShownRewards() const override { return shown; }
  // Needs a non-null event. Points are counted with the open quests included, so a reward that is
  // reachable only after claiming them can already be shown. The chosen rewards are paired with
  // the rectangles by position, which relies on the layout choosing no more than there are slots.
  void SetData(QuestEventDataPtr activeQuestEvent) override {
    auto map = std::make_shared<ShownRewardsMap>();
    const auto chosen = _layout->GetRewardsToShow(activeQuestEvent->Rewards(), activeQuestEvent->PointsWithOpenQuests());
    for (std::size_t i = 0; i < chosen.size(); ++i) map->emplace_back(chosen[i], rects[i]);
    // Puts a new map in place instead of editing the old one, so a caller still holding the
    // earlier pointer keeps an unchanged list.
    shown = map;
  }
  // Keeps the history and not just the last state, so a test can also see that the indicator was
  // not switched off in between.
  void ShowLoading(bool show) override { loading.push_back(show); }
  Task<> SetBackgroundAsync(std::string matId) override {
    calls.push_back("background " + matId);
    return Task<>::CompletedTask();
  }
  Task<> SetIconAsync(std::string spriteId) override {
    calls.push_back("icon " + spriteId);
    return Task<>::CompletedTask();
  }

  platform::Event<> clicked;
  // Null until SetData has run, which is how a test sees that the popup was never filled.
  std::shared_ptr<const ShownRewardsMap> shown;
  std::vector<bool> loading;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<platform::engine::RectTransform>> rects;

 private:
  std::shared_ptr<QuestEventClaimView> _layout;
  // Keeps the slot objects alive for as long as the view, since the rectangles are components of
  // them.
  std::vector<std::shared_ptr<platform::engine::GameObject>> _objects;
};

struct Shown {
  std::string items;
  bool chest;
  // Holds -1 when the flow was not a chest flow, as there is no source to record then.
  int chestSource;
  std::shared_ptr<platform::engine::RectTransform> from;
};

class RecordingClaims final : public player_state::IRewardsClaimSystem {
 public:
  Task<void> Show(player_state::RewardList rewards, player_state::FlowInput inputData) override {
    // The type of the input decides which flow is played, so the cast is what separates a chest
    // opening from a plain reward. The input itself must not be null, because From is read from it
    // in either case.
    const auto* chest = dynamic_cast<const player_state::ChestFlowInputData*>(inputData.get());
    shows.push_back({Text(rewards), chest != nullptr, chest ? static_cast<int>(chest->ChestSource) : -1, inputData->From});
    return Task<void>::CompletedTask();
  }
  std::vector<Shown> shows;
};

// Writes taking and releasing into one list as "+n" and "-n", where n is the operation's number.
// Their order can be checked, which two separate counters would not allow.
class RecordingLocks final : public IQuestEventsAsyncLocks {
 public:
  void AddAsyncLockOperation(QuestEventsAsyncLockOperation operation) override {
    calls.push_back("+" + std::to_string(static_cast<int>(operation)));
  }
  void RemoveAsyncLockOperation(QuestEventsAsyncLockOperation operation) override {
    calls.push_back("-" + std::to_string(static_cast<int>(operation)));
  }
  std::vector<std::string> calls;
};

const ItemValue Cards{ItemType::Card, 5, 2};
// The item id, 2 here and 3 for ChestB, is what tells the chests apart. It is not the reward key:
// ChestC belongs to reward 2 and ChestB to reward 3 by coincidence of numbering.
const ItemValue ChestC{ItemType::Chests, 2, 1};
const ItemValue ChestB{ItemType::Chests, 3, 1};
const ItemValue Coins{ItemType::Currency, 1, 50};

// The last reward, D, is the event's final one.
QuestEventRewardDataPtr Reward(int16_t key, int32_t required, Items items, RewardStatus status, bool chest) {
  return std::make_shared<QuestEventRewardData>(key, 1, key == 4, required, std::move(items), status, false, false, chest);
}

// In event order A (cards, 10), C (chest, 20), B (chest, 30), all reached
// with 30 points, and D (coins, 50), which quests 1.0 and 1.1 (10 points
// each) reach once claimed.
struct Rig {
  // With openQuests the event has 30 points and two opened quests worth 10 each, so D at 50 is
  // closed but reachable. Without it the quests are already claimed, and D is lowered to 30 and
  // opened, so the same four rewards are claimable with no quest claim before them.
  explicit Rig(bool openQuests = true, std::size_t slots = 2) : view(std::make_shared<FakeClaimView>(slots)) {
    std::vector<QuestDataPtr> quests;
    for (uint8_t quest = 0; quest < 2; ++quest)
      quests.push_back(std::make_shared<QuestData>(static_cast<int16_t>(10 + quest), ChapterIndexQuestIndex{1, quest},
                                                   QuestConditionType::CatchXFishInPVE, "quest", 10,
                                                   openQuests ? RewardStatus::Opened : RewardStatus::Claimed, 5.0f, 5, 0));
    std::vector<QuestEventChapterDataPtr> chapters{
        std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, 1}, false, 0, std::move(quests), true)};
    const RewardStatus dStatus = openQuests ? RewardStatus::Closed : RewardStatus::Opened;
    rewards = {Reward(1, 10, {Cards}, RewardStatus::Opened, false), Reward(2, 20, {ChestC}, RewardStatus::Opened, true),
               Reward(3, 30, {ChestB}, RewardStatus::Opened, true), Reward(4, openQuests ? 50 : 30, {Coins}, dStatus, false)};
    QuestEventResourceIds resources;
    resources.PopupMaterialId = "popup-mat";
    resources.ExtraIconSpriteId = "extra-icon";
    questEvent = std::make_shared<QuestEventData>(1, "Event", resources, 30, 30, false, DateTime(2026, 6, 1, 0, 0, 0),
                                                  DateTime(2026, 6, 2, 0, 0, 0), rewards, std::move(chapters));
    // 30 points plus two quests of 10 make 50, just what D requires. Without this step D would
    // stay out of reach after the quest claim.
    network->onQuestsClaimed = [this] { questEvent->SetServerPoints(50); };
    // The collaborators given as null are ones these scenarios do not reach. A test that drives
    // more of the model has to supply them first.
    model = std::make_shared<QuestEventsModel>(systemData, network, nullptr, nullptr, nullptr, nullptr,
                                               std::make_shared<testing::ThresholdRewardStatus>(), nullptr, nullptr,
                                               std::make_shared<NoCachedEvent>(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr);
    // Collects errors from tasks that nobody awaits. The lambda captures this rig, so the
    // destructor must take the sink away.
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled.push_back(error); });
  }
  // The presenter goes first because it works on the model. It may be null, since the installer
  // test never calls Build. The sink is cleared last, so errors raised while disposing are still
  // collected.
  ~Rig() {
    if (presenter) presenter->Dispose();
    model->Dispose();
    platform::async::SetErrorSink({});
  }
  // The event is set before the presenter is made, so the presenter finds it there from the start.
  // Passing false leaves the system data without an event.
  void Build(bool withEvent = true) {
    if (withEvent) systemData->SetActiveQuest(questEvent);
    presenter = std::make_shared<QuestEventClaimPresenter>(model, systemData, view, entrySystem, entryData, claims, locks);
  }
  // One frame has to pass after Show before the popup has been filled, so tests look at the view
  // after this call.
  void Open() {
    entrySystem->Show();
    engine.Step(1);
  }
  // Clicks the button as a player would, then runs two frames so that the chain of claims, which
  // the fakes answer at once, can finish along with the closing of the popup.
  void ClaimAll() {
    view->clicked.Invoke();
    engine.Step(2);
  }
  bool Enabled() const { return entryData->State().Value().Enabled; }

  // Gathers what is reported as a crash, separately from `unhandled`. An error in the flow is
  // expected in both places, once in each.
  platform::sdk::ScopedCrashReporter reports;
  platform::engine::FrameDriver engine;
  std::shared_ptr<QuestEventsSystemData> systemData = std::make_shared<QuestEventsSystemData>();
  std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
  std::shared_ptr<FakeClaimView> view;
  std::shared_ptr<ui::QuestEventsRewardsViewEntryData> entryData = std::make_shared<ui::QuestEventsRewardsViewEntryData>();
  // Built from entryData, which must stay declared above it. Closing through the system is visible
  // in the data that Enabled reads.
  std::shared_ptr<ui::QuestEventsRewardsViewEntrySystem> entrySystem = std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(entryData);
  std::shared_ptr<RecordingClaims> claims = std::make_shared<RecordingClaims>();
  std::shared_ptr<RecordingLocks> locks = std::make_shared<RecordingLocks>();
  std::vector<QuestEventRewardDataPtr> rewards;
  std::shared_ptr<QuestEventData> questEvent;
  std::shared_ptr<QuestEventsModel> model;
  std::shared_ptr<QuestEventClaimPresenter> presenter;
  std::vector<std::exception_ptr> unhandled;
};

// With two slots the view shows B and D, leaving A and C out. D is shown although it is still
// closed, because 30 points plus 20 from the open quests reach its 50.
TEST(QuestEventClaimPresenterTest, ClaimAllClaimsQuestsThenUnshownRewardsThenEachShownChestAndPresentsTheSlotsInOrder) {
  Rig t;
  t.Build();
  t.Open();
  ASSERT_TRUE(t.view->shown);
  ASSERT_EQ(t.view->shown->size(), 2u);
  EXPECT_EQ((*t.view->shown)[0].first, t.rewards[2]);  // B
  EXPECT_EQ((*t.view->shown)[1].first, t.rewards[3]);  // D

  // The batch grants something else for D: D is still shown from its own items.
  t.network->batchGrant = {{ItemType::Currency, 9, 999}};
  // The chest grant differs from the reward's own item list, so the check below can tell that a
  // shown chest is presented with what the server granted.
  t.network->chestGrant = {ChestB, Cards};
  t.ClaimAll();

  // The batch holds the unshown A and C and also the shown D, which is no chest and whose content
  // is known beforehand. B is claimed by itself, because its grant has to be matched to its slot.
  // The quests come first, or D would not be open yet.
  EXPECT_EQ(t.network->calls, (std::vector<std::string>{"quests 1.0 1.1", "rewards 1 2 4", "reward 3"}));
  ASSERT_EQ(t.claims->shows.size(), 2u);
  EXPECT_EQ(t.claims->shows[0].items, Text({ChestB, Cards}));
  EXPECT_TRUE(t.claims->shows[0].chest);
  EXPECT_EQ(t.claims->shows[0].chestSource, static_cast<int>(player_state::ChestSource::QuestEventsRewardChest));
  // Compares pointers: B sits in the first slot and must be presented from that slot's rectangle,
  // and D from the second.
  EXPECT_EQ(t.claims->shows[0].from, t.view->rects[0]);
  EXPECT_EQ(t.claims->shows[1].items, Text({Coins}));
  EXPECT_FALSE(t.claims->shows[1].chest);
  EXPECT_EQ(t.claims->shows[1].from, t.view->rects[1]);
  // Loading is switched on once and not off again on success, since the popup closes at the end.
  EXPECT_EQ(t.view->loading, std::vector<bool>{true});
  EXPECT_FALSE(t.Enabled());
  EXPECT_TRUE(t.presenter->ClaimAllTask().IsCompletedSuccessfully());
  EXPECT_TRUE(t.reports->Exceptions().empty());
  EXPECT_TRUE(t.unhandled.empty());
}

// An empty list of quests must not lead to a server call. The rewards are then claimed in the same
// order as before.
TEST(QuestEventClaimPresenterTest, WithoutOpenQuestsNoQuestClaimIsSent) {
  Rig t(false);
  t.Build();
  t.Open();
  t.network->chestGrant = {ChestB};
  t.ClaimAll();
  EXPECT_EQ(t.network->calls, (std::vector<std::string>{"rewards 1 2 4", "reward 3"}));
  EXPECT_FALSE(t.Enabled());
}

TEST(QuestEventClaimPresenterTest, AShownChestGrantingANonChestFirstIsShownWithItsOwnChestInFront) {
  Rig t;
  t.Build();
  t.Open();
  // The grant starts with cards, so the chest flow would have no chest to open. The reward's own
  // ChestB is put in front and the granted items follow in their order; in the first test the
  // grant starts with a chest and nothing is added.
  t.network->chestGrant = {Cards, Coins};
  t.ClaimAll();
  ASSERT_FALSE(t.claims->shows.empty());
  EXPECT_EQ(t.claims->shows[0].items, Text({ChestB, Cards, Coins}));
}

// Each case refuses one of the three server calls. The list of calls ends with the refused one,
// which shows that no later step was tried.
TEST(QuestEventClaimPresenterTest, AFailingStepSkipsTheRestClosesThePopupAndIsReportedOnce) {
  struct Case {
    std::string failing;
    std::vector<std::string> calls;
    std::size_t shows;
  };
  // No case presents anything, not even the last, where the batch with D has gone through already.
  // Presentation starts only after all claims have succeeded.
  const std::vector<Case> cases{
      {"quests 1.0 1.1", {"quests 1.0 1.1"}, 0},
      {"rewards 1 2 4", {"quests 1.0 1.1", "rewards 1 2 4"}, 0},
      {"reward 3", {"quests 1.0 1.1", "rewards 1 2 4", "reward 3"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    // A new rig for every case, because calls, reports and the closed popup would carry over to
    // the next.
    Rig t;
    t.Build();
    t.Open();
    t.network->chestGrant = {ChestB};
    t.network->failing = c.failing;
    t.ClaimAll();
    EXPECT_EQ(t.network->calls, c.calls);
    EXPECT_EQ(t.claims->shows.size(), c.shows);
    EXPECT_FALSE(t.Enabled());
    // One crash report and one error in the sink: the failure is reported and then passed on, not
    // swallowed and not reported twice.
    EXPECT_EQ(t.reports->Exceptions().size(), 1u);
    EXPECT_EQ(t.unhandled.size(), 1u);
    // Every lock taken was let go.
    EXPECT_EQ(t.locks->calls.back(), "-" + std::to_string(static_cast<int>(QuestEventsAsyncLockOperation::ClaimAll)));
  }
}

// Opening the popup without an event is treated as an error, unlike a click on claim-all when the
// event has gone, which ends quietly.
TEST(QuestEventClaimPresenterTest, FillingWithoutAnEventReportsAndClosesThePopupAgain) {
  Rig t;
  t.Build(false);
  t.Open();
  EXPECT_FALSE(t.Enabled());
  EXPECT_FALSE(t.view->shown);
  ASSERT_EQ(t.reports->Exceptions().size(), 1u);
  ASSERT_EQ(t.unhandled.size(), 1u);
  try {
    // The sink hands over an exception_ptr, which has to be thrown again before its message can be
    // read.
    std::rethrow_exception(t.unhandled[0]);
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "No active quest event");
  }
}

TEST(QuestEventClaimPresenterTest, ClaimAllWithoutAnEventClosesThePopupAndClaimsNothing) {
  Rig t;
  t.Build();
  t.Open();
  // The event disappears between opening and clicking, as when it ends while the popup is up. The
  // presenter must look it up at the click and not use the one it was filled with.
  t.systemData->SetActiveQuest(nullptr);
  t.ClaimAll();
  EXPECT_TRUE(t.network->calls.empty());
  EXPECT_FALSE(t.Enabled());
  // The popup closes without a report, because an event that is over is an ordinary outcome here.
  EXPECT_TRUE(t.reports->Exceptions().empty());
}

// The popup is not opened: building the presenter and running one frame is enough to load the
// pictures, so they do not wait for Show.
TEST(QuestEventClaimPresenterTest, ThePicturesFollowTheActiveEventUnderTheEventChangedLock) {
  Rig t;
  t.Build();
  t.engine.Step(1);
  EXPECT_EQ(t.view->calls, (std::vector<std::string>{"background popup-mat", "icon extra-icon"}));
  const std::string op = std::to_string(static_cast<int>(QuestEventsAsyncLockOperation::EventChanged));
  // Exactly one pair, released after both pictures were set. A missing release would leave the
  // operation locked.
  EXPECT_EQ(t.locks->calls, (std::vector<std::string>{"+" + op, "-" + op}));
}

TEST(QuestEventClaimPresenterTest, TheInstallerMakesThePresenterOverThePopupItServesForItsId) {
  Rig t;
  // The rig supplies the shared objects but Build is not called, so the presenter here is the one
  // the container makes.
  auto container = std::make_shared<platform::di::DiContainer>();
  container->Bind<QuestEventsModel>().FromInstance(t.model);
  container->Bind<IQuestEventsSystemData>().FromInstance(std::static_pointer_cast<IQuestEventsSystemData>(t.systemData));
  container->Bind<ui::QuestEventsRewardsViewEntryData>().FromInstance(t.entryData);
  container->Bind<ui::QuestEventsRewardsViewEntrySystem>().FromInstance(t.entrySystem);
  container->Bind<player_state::IRewardsClaimSystem>().FromInstance(t.claims);
  container->Bind<IQuestEventsAsyncLocks>().FromInstance(t.locks);
  // The asset providers are real ones without a source behind them, which is enough because no
  // event is active and no picture is requested.
  container->Bind<services::dynamic_assets::DirectMaterialProvider>().FromInstance(
      std::make_shared<services::dynamic_assets::DirectMaterialProvider>(nullptr));
  container->Bind<services::dynamic_assets::QuestEventsSpriteProvider>().FromInstance(
      std::make_shared<services::dynamic_assets::QuestEventsSpriteProvider>(nullptr));
  container->Bind<networking::GameSessionData>().AsSingle();
  auto pool = platform::engine::GameObject::Create("Pool");
  // Bound under the id "Pool", so a request for a Transform without that id does not get it.
  container->Bind<platform::engine::Transform>().WithId("Pool").FromInstance(platform::engine::SharedOf(pool->transform()));
  auto holder = platform::engine::GameObject::Create("Installers");
  auto installer = holder->AddComponent<QuestEventClaimViewInstaller>();
  // The view must be assigned before InstallInto, which binds it. Zero slots are enough, as
  // nothing is filled.
  installer->_questEventClaimView = BuildQuestEventClaimLayout(nullptr, 0);
  installer->InstallInto(*container);
  // Makes the objects the installer registered to exist from the start. It comes after all
  // bindings, which those objects need.
  container->ResolveRoots();

  EXPECT_TRUE(container->Resolve<QuestEventClaimPresenter>());
  // The interface must lead to the very view the installer holds, not to a second one. The popup
  // provider below is held to the same.
  EXPECT_EQ(container->Resolve<IQuestEventClaimView>(),
            std::static_pointer_cast<IQuestEventClaimView>(installer->_questEventClaimView));
  const auto providers = container->ResolveAll<ui::IPopupProvider>();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers[0]->PopupId(), static_cast<int>(ui::QuellbayPopups::QuestEventsRewards));
  EXPECT_EQ(std::dynamic_pointer_cast<QuestEventClaimView>(providers[0]->Provide()), installer->_questEventClaimView);
  // Both disposal passes run before the rig is destroyed, so the container's presenter lets go
  // while the model it uses is still there.
  container->Disposables().Dispose();
  container->Disposables().LateDispose();
}

}  // namespace
}  // namespace game::features::quest_events
