// The quest events screen's presenters on the real views, model, display
// system and installer, with the server calls and the claim flows recorded
// and frames stepped by hand: which chapter opens, tab clicks, quest and
// reward claims with the screen operations they hold, chapter unlocks,
// closing, failures reaching the error sink, and the chapter tabs' red dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/features/quest_events/presenters/quest_events_chapter_presenter.h"
#include "game/features/quest_events/presenters/quest_events_presenter.h"
#include "game/features/quest_events/presenters/quest_events_progress_presenter.h"
#include "game/features/quest_events/presenters/quest_events_view_installer.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/quest_events/tests/threshold_reward_status.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/features/quest_events/views/quest_events_quest_view.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/features/quest_events/views/quest_events_view.h"
#include "game/features/quest_events/views/quest_events_views_layout.h"
#include "game/networking/api_protocol.h"
#include "game/networking/game_session.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/stand_ins/analytics_services.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/services/collection_rewards/testing/marker_sets.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/testing/red_dot_doubles.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/widgets/vibration_system.h"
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

namespace game::features::quest_events {
namespace {

namespace pa = platform::async;
namespace da = services::dynamic_assets;
namespace engine = platform::engine;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using Items = std::vector<ItemValue>;
using Op = QuestEventsAsyncLockOperation;
using S = RewardStatus;
using Index = ChapterIndexQuestIndex;

std::string Text(const Items& items) {
  std::string text;
  for (const ItemValue& item : items)
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(item.Type)) + "/" + std::to_string(item.Id) + "x" +
            std::to_string(item.Value);
  return text;
}

std::string Message(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

// The server as far as the screen reaches it: a quest claim marks the live
// quest claimed and adds its points to the server points, as the delta
// does; a reward claim marks the reward claimed and grants `grant`. A held
// quest claim answers when the test releases it; one named call fails.
class FakeNetwork final : public IQuestEventsNetworkHandler {
 public:
  pa::Task<QuestEventPtr> StartQuestEvent(uint8_t) override { return pa::Task<QuestEventPtr>::FromResult(nullptr); }
  pa::Task<QuestEventPtr> GetLastQuestEvent() override { return pa::Task<QuestEventPtr>::FromResult(nullptr); }
  pa::Task<Items> ClaimQuests(std::vector<Index>) override { return pa::Task<Items>::FromResult(Items{}); }
  pa::Task<Items> ClaimQuest(Index index) override {
    const std::string call = "quest " + std::to_string(index.ChapterIndex) + "." + std::to_string(index.QuestIndex);
    calls.push_back(call);
    if (call == failing) return Failed();
    if (!hold) {
      Grant(index);
      return pa::Task<Items>::FromResult(Items{});
    }
    held = index;
    heldClaim = std::make_shared<pa::TaskCompletionSource<Items>>();
    return heldClaim->Task();
  }
  pa::Task<Items> ClaimRewards(std::vector<int16_t>) override { return pa::Task<Items>::FromResult(Items{}); }
  pa::Task<Items> ClaimReward(int16_t rewardId) override {
    const std::string call = "reward " + std::to_string(rewardId);
    calls.push_back(call);
    if (call == failing) return Failed();
    questEvent->FindReward(rewardId)->SetStatus(S::Claimed);
    return pa::Task<Items>::FromResult(grant);
  }
#if ORV_DEVELOPER_TOOLS
  pa::Task<void> CheatCompleteQuest(uint8_t, uint8_t) override { return pa::Task<void>::CompletedTask(); }
  pa::Task<void> CheatForceCompleteQuestEvent() override { return pa::Task<void>::CompletedTask(); }
#endif

  void Release() {
    Grant(*held);
    std::exchange(heldClaim, nullptr)->TrySetResult(Items{});
  }

  QuestEventDataPtr questEvent;
  std::vector<std::string> calls;
  std::string failing;
  bool hold = false;
  Items grant;

 private:
  void Grant(Index index) {
    const QuestDataPtr quest = questEvent->FindQuestByIndex(index);
    quest->SetStatus(S::Claimed);
    questEvent->SetServerPoints(questEvent->ServerPoints().Value() + quest->PointsReward());
  }
  static pa::Task<Items> Failed() {
    return pa::Task<Items>::FromException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
  }
  std::optional<Index> held;
  std::shared_ptr<pa::TaskCompletionSource<Items>> heldClaim;
};

class NoCachedEvent final : public INewQuestEventPersistenceModel {
 public:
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
  std::optional<QuestEventCache> stored;
};

struct Shown {
  std::string items;
  int chestSource;
  std::shared_ptr<engine::RectTransform> from;
};

class RecordingClaims final : public player_state::IRewardsClaimSystem {
 public:
  pa::Task<void> Show(player_state::RewardList rewards, player_state::FlowInput inputData) override {
    const auto* chest = dynamic_cast<const player_state::ChestFlowInputData*>(inputData.get());
    shows.push_back({Text(rewards), chest ? static_cast<int>(chest->ChestSource) : -1, inputData->From});
    return pa::Task<void>::CompletedTask();
  }
  std::vector<Shown> shows;
};

class Pictures final : public da::MultipleItemSpriteProvider {
 public:
  Pictures() : MultipleItemSpriteProvider(nullptr, nullptr, nullptr, nullptr) {}
  pa::Task<std::shared_ptr<engine::Sprite>> GetAssetAsync(std::vector<da::ItemValue>) override {
    return pa::Task<std::shared_ptr<engine::Sprite>>::FromResult(std::make_shared<engine::Sprite>("reward", engine::Vector2{8, 8}));
  }
};

class Rods final : public cards::AbstractCardDataFactory<player_state::RodCardData> {
 public:
  Rods() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  player_state::RodCardPtr SetupCard(int16_t itemId) override { return player_state::testing::MakeRodCard(itemId); }
};

class Haptics final : public ui::IVibrationSystem {
 public:
  void Haptic(ui::HapticType) override { ++pulses; }
  int pulses = 0;
};

// Only the card views ask, and the rewards here show no cards.
class NoRarities final : public services::balancing::IRarityBalancingProvider {
 public:
  std::shared_ptr<const services::balancing::RarityCoefficients> GetRarityCoefficients(ItemRarity) const override { return nullptr; }
  ItemRarity GetRarityById(int32_t) const override { return {}; }
};

class MasterDuels final : public IMainDuelTypeProvider {
 public:
  DuelType MainDuelType() const override { return DuelType::Master; }
};

const ItemValue Boosters{ItemType::Boosters, 1, 2};
const ItemValue Chest{ItemType::Chests, 3, 1};
const ItemValue Cards{ItemType::Card, 5, 2};

struct EventShape {
  int32_t points = 20;
  // Above `points`: earned while the screen was closed.
  std::optional<int32_t> serverPoints;
  bool thirdHidesRequirements = false;
  std::vector<std::pair<Index, S>> quests;

  EventShape& Points(int32_t value) { return points = value, *this; }
  EventShape& ServerPoints(int32_t value) { return serverPoints = value, *this; }
  EventShape& ThirdHidesRequirements(bool value) { return thirdHidesRequirements = value, *this; }
  EventShape& Quest(Index index, S status) { return quests.emplace_back(index, status), *this; }
};

// Chapters 1 to 3 of two quests each (ten to do, ten points each), opened
// from 0, 10 and 100 points; rewards at 30 (boosters), 60 (a chest) and 150
// (boosters, the final one).
std::shared_ptr<QuestEventData> MakeEvent(const EventShape& shape) {
  const int32_t required[] = {0, 10, 100};
  std::vector<QuestEventChapterDataPtr> chapters;
  for (uint8_t chapter = 1; chapter <= 3; ++chapter) {
    std::vector<QuestDataPtr> quests;
    for (uint8_t quest = 0; quest < 2; ++quest) {
      const Index index{chapter, quest};
      S status = S::Closed;
      for (const auto& [given, givenStatus] : shape.quests)
        if (given == index) status = givenStatus;
      quests.push_back(std::make_shared<QuestData>(static_cast<int16_t>(chapter * 10 + quest), index,
                                                   QuestConditionType::CatchXFishInPVE, "Catch [X] fish", 10, status,
                                                   status == S::Closed ? 4.0f : 10.0f, 10, 0));
    }
    chapters.push_back(std::make_shared<QuestEventChapterData>(EventIdChapterIndex{1, chapter}, chapter == 3 && shape.thirdHidesRequirements,
                                                               required[chapter - 1], std::move(quests),
                                                               shape.points >= required[chapter - 1]));
  }
  auto reward = [&shape](int16_t key, int32_t points, ItemValue item, bool chest) {
    const S status = shape.points >= points ? S::Opened : S::Closed;
    return std::make_shared<QuestEventRewardData>(key, uint8_t{1}, key == 3, points, Items{item}, status, false, false, chest);
  };
  std::vector<QuestEventRewardDataPtr> rewards{reward(1, 30, Boosters, false), reward(2, 60, Chest, true),
                                               reward(3, 150, Boosters, false)};
  QuestEventResourceIds resources;
  resources.BackgroundMaterialId = "Materials/Cards/Common";
  return std::make_shared<QuestEventData>(1, "Spring", resources, shape.points, shape.serverPoints.value_or(shape.points),
                                          false, platform::DateTime(2026, 6, 1, 0, 0, 0), platform::DateTime(2026, 6, 2, 0, 0, 0),
                                          std::move(rewards), std::move(chapters));
}

template <class T>
void BindInstance(platform::di::DiContainer& container, std::shared_ptr<T> instance) {
  container.Bind<T>().FromInstance(std::move(instance));
}

// The location scene's container with the screen's installer and the
// chapter dots bound as the red-dot installer binds them, over the real
// model, display system and views; the server, the claim flows, the
// pictures and the dots are recorded.
struct Rig {
  explicit Rig(engine::FrameDriver& frames) : engine(frames) {}
  ~Rig() {
    if (container) {
      container->Disposables().Dispose();
      container->Disposables().LateDispose();
    }
    displaySystem->Dispose();
    model->Dispose();
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  void Build(const EventShape& shape = {}, std::size_t tabs = QuestEventsScreenTabs) {
    questEvent = MakeEvent(shape);
    network->questEvent = questEvent;
    systemData->SetActiveQuest(questEvent);
    ASSERT_TRUE(displaySystem->InitialiseAsync().IsCompletedSuccessfully());
    layer->AddPage(std::make_shared<ui::testing::TestPage>(ui::ScreenPageType::MainGame));
    lockObject->SetActive(false);

    container = std::make_shared<platform::di::DiContainer>();
    auto& c = *container;
    BindInstance(c, model);
    c.Bind<IQuestEventsSystemData>().FromInstance(std::static_pointer_cast<IQuestEventsSystemData>(systemData));
    BindInstance(c, displayData);
    BindInstance(c, displaySystem);
    c.Bind<IQuestEventsAsyncLocks>().FromInstance(std::static_pointer_cast<IQuestEventsAsyncLocks>(displaySystem));
    BindInstance(c, entryData);
    BindInstance(c, entrySystem);
    BindInstance(c, inputLock);
    BindInstance(c, pageSystem);
    c.Bind<player_state::IRewardsClaimSystem>().FromInstance(std::static_pointer_cast<player_state::IRewardsClaimSystem>(claims));
    BindInstance(c, std::make_shared<da::DirectMaterialProvider>(std::make_shared<da::DirectMaterialRepositoryLoader>()));
    BindInstance(c, coroutines);
    c.Bind<ui::IVibrationSystem>().FromInstance(std::static_pointer_cast<ui::IVibrationSystem>(haptics));
    BindInstance(c, localisation);
    c.Bind<da::MultipleItemSpriteProvider>().FromInstance(std::static_pointer_cast<da::MultipleItemSpriteProvider>(pictures));
    c.Bind<player_state::ICardsSystem>().FromInstance(
        std::static_pointer_cast<player_state::ICardsSystem>(std::make_shared<player_state::testing::FakeCardsSystem>()));
    c.Bind<QuestEventRewardIcon::RodCardFactory>().FromInstance(
        std::static_pointer_cast<QuestEventRewardIcon::RodCardFactory>(std::make_shared<Rods>()));
    c.Bind<player_state::IGameRulesBalancing>().FromInstance(std::static_pointer_cast<player_state::IGameRulesBalancing>(
        std::make_shared<player_state::testing::FakeGameRulesBalancing>()));
    cardServices.Bind(c);
    const auto atlases = std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>();
    BindInstance(c, std::make_shared<da::SimpleCardSpriteProvider>(atlases));
    c.Bind<services::balancing::IRarityBalancingProvider>().FromInstance(
        std::static_pointer_cast<services::balancing::IRarityBalancingProvider>(std::make_shared<NoRarities>()));
    c.Bind<services::collection_rewards::IAchievementsData>().FromInstance(std::static_pointer_cast<services::collection_rewards::IAchievementsData>(achievements));
    c.Bind<ui::IRedDotService>().FromInstance(std::static_pointer_cast<ui::IRedDotService>(dots));
    c.Bind<networking::GameSessionData>().AsSingle();
    c.Bind<engine::Transform>().WithId("Pool").FromInstance(engine::SharedOf(pool->transform()));
    deltas->QuestChaptersRedDotStateStrategy = {3, 4};
    BindInstance(c, deltas);

    installer = installers->AddComponent<QuestEventsViewInstaller>();
    installer->_questEventsView = BuildQuestEventsScreenLayout(nullptr, tabs);
    installer->InstallInto(c);
    c.Bind<QuestChaptersRedDotStateStrategy, platform::IDisposable>().To<QuestChaptersRedDotStateStrategy>().AsSingle();
    c.Bind<QuestChaptersRedDotConfigurator, platform::IDisposable>().To<QuestChaptersRedDotConfigurator>().AsSingle().NonLazy();
    c.ResolveRoots();
    view = installer->_questEventsView;
    chapters = c.Resolve<QuestEventsChapterPresenter>();
    strategy = c.Resolve<QuestChaptersRedDotStateStrategy>();
  }

  // As the page system opens the screen: the entry, then the popup; until
  // the first chapter has been shown and filled.
  void Open() {
    Show();
    Settle();
  }
  void Show() {
    entrySystem->Show();
    view->Show();
  }
  void Close() {
    entrySystem->Hide();
    view->Hide();
    ASSERT_TRUE(engine.StepUntil([this] { return !view->gameObject().activeSelf(); }, 120));
    engine.Step(30);
  }
  // Until no screen operation holds its lock.
  void Settle() { ASSERT_TRUE(engine.StepUntil([this] { return displayData->LockOperations.empty(); }, 600)); }
  void Seconds(float seconds) { engine.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  QuestEventsChaptersView& ChaptersView() { return *view->ChaptersView(); }
  QuestEventsProgressView& ProgressView() { return *view->ProgressView(); }
  QuestEventsProgressBarContainer& Bar() { return ProgressView()._progressBar.ActiveBar(); }
  std::shared_ptr<QuestEventsChapterButtonView> Tab(std::size_t position) { return ChaptersView().ChapterButtons().at(position); }
  static const platform::ui::Animator& AnimatorOf(const engine::Component& part) {
    return *part.gameObject().GetComponent<platform::ui::Animator>();
  }
  std::vector<ChapterStatus> TabStatuses() {
    std::vector<ChapterStatus> statuses;
    for (std::size_t i = 0; i < questEvent->Chapters().size(); ++i)
      statuses.push_back(static_cast<ChapterStatus>(AnimatorOf(*Tab(i)).GetInteger(QuestEventsChapterButtonView::StatusKey)));
    return statuses;
  }
  bool UnlockAllowed(std::size_t position) { return AnimatorOf(*Tab(position)).GetBool(QuestEventsChapterButtonView::AllowUnlockKey); }
  void ClickTab(std::size_t position) { Tab(position)->GetComponent<platform::ui::Button>()->Click(); }
  std::vector<Index> Listed() {
    std::vector<Index> listed;
    for (const auto& [index, item] : ChaptersView().Quests()) listed.push_back(index);
    std::sort(listed.begin(), listed.end(), [](Index a, Index b) {
      return a.ChapterIndex != b.ChapterIndex ? a.ChapterIndex < b.ChapterIndex : a.QuestIndex < b.QuestIndex;
    });
    return listed;
  }
  std::shared_ptr<QuestEventsQuestView> Item(Index index) { return ChaptersView().Quests().at(index); }
  S ItemStatus(Index index) { return static_cast<S>(AnimatorOf(*Item(index)).GetInteger(QuestEventsQuestView::StatusKey)); }
  std::shared_ptr<QuestEventsRewardView> RewardView(int16_t key) {
    for (const auto& reward : *ProgressView().RewardViews())
      if (reward->Data()->Key() == key) return reward;
    return nullptr;
  }
  bool Locked(Op op) const { return displayData->LockOperations.count(op) != 0; }
  std::set<Op> Locks() const { return displayData->LockOperations; }
  float BarHighlight() { return Bar()._progressBarHighlight->color().a; }
  float TipHighlight() { return Bar()._tipHighlight->color().a; }
  // The dots shown now, by tab position.
  std::vector<std::size_t> DottedTabs() {
    std::vector<std::size_t> dotted;
    const auto& chapterList = questEvent->Chapters();
    for (std::size_t i = 0; i < chapterList.size(); ++i) {
      const auto found = strategy->RedDots().find(chapterList[i]);
      if (found != strategy->RedDots().end() && ui::testing::Visible(*found->second)) dotted.push_back(i);
    }
    return dotted;
  }
  bool Enabled() const { return entryData->State().Value().Enabled; }
  ui::Destination Destination() const { return entryData->State().Value().RequestedDestination; }

  engine::FrameDriver& engine;
  // The card views' services over a catalogue that also holds the material
  // the events name for their background.
  ui::testing::CardViewServices cardServices{{}};
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 6, 1, 12, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::storage::ScopedPreferences scopedPreferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<QuestEventsSystemData> systemData = std::make_shared<QuestEventsSystemData>();
  std::shared_ptr<QuestEventDisplayData> displayData = std::make_shared<QuestEventDisplayData>();
  std::shared_ptr<ui::QuestEventsViewEntryData> entryData = std::make_shared<ui::QuestEventsViewEntryData>();
  std::shared_ptr<ui::QuestEventsViewEntrySystem> entrySystem = std::make_shared<ui::QuestEventsViewEntrySystem>(entryData);
  std::shared_ptr<QuestEventDisplaySystem> displaySystem =
      std::make_shared<QuestEventDisplaySystem>(systemData, displayData, std::make_shared<MemorySaver>(), entryData);
  std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
  std::shared_ptr<QuestEventsModel> model = std::make_shared<QuestEventsModel>(
      systemData, network, nullptr, nullptr, nullptr, nullptr, std::make_shared<testing::ThresholdRewardStatus>(), nullptr, nullptr,
      std::make_shared<NoCachedEvent>(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<RecordingClaims> claims = std::make_shared<RecordingClaims>();
  std::shared_ptr<ui::ScreenDataLayer> layer = std::make_shared<ui::ScreenDataLayer>();
  std::shared_ptr<ui::ScreensModel> screensModel = std::make_shared<ui::ScreensModel>(layer);
  // Only its way to fishing is taken here.
  std::shared_ptr<QuestEventsPageSystem> pageSystem = std::make_shared<QuestEventsPageSystem>(
      layer, nullptr, entrySystem,
      std::make_shared<ui::QuestEventsRewardsViewEntrySystem>(std::make_shared<ui::QuestEventsRewardsViewEntryData>()),
      screensModel, nullptr, nullptr, nullptr, std::make_shared<MasterDuels>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<engine::GameObject> lockObject = engine::GameObject::Create("InputLock");
  std::shared_ptr<ui::InputLockController> inputLock = lockObject->AddComponent<ui::InputLockController>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::shared_ptr<services::collection_rewards::testing::MarkerSets> achievements = std::make_shared<services::collection_rewards::testing::MarkerSets>();
  std::shared_ptr<ui::testing::KeepingRedDotService> dots = std::make_shared<ui::testing::KeepingRedDotService>();
  std::shared_ptr<ui::RedDotDeltasSettings> deltas = std::make_shared<ui::RedDotDeltasSettings>();
  std::shared_ptr<engine::GameObject> installers = engine::GameObject::Create("Installers");
  std::shared_ptr<engine::GameObject> pool = engine::GameObject::Create("Pool");

  std::shared_ptr<QuestEventData> questEvent;
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<QuestEventsViewInstaller> installer;
  std::shared_ptr<QuestEventsView> view;
  std::shared_ptr<QuestEventsChapterPresenter> chapters;
  std::shared_ptr<QuestChaptersRedDotStateStrategy> strategy;
};

class ScreenPresenters : public ui::testing::UiTest {
 protected:
  std::vector<std::string> Failures() const {
    std::vector<std::string> messages;
    for (const auto& error : unhandled) messages.push_back(Message(error));
    return messages;
  }
};

using C = ChapterStatus;

TEST_F(ScreenPresenters, TheInstallerServesTheScreenForItsPopupAndTiesThePresentersToItsLifeCycle) {
  Rig t(engine);
  t.Build();
  const auto providers = t.container->ResolveAll<ui::IPopupProvider>();
  ASSERT_EQ(providers.size(), 1u);
  EXPECT_EQ(providers[0]->PopupId(), static_cast<int>(ui::QuellbayPopups::QuestEvents));
  EXPECT_EQ(std::dynamic_pointer_cast<QuestEventsView>(providers[0]->Provide()), t.view);
  EXPECT_EQ(t.container->Resolve<QuestEventsChaptersView>(), t.view->ChaptersView());
  EXPECT_EQ(t.container->Resolve<QuestEventsProgressView>(), t.view->ProgressView());

  t.Open();
  EXPECT_EQ(t.Listed(), (std::vector<Index>{{2, 0}, {2, 1}}));
  ASSERT_TRUE(t.ProgressView().RewardViews().has_value());
  EXPECT_EQ(t.ProgressView().RewardViews()->size(), 3u);
  EXPECT_TRUE(t.model->OnStartQuestAnimation.HasSubscribers());
  t.Close();
  EXPECT_EQ(t.chapters->SelectedChapter(), nullptr);
  EXPECT_TRUE(t.ChaptersView().Quests().empty());
  EXPECT_FALSE(t.model->OnStartQuestAnimation.HasSubscribers());
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, OpeningShowsTheHighestOpenedChapterAndWithoutOneTriesTheFirst) {
  struct Case {
    const char* name;
    int32_t points;
    std::vector<Index> listed;
    std::vector<C> tabs;
    std::optional<uint8_t> selected;
  };
  const Case cases[] = {
      {"chapters 1 and 2 opened", 20, {{2, 0}, {2, 1}}, {C::Opened, C::Selected, C::Closed}, 2},
      {"every chapter opened", 100, {{3, 0}, {3, 1}}, {C::Opened, C::Opened, C::Selected}, 3},
      // Chapter 1 needs points too here: nothing is selected or listed.
      {"none opened", -1, {}, {C::Closed, C::Closed, C::Closed}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(c.points));
    t.Open();
    EXPECT_EQ(t.Listed(), c.listed);
    EXPECT_EQ(t.TabStatuses(), c.tabs);
    if (c.selected) {
      ASSERT_NE(t.chapters->SelectedChapter(), nullptr);
      EXPECT_EQ(t.chapters->SelectedChapter()->Key().ChapterIndex, *c.selected);
    } else {
      EXPECT_EQ(t.chapters->SelectedChapter(), nullptr);
    }
    EXPECT_TRUE(t.Locks().empty());
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, TabClicksSwitchOpenedChaptersAndTheSelectedOneIsRebuiltUnderTheSwitchLock) {
  Rig t(engine);
  t.Build();
  t.Open();
  const auto shown = t.Item({2, 0});

  t.ClickTab(2);  // closed
  t.Settle();
  EXPECT_EQ(t.Item({2, 0}), shown);
  EXPECT_EQ(t.TabStatuses(), (std::vector<C>{C::Opened, C::Selected, C::Closed}));

  // The selected tab: the list is made anew and its fills (nothing to fill)
  // hold the switch, and the touches, for their second.
  t.ClickTab(1);
  EXPECT_TRUE(t.Locked(Op::SwitchToChapter));
  EXPECT_NE(t.Item({2, 0}), shown);
  t.Seconds(1.0f);
  EXPECT_TRUE(t.Locked(Op::SwitchToChapter));
  EXPECT_TRUE(t.inputLock->IsActive());
  t.Seconds(1.0f);
  EXPECT_TRUE(t.Locks().empty());
  EXPECT_FALSE(t.inputLock->IsActive());

  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.Listed(), (std::vector<Index>{{1, 0}, {1, 1}}));
  EXPECT_EQ(t.TabStatuses(), (std::vector<C>{C::Selected, C::Opened, C::Closed}));
  EXPECT_EQ(t.chapters->SelectedChapter(), t.questEvent->Chapters()[0]);
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AQuestClaimHoldsItsLockThroughTheClaimAndTheFillThenPointsFlyAndTheBarFills) {
  Rig t(engine);
  t.Build(EventShape().Quest({2, 0}, S::Opened));
  t.Open();
  struct Moment {
    std::set<Op> locks;
    bool inputLocked;
  };
  std::vector<Moment> landed, ended;
  auto started = t.model->OnProgressAnimationStarted.Add([&] { landed.push_back({t.Locks(), t.inputLock->IsActive()}); });
  auto finished = t.model->OnProgressAnimationFinished.Add([&] { ended.push_back({t.Locks(), t.inputLock->IsActive()}); });

  t.network->hold = true;
  t.Item({2, 0})->_claimButton->Click();
  EXPECT_EQ(t.network->calls, (std::vector<std::string>{"quest 2.0"}));
  EXPECT_EQ(t.Locks(), (std::set<Op>{Op::ClaimAnimation}));
  EXPECT_TRUE(t.inputLock->IsActive());
  t.Seconds(0.5f);
  EXPECT_EQ(t.Locks(), (std::set<Op>{Op::ClaimAnimation}));

  // The answer starts the flight before the claim's task ends.
  t.network->Release();
  EXPECT_TRUE(t.Locked(Op::FlyPoints));
  EXPECT_TRUE(t.Locked(Op::ClaimAnimation));
  // The item shows the claim only once its fill has run.
  t.Seconds(0.9f);
  EXPECT_EQ(t.ItemStatus({2, 0}), S::Opened);
  EXPECT_TRUE(t.Locked(Op::ClaimAnimation));
  t.Seconds(0.2f);
  EXPECT_EQ(t.ItemStatus({2, 0}), S::Claimed);
  EXPECT_FALSE(t.Locked(Op::ClaimAnimation));

  // Between the flight letting its last icon go and that icon landing no
  // lock is held.
  ASSERT_TRUE(t.engine.StepUntil([&] { return !ended.empty(); }, 600));
  // The bar's lock begins as the last icon lands, when the flight has let
  // its icons go, and ends with the tween.
  ASSERT_EQ(landed.size(), 1u);
  EXPECT_EQ(landed[0].locks, (std::set<Op>{Op::Progress}));
  EXPECT_TRUE(landed[0].inputLocked);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_TRUE(ended[0].locks.empty());
  EXPECT_EQ(t.questEvent->Points().Value(), 30);
  EXPECT_EQ(t.questEvent->Rewards()[0]->Status().Value(), S::Opened);
  EXPECT_FALSE(t.inputLock->IsActive());
  EXPECT_GE(t.haptics->pulses, 1);
  started->Dispose();
  finished->Dispose();
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, TheOpeningFillTakesNoBarLockOrHighlightButItsEndStillClearsThem) {
  Rig t(engine);
  t.Build(EventShape().Points(20).ServerPoints(40));
  t.Show();
  t.engine.Step(10);
  // Under way.
  EXPECT_GT(t.questEvent->Points().Value(), 20);
  EXPECT_LT(t.questEvent->Points().Value(), 40);
  EXPECT_FALSE(t.Locked(Op::Progress));
  t.ProgressView().HighlightTip(true);
  t.Seconds(0.5f);
  EXPECT_FLOAT_EQ(t.BarHighlight(), 0.0f);
  EXPECT_GT(t.TipHighlight(), 0.5f);
  t.Settle();
  t.Seconds(1.0f);
  EXPECT_EQ(t.questEvent->Points().Value(), 40);
  EXPECT_FLOAT_EQ(t.TipHighlight(), 0.0f);
  EXPECT_FALSE(t.Locked(Op::Progress));
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AChapterOpenedWhileOnScreenUnlocksItsTabAtOnceOnlyWhenItHidesItsRequirements) {
  struct Case {
    bool hides;
    bool allowedWhenOpened;
    const char* badge;
  };
  const Case cases[] = {{true, true, ""}, {false, false, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hides);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(20).ServerPoints(120).ThirdHidesRequirements(c.hides));
    const std::string badgeBefore = t.view->_flyingChapterButton->_numberLabel->text();
    std::optional<bool> allowedWhenOpened;
    auto opened = t.questEvent->Chapters()[2]->IsOpened().Skip(1).Subscribe([&](bool) { allowedWhenOpened = t.UnlockAllowed(2); });
    t.Show();
    EXPECT_EQ(t.UnlockAllowed(2), c.hides) << "as the tabs were set";
    ASSERT_TRUE(t.engine.StepUntil([&] { return allowedWhenOpened.has_value(); }, 120));
    EXPECT_EQ(*allowedWhenOpened, c.allowedWhenOpened);
    t.Seconds(3.0f);
    EXPECT_TRUE(t.UnlockAllowed(2));
    EXPECT_EQ(t.view->_flyingChapterButton->_numberLabel->text(), c.hides ? badgeBefore : std::string(c.badge));
    opened->Dispose();
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, ATrackRewardIsClaimedOnlyWhenClaimableAndShownByItsKind) {
  struct Case {
    int16_t key;
    std::vector<std::string> calls;
    std::string shown;
    int chestSource;
  };
  const Case cases[] = {
      {1, {"reward 1"}, Text({Boosters}), -1},
      // The server granted the chest's contents: its own chest goes first.
      {2, {"reward 2"}, Text({Chest, Cards}), static_cast<int>(player_state::ChestSource::QuestEventsRewardChest)},
      {3, {}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(60));
    t.network->grant = c.key == 2 ? Items{Cards} : Items{Boosters};
    t.Open();
    const auto reward = t.RewardView(c.key);
    ASSERT_NE(reward, nullptr);
    // Raised as the track raises a claim, claimable or not.
    t.ProgressView().OnRewardClaimed().Invoke(reward->Data(), reward->Rect());
    t.Settle();
    EXPECT_EQ(t.network->calls, c.calls);
    if (c.calls.empty()) {
      EXPECT_TRUE(t.claims->shows.empty());
      EXPECT_FALSE(Rig::AnimatorOf(*reward).GetBool(QuestEventsRewardView::ClaimedKey));
    } else {
      ASSERT_EQ(t.claims->shows.size(), 1u);
      EXPECT_EQ(t.claims->shows[0].items, c.shown);
      EXPECT_EQ(t.claims->shows[0].chestSource, c.chestSource);
      EXPECT_EQ(t.claims->shows[0].from, reward->Rect());
    }
    // No lock: a claim from the track leaves the touches free.
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, ClosingWhileTheTrackWaitsForItsRewardViewsLeavesItUnsubscribed) {
  for (const bool closeEarly : {true, false}) {
    SCOPED_TRACE(closeEarly);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(60));
    t.Show();
    if (closeEarly) t.Close();
    t.Seconds(1.0f);
    const std::string label = t.Bar()._pointsValueLabel->text();
    t.questEvent->SetPoints(75);
    EXPECT_EQ(t.Bar()._pointsValueLabel->text() != label, !closeEarly);
    EXPECT_EQ(t.ProgressView().OnRewardClaimed().HasSubscribers(), !closeEarly);
    EXPECT_EQ(t.ProgressView().OnCheatPoints().HasSubscribers(), !closeEarly);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, TheScreenClosesToTheMainMenuOnItsButtonAndWhenTheEventEndsWhileOpen) {
  struct Case {
    const char* name;
    bool open;
    std::function<void(Rig&)> act;
    bool enabled;
    ui::Destination destination;
  };
  const auto end = [](Rig& t) {
    t.clock->Advance(platform::TimeSpan::FromHours(48));
    t.questEvent->UpdateStatus();
  };
  const Case cases[] = {
      {"close button", true, [](Rig& t) { t.view->_closeButton->Click(); }, false, ui::Destination::MainMenu},
      {"event ended while open", true, end, false, ui::Destination::MainMenu},
      {"event ended while closed", false, end, false, ui::Destination::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    Rig t(engine);
    t.Build();
    t.questEvent->UpdateStatus();
    ASSERT_EQ(t.systemData->Status().Value(), QuestEventStatus::InProgress);
    if (c.open) t.Open();
    c.act(t);
    EXPECT_EQ(t.Enabled(), c.enabled);
    EXPECT_EQ(t.Destination(), c.destination);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, AFailingHandlerReachesTheErrorSinkOnceAndReleasesItsLock) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> act;
    std::string failure;
  };
  const Case cases[] = {
      {"go without an event",
       [](Rig& t) {
         t.systemData->SetActiveQuest(nullptr);
         t.Item({2, 0})->_goButton->Click();
       },
       "OnQuestGoButtonClickedHandler try to get ActiveQuest"},
      {"quest claim refused",
       [](Rig& t) {
         t.network->failing = "quest 2.0";
         t.Item({2, 0})->_claimButton->Click();
       },
       "refused"},
      {"reward claim refused",
       [](Rig& t) {
         t.network->failing = "reward 1";
         const auto reward = t.RewardView(1);
         t.ProgressView().OnRewardClaimed().Invoke(reward->Data(), reward->Rect());
       },
       "refused"},
      {"no such tab", [](Rig& t) { t.ChaptersView().OnChapterButtonClicked().Invoke(7); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    unhandled.clear();
    Rig t(engine);
    t.Build(EventShape().Points(30).Quest({2, 0}, S::Opened));
    t.Open();
    c.act(t);
    t.Settle();
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    if (!c.failure.empty()) {
      EXPECT_EQ(failures[0], c.failure);
    }
    EXPECT_FALSE(t.inputLock->IsActive());
    EXPECT_TRUE(t.claims->shows.empty());
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.questEvent->Points().Value(), 30);
  }
}

TEST_F(ScreenPresenters, TheGoButtonLeavesForWhereTheQuestIsProgressed) {
  Rig t(engine);
  t.Build();
  t.Open();
  t.Item({2, 1})->_goButton->Click();
  EXPECT_FALSE(t.Enabled());
  EXPECT_EQ(t.Destination(), ui::Destination::Fishing);
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, ANewEventWhileOpenLeavesTheItemsFollowingOnlyTheRefilledDisplayQuests) {
  Rig t(engine);
  t.Build();
  t.Open();
  const QuestDataPtr before = *t.displayData->Quests().Find({2, 0});
  t.systemData->SetActiveQuest(MakeEvent(EventShape()));
  t.engine.Step(2);
  const QuestDataPtr after = *t.displayData->Quests().Find({2, 0});
  ASSERT_NE(after, before);
  const auto& label = *t.Item({2, 0})->_progressTextLabel;
  before->SetProgress(7);
  EXPECT_EQ(label.text(), "4/10");
  after->SetProgress(6);
  EXPECT_EQ(label.text(), "6/10");
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, TheCheatHookMovesTheServerPointsOnFromTheShownOnes) {
  Rig t(engine);
  t.Build();
  t.Open();
  // Earned but not yet shown.
  t.questEvent->SetServerPoints(25);
  t.ProgressView().OnCheatPoints().Invoke(15);
  EXPECT_EQ(t.questEvent->ServerPoints().Value(), 35);
  EXPECT_EQ(Lines(ui::testing::CapturingLogWriter::Op::Error), std::vector<std::string>{"Cheat: 15"});
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AScreenClosedBeforeItsOpeningFrameKeepsNoHandlersAndNoInputLockLink) {
  for (const bool beforeTheFrame : {true, false}) {
    SCOPED_TRACE(beforeTheFrame);
    unhandled.clear();
    Rig t(engine);
    t.Build();
    t.Show();
    if (!beforeTheFrame) t.Settle();
    t.Close();
    t.Settle();
    EXPECT_FALSE(t.model->OnStartQuestAnimation.HasSubscribers());
    EXPECT_FALSE(t.model->OnProgressAnimationFinished.HasSubscribers());
    EXPECT_FALSE(t.model->OnProgressAnimationStarted.HasSubscribers());
    EXPECT_FALSE(t.ChaptersView().OnQuestClaimButtonClicked().HasSubscribers());
    t.displaySystem->AddAsyncLockOperation(Op::ClaimAll);
    EXPECT_FALSE(t.inputLock->IsActive());
    t.displaySystem->RemoveAsyncLockOperation(Op::ClaimAll);
    EXPECT_TRUE(Failures().empty());
  }
}

TEST_F(ScreenPresenters, AChapterTabHasADotWhileItsOpenedChapterWaitsForAClaimAndIsNotOnDisplay) {
  Rig t(engine);
  t.Build(EventShape().Quest({1, 0}, S::Opened).Quest({3, 0}, S::Opened));
  t.Open();
  // Chapter 3 is closed: never a dot.
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{0});
  const auto& dot = ui::testing::Fake(t.strategy->RedDots().at(t.questEvent->Chapters()[0]));
  EXPECT_EQ(dot.parent, t.Tab(0)->Rect().get());
  // At the tab's corner, moved by the settings' offset.
  const auto unmoved = ui::IRedDotServiceUtils::MarkRectTransform(*t.dots, t.Tab(0)->Rect().get(), engine::Vector2{0, 0});
  EXPECT_FLOAT_EQ(dot.delta.x - ui::testing::Fake(unmoved).delta.x, 3.0f);
  EXPECT_FLOAT_EQ(dot.delta.y - ui::testing::Fake(unmoved).delta.y, 4.0f);
  t.dots->dots.pop_back();

  t.ClickTab(0);
  t.Settle();
  EXPECT_TRUE(t.DottedTabs().empty());
  // A quest of chapter 2 finishes: its marker brings the dot.
  t.questEvent->Chapters()[1]->Quests()[1]->SetStatus(S::Opened);
  t.achievements->QuestCompleted().AddItem({1, {2, 1}});
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{1});

  const std::size_t made = t.dots->dots.size();
  t.Close();
  EXPECT_TRUE(t.strategy->RedDots().empty());
  EXPECT_EQ(t.dots->despawned.size(), made);
  t.questEvent->Chapters()[0]->Quests()[0]->SetStatus(S::Claimed);
  t.achievements->QuestCompleted().AddItem({1, {1, 1}});
  EXPECT_EQ(t.dots->dots.size(), made);

  // Made anew on the next opening, which shows chapter 2.
  t.Open();
  EXPECT_GT(t.dots->dots.size(), made);
  EXPECT_TRUE(t.DottedTabs().empty());
  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.DottedTabs(), std::vector<std::size_t>{1});
  EXPECT_TRUE(Failures().empty());
}

TEST_F(ScreenPresenters, AChapterWithoutATabGetsNoDot) {
  Rig t(engine);
  t.Build(EventShape().Points(100).Quest({3, 0}, S::Opened), 2);
  t.Open();
  t.ClickTab(0);
  t.Settle();
  EXPECT_EQ(t.strategy->RedDots().count(t.questEvent->Chapters()[2]), 0u);
  EXPECT_TRUE(t.DottedTabs().empty());
  EXPECT_TRUE(Failures().empty());
}

}  // namespace
}  // namespace game::features::quest_events
