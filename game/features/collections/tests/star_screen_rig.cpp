/*
 * Holds the star screen fixture's fakes for the server, the flights, the chest opening and the
 * shop, with the calls a test uses to feed and read them. The constructor makes the fakes, SetUp
 * builds the real inventory, rewards and tutorial objects around them, and TearDown takes things
 * apart, container first. A claim goes from the rewards model into HeldClaims, stays queued there
 * and is answered through Grant or Refuse. The fakes are defined here and only declared in the
 * header, so tests reach them through the fixture's methods.
 */
#include "game/features/collections/tests/star_screen_rig.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/fake_shop.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/collections/collection_rewards_balancing_storage_provider.h"
#include "game/services/balancing/star_progress_animation_config.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/cancellation.h"
#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::testing {

namespace engine = platform::engine;
namespace pa = platform::async;
namespace sb = services::balancing;
namespace cr = services::collection_rewards;
using player_state::PersonalItemType;

namespace {

// The rewards model takes a journal, but no test can read this one: both calls are dropped.
class NoCurrencyJournal final : public player_state::ICollectionsCurrencyAccountingModel {
 public:
  void OnStepRewardClaimed(const std::vector<ItemValue>&) override {}
  void OnFishRewardClaimed(const std::vector<ItemValue>&) override {}
};

// Fixed at 5 and 3 so that a test can choose its Fishings count on either side of them.
class ScreenThresholds final : public sb::ICollectionTutorialBalancingProvider {
 public:
  int32_t GetFirstRewardFishingsThreshold() const override { return 5; }
  int32_t GeLocationRewardFishingsThreshold() const override { return 3; }
};

}  // namespace

// Serves two purposes: a raw table row in StarSteps::rows, and the shifted entry that StarSteps
// builds from two neighbouring rows for its callers.
class StarStepRow final : public services::balancing::IUserStarProgressionStep {
 public:
  StarStepRow(int32_t stars, std::vector<ItemValue> rewards) : _stars(stars), _rewards(std::move(rewards)) {}
  int32_t StarsForNextStep() const override { return _stars; }
  const std::vector<ItemValue>& Rewards() const override { return _rewards; }

 private:
  int32_t _stars;
  std::vector<ItemValue> _rewards;
};

// The table's rows keyed from 1: entry k's threshold is row k's, its
// rewards row k + 1's.
class StarSteps final : public services::balancing::ICollectionRewardsBalancingProvider {
 public:
  // Returns the 1-based position of the first row whose threshold lies strictly above the count,
  // so reaching a threshold already moves on to the next step. With thresholds 10, 30 and 1030, a
  // count of 9 gives 1, 10 gives 2, 30 gives 3 and 1030 gives -1. The rows must be in ascending
  // order for this to hold.
  int32_t GetStarStepByStarsCount(int32_t starCount) const override {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->StarsForNextStep() > starCount) return static_cast<int32_t>(i) + 1;
    return -1;
  }
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t) const override { return std::nullopt; }
  std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> GetStarProgressionStepsList() const override {
    std::vector<std::shared_ptr<const services::balancing::IUserStarProgressionStep>> list;
    // N + 1 rows make N entries, as the last row only lends its rewards. Writing the bound as i +
    // 1 keeps an empty table from wrapping the unsigned size.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      list.push_back(std::make_shared<StarStepRow>(rows[i]->StarsForNextStep(), rows[i + 1]->Rewards()));
    return list;
  }
  std::shared_ptr<const services::balancing::IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override {
    // With three rows, steps 1 and 2 exist and 3 gives null, because a step also needs the row
    // after it. The check against 1 comes first so that a negative id is not cast to a huge index.
    if (stepId < 1 || static_cast<size_t>(stepId) >= rows.size()) return nullptr;
    return std::make_shared<StarStepRow>(rows[static_cast<size_t>(stepId - 1)]->StarsForNextStep(),
                                         rows[static_cast<size_t>(stepId)]->Rewards());
  }
  // Track rewrites this in place; the rewards model holds the same StarSteps object and so sees
  // the new table without being rebuilt.
  std::vector<std::shared_ptr<StarStepRow>> rows;
};

