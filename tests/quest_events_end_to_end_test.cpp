// A quest event against the local server on the shipped balance data: the
// fresh player's forced start of event 1 once the game is entered, a quest
// completed and claimed, the event's end with a reached point reward still
// to pay (which keeps the event and makes event 2 wait), then the reward
// claimed and event 2 started from the waiting id.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/app_services/testing/raising_push_messaging.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/time_formatter.h"
#include "libs/storage_builder/store_builder.h"
#include "platform/async/clock_timers.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "tests/chests_end_to_end_fixture.h"

#if ORV_DEVELOPER_TOOLS
// The server completes the quests through the developer operation.
namespace EndToEnd {
namespace {

namespace QE = game::features::quest_events;
namespace CR = game::services::collection_rewards;
using Page = game::ui::ScreenPageType;
using QuestPoints = ::Common::Base::Types::Structs::ItemTypeItemId;

// The game's page, MainGame throughout.
class MainPage final : public game::ui::IScreenDataLayer {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<Page>& ActivePageType() const override { return page; }
  Page PrevActivePageType() const override { return Page::None; }
  platform::reactive::ReactiveProperty<Page> page{Page::MainGame};

 protected:
  // No page data exists here, so a lookup for any page type gives null; only the page type itself
  // is modelled.
  std::shared_ptr<game::ui::IScreenPageData> FindPage(Page) const override { return nullptr; }
};

// The feature as its installer composes it, on this test's network.
struct QuestEventsClient {
  // The members with default initialisers are already built when this body runs, so the body only
  // adds the parts that need the arguments. The same systemData, markers and preferences objects
  // go to several of these parts, and that sharing is how they see each other's changes.
  QuestEventsClient(const std::shared_ptr<game::networking::CustomRequestResultHandlerProvider>& provider,
                    const std::shared_ptr<game::networking::ApiOperationHandlerBinding>& binding,
                    const std::shared_ptr<game::services::balancing::GameBalancingProvider>& facade,
                    const std::shared_ptr<PS::UserInventory>& inventory, const std::shared_ptr<game::startup::AppEventsData>& appEvents,
                    platform::engine::FrameDriver& engine)
      : binding(binding), achievements(std::make_shared<CR::AchievementsModel>(markers, binding)) {
    network = std::make_shared<QE::QuestEventsNetworkHandler>(provider);
    // Reads the same markers object the achievements model was given, so a marker that model
    // records can change a quest's or reward's status.
    auto rewardStatus = std::make_shared<QE::RewardStatusService>(markers);
    // One set of tables serves both the forced start and the caster, so the event that is asked
    // for and the data built from the reply rest on the same balancing.
    auto tables = std::make_shared<QE::QuestEventBalancingProvider>();
    forcedStart = std::make_shared<QE::QuestEventsForcedStart>(appEvents, systemData, tables, preferences);
    // The main-thread runner is passed as a shared_ptr with no owner: it points into the engine
    // but does not keep it alive, so the engine must outlive this client.
    model = std::make_shared<QE::QuestEventsModel>(
        systemData, network, std::make_shared<game::services::app_services::testing::RaisingPushMessaging>(), markers,
        std::make_shared<QE::DtoToDataCaster::Factory>(inventory, rewardStatus, tables), inventory, rewardStatus, binding,
        appLifetime, std::make_shared<QE::NewQuestEventPersistenceModel>(preferences), forcedStart, facade,
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()), page, duel, fishing,
        preferences, timers);
  }
  // The members are released only after this body, so each Dispose runs while everything the
  // models share still exists. The application's token is cancelled once the model and the forced
  // start have been disposed.
  ~QuestEventsClient() {
    model->Dispose();
    forcedStart->Dispose();
    appLifetime->Cancel();
    achievements->Dispose();
  }
  QE::QuestEventDataPtr Active() const { return systemData->ActiveQuestEvent().Value(); }
  // The id of the event waiting to start. HasKey is asked first, so an absent key reads as nullopt
  // and cannot be mistaken for a stored number.
  std::optional<int> Cached() const {
    if (!preferences->Plain().HasKey(std::string(QE::NewQuestEventPersistenceModel::CachedNewEventSaveKey))) return std::nullopt;
    return preferences->Plain().GetInt(std::string(QE::NewQuestEventPersistenceModel::CachedNewEventSaveKey));
  }