// Keeps star claims open until the test decides the answer. Each claim is noted twice: its step in
// `sent`, which only grows, and its unfinished task in `waiting`, which shrinks as answers are
// given. After two claims and one Grant, `sent` holds two steps and `waiting` one source.
class HeldClaims final : public services::collection_rewards::ICollectionRewardsNetworkHandler {
 public:
  platform::async::Task<std::vector<ItemValue>> StarsRewardReceiveAsync(int16_t stepId) override {
    sent.push_back(stepId);
    return waiting.emplace_back().Task();
  }
  platform::async::Task<std::vector<ItemValue>> LocationRewardReceiveAsync(int16_t) override {
    // There is no co_return in this method, so it is an ordinary function and the exception leaves
    // the call itself instead of being stored in a task. The two other throwing methods below work
    // the same way.
    throw platform::NotImplementedException("no area rewards here");
  }
  platform::async::Task<std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>> AddItemsAsync(std::vector<ItemValue>) override {
    throw platform::NotImplementedException("no items added here");
  }
  platform::async::Task<std::vector<ItemValue>> NewUnlockedFishRewardRecieveAsync(int16_t) override {
    throw platform::NotImplementedException("no first-catch rewards here");
  }
  platform::async::Task<void> UpdateLastViewedStarsProgress(int32_t starsInProgress) override {
    lastViewed.push_back(starsInProgress);
    co_return;
  }
  std::vector<int16_t> sent;
  std::vector<int32_t> lastViewed;
  std::deque<platform::async::TaskCompletionSource<std::vector<ItemValue>>> waiting;
};

// Notes each flight in call order and starts none. Callers get a null handler back, so nothing
// here ever reports a landing.
class RecordedFlights final : public ui::IUiItemsFlyMechanicsService {
 public:
  std::shared_ptr<ui::IFlyingItemHandler> FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams&) override {
    flights.push_back({"chest"});
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const ui::LureCardToLureButtonFlyMechanicsParams& params) override {
    RecordedFlight flight{"card"};
    flight.Card = params.OriginalCard;
    flights.push_back(flight);
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(ui::TailedItemToUiElementFlyMechanicsParams) override {
    flights.push_back({"element"});
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(const ui::TailedItemToPointFlyMechanicsParams& params) override {
    // Only the chest-reward look is asked for here.
    RecordedFlight flight{params.EffectConfigVariant == services::balancing::FlyToResourceGroupEffectVariant::ChestReward ? "point" : "point?"};
    flight.Prototype = params.ItemPrototype;
    flight.Destination = params.CustomDestinationLocation;
    // Kept as a bare address for comparing identity; the record does not keep the pointed-to
    // object alive.
    flight.ElementType = params.TryFindElementOverride.get();
    flights.push_back(flight);
    return nullptr;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override { return active; }
  std::vector<RecordedFlight> flights;
  // Nothing sets this, so whoever watches it sees no flight in progress, even after flights were
  // recorded.
  platform::reactive::ReactiveProperty<bool> active{false};
};

// One object plays both the model and its events: chestModelFace and chestEventsFace point to the
// same instance. That is why ChestOpeningClaimed, which calls RewardClaimed, reaches whoever
// subscribed to OnRewardClaimed through the events interface.
class RecordedChests final : public player_state::IChestRewardModel, public player_state::IChestRewardModelEvents {
 public:
  void ReceiveLocationReward(int16_t, const std::string&) override {}
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t, std::string, bool) override { co_return; }
  void RewardClaimed() override { OnRewardClaimed(); }
  void ChestReceived(int16_t chestId, player_state::ChestRewards rewards, player_state::ChestSource chestSource,
                     std::optional<state_machine::FishingGameStates> fishingGameStates, int32_t price,
                     player_state::ChestOpenSource chestOpenSource) override {
    // The enums are stored as plain numbers because HandedChest in the header does without their
    // definitions. The fishing state stays empty when none was passed, which keeps "no state"
    // apart from a state numbered 0.
    HandedChest chest{chestId, std::move(rewards), static_cast<int32_t>(chestSource), std::nullopt, price,
                      static_cast<int32_t>(chestOpenSource)};
    if (fishingGameStates) chest.FishingState = static_cast<int32_t>(*fishingGameStates);
    handed.push_back(std::move(chest));
  }
  void ChestReceived(const player_state::ChestData&, player_state::ChestRewards, player_state::ChestSource,
                     std::optional<state_machine::FishingGameStates>, int32_t, player_state::ChestOpenSource) override {
    // Chest id -1 marks a call through this overload. Its arguments are not kept, so a test that
    // expects a real id notices the difference.
    handed.push_back({-1, {}, 0, std::nullopt, 0, 0});
  }
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }
  std::vector<HandedChest> handed;
};

class RecordedShop final : public ui::IShopModel {
 public:
  ui::ShopCategory InitialCategory() const override { return _category; }
  void SetInitialCategory(ui::ShopCategory category) override {
    _category = category;
    // Stored by name, in order, so opening the same category twice leaves two records, while
    // InitialCategory gives back only the latest.
    opened.push_back(Orvendal::EnumToString(category.Type));
  }
  std::vector<std::string> opened;

 private:
  ui::ShopCategory _category;
};

class TutorialPasses final : public networking::ITutorialNetworkHandler {
 public:
  platform::async::Task<void> CompleteTutorialSteps(::Common::Base::Types::Enums::TutorialStepsEnum) override { co_return; }
  platform::async::Task<void> PassTutorial(::Common::Base::Types::Enums::TutorialPassingType type) override {
    // Only the first-reward pass is counted. Other passing types, and the remaining calls of this
    // handler, complete without leaving a trace.
    if (type == ::Common::Base::Types::Enums::TutorialPassingType::FirstRewardClaim) ++firstRewardPasses;
    co_return;
  }
  platform::async::Task<void> ForceTutorialComplete() override { co_return; }
  platform::async::Task<void> LureMenuVisit() override { co_return; }
  platform::async::Task<void> StarsTutorialCompleted() override { co_return; }
  platform::async::Task<void> DuelHintShown() override { co_return; }
  platform::async::Task<void> QuestTutorialPassCompleted() override { co_return; }
  platform::async::Task<void> LureUpgradeTutorialCompleted() override { co_return; }
  platform::async::Task<void> DailyChallengeTutorialSteps(::Common::Base::Types::Enums::DailyChallengeTutorialSteps) override { co_return; }
  int firstRewardPasses = 0;
};

// The parts with initialisers exist from the constructor on. itemConsts and validator stay null
// until SetUp, since the first is built from appEvents and balancing and the second from the
// first.
struct StarScreenTest::Parts {
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing =
      std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  std::shared_ptr<platform::async::CancellationTokenSource> inventoryLifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::CustomFishValidator> validator;
};