  std::shared_ptr<game::networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<CR::AchievementsData> markers = std::make_shared<CR::AchievementsData>();
  // Must stay declared after markers: members are initialised in declaration order, and the
  // constructor's initialiser list passes markers to this one.
  std::shared_ptr<CR::AchievementsModel> achievements;
  // Kept in memory, so every client begins with no waiting id and leaves nothing behind for the
  // next test. The persistence model writes through this same object that Cached() reads.
  std::shared_ptr<game::networking::LocalPreferences> preferences = std::make_shared<game::networking::LocalPreferences>(
      std::make_shared<platform::storage::MemoryPreferences>(), std::make_shared<platform::storage::MemoryProtectedStore>());
  std::shared_ptr<QE::QuestEventsSystemData> systemData = std::make_shared<QE::QuestEventsSystemData>();
  std::shared_ptr<platform::async::ManualClockTimers> timers = std::make_shared<platform::async::ManualClockTimers>();
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<MainPage> page = std::make_shared<MainPage>();
  std::shared_ptr<PS::DuelStateModel> duel =
      std::make_shared<PS::DuelStateModel>(std::make_shared<PS::testing::FakeDuelParticipantModel>(1),
                                           std::make_shared<PS::testing::FakeDuelParticipantModel>(2),
                                           std::make_shared<PS::testing::FakeGameRulesBalancing>());
  // All six dependencies are null, so a test must keep off any path that would have the fishing
  // state use them.
  std::shared_ptr<PS::FishingStateModel> fishing =
      std::make_shared<PS::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<QE::QuestEventsNetworkHandler> network;
  std::shared_ptr<QE::QuestEventsForcedStart> forcedStart;
  std::shared_ptr<QE::QuestEventsModel> model;
};

class QuestEventsEndToEnd : public ChestsEndToEnd {
 protected:
  // The client goes first: its destructor still disposes models that hold the fixture's binding
  // and inventory and a non-owning pointer to its engine.
  void TearDown() override {
    client_.reset();
    ChestsEndToEnd::TearDown();
  }
  void Begin() {
    // Set ahead of BeginWithStore so the server is started with it; CheatCompleteQuest depends on
    // the developer operation.
    serverArguments_ = {"--developer"};
    BeginWithStore(StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description);
    // Built only after BeginWithStore, since it takes the fixture's provider, binding, facade and
    // inventory, and the next call reads the start-up reply.
    client_ = std::make_unique<QuestEventsClient>(provider_, binding_, facade_, inventory_, appEvents_, engine_);
    client_->achievements->FetchDataAsync(startup_.Achievements, startup_.QuestCompletedAchievementDTOs,
                                     startup_.QuestEventPointReachedAchievementDTOs);
  }
  // The quest event requests the server received, in order of arrival, with other traffic such as
  // sign-in left out. Kinds the test does not expect, such as LastQuestEventGet, are kept too, so
  // a stray one breaks the final comparison.
  std::vector<OpCode> QuestRequests() {
    std::vector<OpCode> requests;
    for (const OpCode code : Api().Received())
      if (code == OpCode::QuestEventCreate || code == OpCode::LastQuestEventGet || code == OpCode::QuestComplete ||
          code == OpCode::QuestCompletedRewardsReceive || code == OpCode::QuestPointsRewardsReceive ||
          code == OpCode::QuestEventForceComplete)
        requests.push_back(code);
    return requests;
  }
  std::unique_ptr<QuestEventsClient> client_;
};

TEST_F(QuestEventsEndToEnd, TheForcedEventRunsToItsEndAndTheNextStartsOnceItsRewardIsClaimed) {
  Begin();
  ASSERT_FALSE(startup_.QuestEvent) << "a fresh player has no event";
  // With no event in the reply, initialising must neither activate one nor send a request; the
  // forced start waits for the game to be entered.
  Finish(client_->model->Initialize(startup_.QuestEvent));
  ASSERT_EQ(client_->Active(), nullptr);
  ASSERT_TRUE(QuestRequests().empty());

  // Entering the game asks for event 1, which starts at once on the main page.
  appEvents_->OnGameEntered.Trigger();
  // The trigger only sets the request going; the event appears after the server's reply, hence the
  // wait.
  ASSERT_TRUE(Until([&] { return client_->Active() != nullptr; }));
  const QE::QuestEventDataPtr first = client_->Active();
  EXPECT_EQ(first->Id(), 1);
  EXPECT_EQ(first->Status().Value(), QE::QuestEventStatus::InProgress);
  EXPECT_EQ(first->ServerPoints().Value(), 0);

  // The server completes the first chapter's quests; their markers open them.
  const auto& quests = first->Chapters().front()->Quests();
  int32_t questPoints = 0;
  for (const auto& quest : quests) {
    // Each completion is finished before the next is sent, giving one QuestComplete request per
    // quest, which the expected list below counts on.
    Finish(client_->network->CheatCompleteQuest(quest->Index().ChapterIndex, quest->Index().QuestIndex));
    EXPECT_EQ(quest->Status().Value(), QE::RewardStatus::Opened) << quest->ProtoId();
    questPoints += quest->PointsReward();
  }
  // The rest of the test needs a reached but unpaid reward. If, say, three quests paid 10 points
  // each, the sum of 30 would open a reward at 25 but not one at 40, and nothing would hold the
  // event back later.
  ASSERT_GE(questPoints, first->Rewards().front()->PointsRequired()) << "the first reward is within the first chapter's points";

  // Claiming them pays their points; the reached first reward opens.
  auto claimed = client_->model->ClaimAnyCompletedQuests(first);
  Finish(claimed);
  for (const auto& quest : quests) EXPECT_EQ(quest->Status().Value(), QE::RewardStatus::Claimed) << quest->ProtoId();
  // The event's server points, the inventory's quest points and the event's own points must all
  // agree after the one claim.
  EXPECT_EQ(first->ServerPoints().Value(), questPoints);
  EXPECT_EQ(inventory_->GetQuestPoints(), questPoints);
  EXPECT_EQ(first->Points().Value(), questPoints);
  const QE::QuestEventRewardDataPtr reward = first->Rewards().front();
  EXPECT_EQ(reward->Status().Value(), QE::RewardStatus::Opened);

  // Past its finish the event completes, but its unpaid reward keeps it, so
  // event 2's forced start waits.
  const int32_t untilFinish = static_cast<int32_t>((first->FinishDate() - Quellbay::Utils::CustomDateTimeUtils::Now()).TotalSeconds());
  // The cast drops any fraction of a second, so one is added to land past the finish: with 99.6
  // seconds left, 99 would stop short and 100 is beyond it.
  Advance(untilFinish + 1);
  // Waits for the stored id rather than the status, because the id shows that event 2's start was
  // also tried and put off.
  ASSERT_TRUE(Until([&] { return client_->Cached().has_value(); }));
  EXPECT_EQ(first->Status().Value(), QE::QuestEventStatus::Completed);
  EXPECT_TRUE(client_->systemData->CanClaimRewards());
  // Compares pointers: the finished event must still be the same object, not a rebuilt one or
  // event 2.
  EXPECT_EQ(client_->Active(), first);
  EXPECT_EQ(client_->Cached(), 2);

  // The reward claimed, the waiting id starts event 2.
  Finish(client_->model->ClaimRewards({reward->Key()}));
  EXPECT_EQ(reward->Status().Value(), QE::RewardStatus::Claimed);
  EXPECT_FALSE(client_->systemData->CanClaimRewards());
  Finish(client_->model->TryStartCachedNewEvent());
  ASSERT_NE(client_->Active(), nullptr);
  EXPECT_EQ(client_->Active()->Id(), 2);
  EXPECT_EQ(client_->Active()->Status().Value(), QE::QuestEventStatus::InProgress);
  // The stored id must be gone once used, so that it is not left to start event 2 again.
  EXPECT_FALSE(client_->Cached());

  // Sized from the balance data rather than fixed. With three quests the whole list has seven
  // entries: a create, three completions, one claim for all the quests, one claim for the point
  // reward, and the second create.
  const std::vector<OpCode> firstChapter(quests.size(), OpCode::QuestComplete);
  std::vector<OpCode> expected{OpCode::QuestEventCreate};
  expected.insert(expected.end(), firstChapter.begin(), firstChapter.end());
  expected.insert(expected.end(), {OpCode::QuestCompletedRewardsReceive, OpCode::QuestPointsRewardsReceive, OpCode::QuestEventCreate});
  EXPECT_EQ(QuestRequests(), expected);
  EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

}  // namespace
}  // namespace EndToEnd
#endif