StarScreenTest::StarScreenTest()
    : logs(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      steps(std::make_shared<StarSteps>()),
      claims(std::make_shared<HeldClaims>()),
      flights(std::make_shared<RecordedFlights>()),
      chests(std::make_shared<RecordedChests>()),
      shop(std::make_shared<RecordedShop>()),
      passes(std::make_shared<TutorialPasses>()),
      tutorialData(std::make_shared<FishCollectionsTutorialData>()),
      entry(std::make_shared<ui::StarProgressViewEntryData>()),
      album(std::make_shared<ui::FishAlbumViewEntryData>()),
      appLifetime(std::make_shared<pa::CancellationTokenSource>()),
      delays(std::make_shared<sb::StarProgressAnimationConfig>()),
      _parts(std::make_unique<Parts>()) {
  // The interface pointers share ownership with the fakes. The conversion has to happen where the
  // classes are complete, as the header only declares them.
  flightsFace = flights;
  chestModelFace = chests;
  chestEventsFace = chests;
  shopFace = shop;
}

// Defaulted here and not in the header because destroying the unique_ptr needs the full definition
// of Parts.
StarScreenTest::~StarScreenTest() = default;

void StarScreenTest::SetUp() {
  StarTrackTest::SetUp();
  auto& parts = *_parts;
  parts.itemConsts = std::make_shared<player_state::ItemConsts>(parts.appEvents, parts.balancing);
  parts.validator = std::make_shared<player_state::CustomFishValidator>(parts.itemConsts);
  // Fired once ItemConsts has been given the events and before the inventory is built from the
  // validator that uses those constants.
  parts.appEvents->OnStorageSynced.Trigger();
  // The last argument is an aliasing shared_ptr with no owner: it points to the main thread of
  // `frames` without keeping it alive. This holds because `frames` belongs to the base fixture,
  // whose members are destroyed after `inventory`.
  inventory = std::make_shared<player_state::UserInventory>(
      parts.binding, parts.balancing, parts.validator, parts.appEvents, parts.inventoryLifetime,
      std::shared_ptr<engine::IMainThreadRunner>(std::shared_ptr<void>(), &frames.MainThread()));
  rewardsData = std::make_shared<cr::CollectionRewardsData>(inventory);
  rewardsModel = std::make_shared<cr::CollectionRewardsModel>(rewardsData, claims, steps, std::make_shared<NoCurrencyJournal>(),
                                                              std::make_shared<cr::AchievementsData>());
  tutorialState = std::make_shared<player_state::TutorialStateModel>(
      inventory, std::make_shared<player_state::testing::FakeShopModel>(), rules, parts.appEvents,
      std::make_shared<player_state::testing::FakeChestsService>(), passes);
  tutorialModel = std::make_shared<FishCollectionsTutorialModel>(tutorialState, std::make_shared<ScreenThresholds>(), tutorialData,
                                                                 rewardsData, rewardsModel, inventory, nullptr);

  // Pages come before the scene parts, and Install is left to the test, which can set its track
  // and player first.
  MakePages();
  MakeSceneParts();
}

void StarScreenTest::TearDown() {
  // As the scene's container ends: the sub-container serving the popup is
  // held until the late disposal.
  if (container) {
    container->Disposables().Dispose();
    container->Disposables().LateDispose();
  }
  // The fixture's own references are dropped after the container has disposed its objects and
  // before the pages and the tutorial model, which were bound beside them, are disposed.
  presenter.reset();
  firstTutorial.reset();
  areaTutorial.reset();
  DisposePages();
  if (tutorialModel) tutorialModel->Dispose();
  // Claims the test left unanswered end unanswered.
  claims->waiting.clear();
  StarTrackTest::TearDown();
  // The constructor installed the capturing writer globally. It is taken out last, so warnings
  // logged during teardown still reach it and the next test does not inherit it.
  Orvendal::Logger::Log::SetLogger(nullptr);
}

void StarScreenTest::Track(std::vector<StarEntry> entries, int32_t beyond) {
  steps->rows.clear();
  // Each row carries the rewards of the entry before it, which undoes the shift StarSteps applies
  // when read. Entries (10, A) and (30, B) with the default `beyond` become the rows (10, none),
  // (30, A) and (1030, B), which are read back as (10, A) and (30, B).
  for (size_t i = 0; i < entries.size(); ++i)
    steps->rows.push_back(std::make_shared<StarStepRow>(entries[i].Stars, i == 0 ? std::vector<ItemValue>{} : entries[i - 1].Rewards));
  // The closing row holds the last entry's rewards. An empty track gets no rows at all, which also
  // keeps back() off an empty vector; every star count then gives step -1.
  if (!entries.empty())
    steps->rows.push_back(std::make_shared<StarStepRow>(entries.back().Stars + beyond, entries.back().Rewards));
}

void StarScreenTest::Player(int32_t stars, int32_t starStep, int32_t lastViewedStars) {
  // The item type and id alone tell the three values apart; Fishings uses the same handler with a
  // counter item.
  inventory->UserResourcesItemsGot(std::vector<player_state::ResourcesItemDTO>{
      {ItemType::Personal, static_cast<int16_t>(PersonalItemType::Stars), stars},
      {ItemType::Personal, static_cast<int16_t>(PersonalItemType::StepStars), starStep},
      {ItemType::Personal, static_cast<int16_t>(PersonalItemType::LastViewedStarsInProgressBar), lastViewedStars}});
}

// Writes to the rewards data directly, without the model or a claim, so a step can be pending
// without any play leading up to it.
void StarScreenTest::Pend(int16_t step) { rewardsData->PendingRewardStarStepsAccess().Add({step}); }

void StarScreenTest::Unpend(int16_t step) { rewardsData->PendingRewardStarStepsAccess().Remove({step}); }

void StarScreenTest::Fishings(int32_t count) {
  inventory->UserResourcesItemsGot(std::vector<player_state::ResourcesItemDTO>{
      {ItemType::Counter, static_cast<int16_t>(player_state::CounterItemType::FishingSuccess), count}});
}

void StarScreenTest::Grant(std::vector<ItemValue> items) {
  // Needs at least one waiting claim, as front() on an empty deque is undefined. The source is
  // moved out and popped before it is answered, because code that resumes on the answer may send a
  // new claim into the same queue.
  auto source = std::move(claims->waiting.front());
  claims->waiting.pop_front();
  source.SetResult(std::move(items));
}

void StarScreenTest::Refuse() {
  auto source = std::move(claims->waiting.front());
  claims->waiting.pop_front();
  // The code awaiting the claim sees this as an exception thrown from its await, not as an empty
  // reward list.
  source.SetException(std::make_exception_ptr(platform::InvalidOperationException("refused")));
}

std::vector<int16_t> StarScreenTest::ClaimsSent() const { return claims->sent; }
std::vector<int32_t> StarScreenTest::LastViewedReports() const { return claims->lastViewed; }
std::size_t StarScreenTest::ClaimsWaiting() const { return claims->waiting.size(); }
const std::vector<HandedChest>& StarScreenTest::Chests() const { return chests->handed; }
void StarScreenTest::ChestOpeningClaimed() { chests->RewardClaimed(); }
const std::vector<RecordedFlight>& StarScreenTest::Flights() const { return flights->flights; }
void StarScreenTest::ClearFlights() { flights->flights.clear(); }
bool StarScreenTest::ChestOpeningHeard() const { return chests->OnRewardClaimed.HasSubscribers(); }
std::vector<std::string> StarScreenTest::ShopCategoriesOpened() const { return shop->opened; }
int StarScreenTest::TutorialPassesSent() const { return passes->firstRewardPasses; }

// Rounds to whole frames of 0.1 s, which also absorbs float error in the product. 1.5 runs 15
// frames, 0.25 becomes 2.5 and runs 3, and 0.04 runs none.
void StarScreenTest::Seconds(float seconds) { frames.Step(static_cast<int>(std::lround(seconds * 10.0f)), 0.1f); }

std::vector<std::string> StarScreenTest::Warnings() const { return logs->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning); }

bool StarScreenTest::Warned(const std::string& start) const {
  const auto warnings = Warnings();
  return std::any_of(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.starts_with(start); });
}

// Reads the state back from which objects are switched on, so the order of the checks decides when
// several are: first-step text, then claimed tint, then claim button, with Locked as the
// remainder. It uses activeSelf, so a hidden parent does not change the answer. The local `entry`
// is a step view and hides the fixture member of that name.
star_progress::StarsProgressStepState StarScreenTest::StateOf(int32_t step) const {
  using S = star_progress::StarsProgressStepState;
  const auto& entry = Step(static_cast<size_t>(step));
  if (entry._firstStepText->activeSelf()) return S::FirstStep;
  if (entry._claimedTint->activeSelf()) return S::Claimed;
  if (entry._claimButton->gameObject().activeSelf()) return S::Available;
  return S::Locked;
}

bool StarScreenTest::LoaderOn(int32_t step) const { return Step(static_cast<size_t>(step)).LoaderButton()->LoaderActive(); }

int32_t StarScreenTest::LeftmostEntry() const {
  // The content moves left as the track scrolls, so its x turns negative and is negated here. If a
  // step were 200 wide, x = -600 would give 3, -690 would still give 3 and -700 would give 4.
  return static_cast<int32_t>(std::lround(-track->Content()->anchoredPosition().x / layout.StepSize.x));
}

}  // namespace game::features::collections::testing
