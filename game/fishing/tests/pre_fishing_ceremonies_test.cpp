// The ceremonies before a round: which steps run at which visit, and what
// holds the exit, on hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/ready_to_fishing_mechanics.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/duel_participants.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/round_end_services.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/event.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace si = game::stand_ins;
namespace sm = game::state_machine;

using testing::MakeInputLock;
using testing::NoBestFish;
using testing::RoundEndTest;
using testing::SuccessScreen;

// The hub's interface, hook and rod set-ups, counted.
class CountedSetUp final : public IReadyToFishingInterfaceShow,
                           public IReadyToFishingHookSetup,
                           public IReadyToFishingRodSetup {
 public:
  void Activate() override { ++shows; }
  void Deactivate() override {}
  void SetupHook() override { ++hooks; }
  void SetupRod() override { ++rods; }
  int shows = 0, hooks = 0, rods = 0;
};
// A popup stack that only counts.
class CountedPopups final : public ui::IPopupStackManager {
 public:
  platform::Event<std::shared_ptr<ui::IPopup>>& OnPopupInStackShown() override { return shown; }
  platform::Event<std::shared_ptr<ui::IPopup>>& OnPopupInStackClosed() override { return closed; }
  platform::Event<>& OnAllPopupsClosed() override { return allClosed; }
  int PopupsInStackThatAffectStateMachine() const override { return open; }
  int PopupsInStack() const override { return open; }
  std::vector<std::shared_ptr<ui::IPopup>> Popups() const override { return {}; }
  void PushPopup(std::shared_ptr<ui::IPopup>, bool) override { ++open; }
  platform::Event<std::shared_ptr<ui::IPopup>> shown, closed;
  platform::Event<> allClosed;
  int open = 0;
};
// One area's reward, pending until received.
class PendingAreaReward final : public ps::IAreaRewardsSystem {
 public:
  ps::AreaRewardPtr GetRewardForArea(int16_t) const override { return reward; }
  ps::AreaRewardPtr DequeueReward() override { return std::exchange(reward, nullptr); }
  platform::async::Task<void> ReportRewardPopupShownAsync(int16_t) override { co_return; }
  ps::AreaRewardPtr reward;
};
class AreaRewardReceipt final : public si::IChestRewardModel, public si::IChestRewardModelEvents {
 public:
  explicit AreaRewardReceipt(std::shared_ptr<PendingAreaReward> rewards) : rewards(std::move(rewards)) {}
  void ReceiveLocationReward(int32_t areaId, const std::string&) override {
    received.push_back(areaId);
    rewards->reward = nullptr;
    OnRewardClaimed();
  }
  std::shared_ptr<PendingAreaReward> rewards;
  std::vector<int32_t> received;
};
class PendingExtra final : public ps::IExtraCeremonies {
 public:
  void Execute() override { ++runs; }
  int runs = 0;
};

class CeremoniesTest : public RoundEndTest {
 public:
  CeremoniesTest() {
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
    inventory = MakeInventory();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    duelFlows->SetInstance(duelFlow);
    rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
    auto receipt = std::make_shared<AreaRewardReceipt>(areaRewards);
    chests = receipt;
    strategy = std::make_shared<PreFishingCeremoniesStateStrategy>(PreFishingCeremoniesStateStrategy::Collaborators{
        game::fishing::testing::MakeHub(), nullptr, state, inventory, duelFlow, host,
        MakeInputLock(), std::make_shared<SuccessScreen>(),
        std::make_shared<services::localisation::LocalisationDataProvider>(
            nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr),
        std::make_shared<ui::UiItemsFlyMechanicsService>(std::make_shared<ui::FlyingItemRunner>(), nullptr, nullptr, nullptr, nullptr), setUp, setUp, setUp, popups, extras, areaRewards, receipt,
        receipt, daily, std::make_shared<ui::AreaSelectorViewEntrySystem>(selector), selector,
        std::make_shared<ui::RateUsViewEntrySystem>(std::make_shared<ui::RateUsViewEntryData>()),
        std::make_shared<ps::testing::FakeEquippedLureCardsData>(), rods, std::make_shared<ui::ScreenDataLayer>(),
        std::make_shared<GameCeremoniesData>(state, duel, duelFlows), std::make_shared<si::IChampionshipData>(),
        std::make_shared<si::IRateUsData>()});
  }
  ~CeremoniesTest() override {
    strategy.reset();
    state.reset();
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
  }
  // Enters the state and runs `frames` frames; the steps this visit started.
  std::vector<std::string> Visit(int frames = 10) {
    const size_t before = strategy->Queue().Started.size();
    strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
    engine.Step(frames);
    const auto& started = strategy->Queue().Started;
    return {started.begin() + static_cast<std::ptrdiff_t>(before), started.end()};
  }
  void Leave() {
    strategy->Exit();
    exits = 0;
  }
  void UseTheSelector() { ASSERT_TRUE(strategy->NeedToShowAreaSelector()); }
  void PendAll() {
    auto reward = std::make_shared<ps::AreaReward>();
    reward->AreaId = 4;
    areaRewards->reward = reward;
    inventory->Items[ps::UserInventory::PersonalId(ps::PersonalItemType::DailyChallengeRewardAvailable)] = 2;
    extras->ExtraPreFishingCeremonies().Add(extra);
  }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<si::FakeDuelParticipantModel>(1), std::make_shared<si::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<si::DuelFlowManager> duelFlow = std::make_shared<si::DuelFlowManager>();
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<si::DuelFlowManager>> duelFlows =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<si::DuelFlowManager>>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<CountedSetUp> setUp = std::make_shared<CountedSetUp>();
  std::shared_ptr<CountedPopups> popups = std::make_shared<CountedPopups>();
  std::shared_ptr<ps::CeremoniesModel> extras = std::make_shared<ps::CeremoniesModel>();
  std::shared_ptr<PendingExtra> extra = std::make_shared<PendingExtra>();
  std::shared_ptr<PendingAreaReward> areaRewards = std::make_shared<PendingAreaReward>();
  std::shared_ptr<AreaRewardReceipt> chests;
  std::shared_ptr<si::DailyChallengeRewardModel> daily = std::make_shared<si::DailyChallengeRewardModel>();
  std::shared_ptr<ui::AreaSelectorViewEntryData> selector = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<PreFishingCeremoniesStateStrategy> strategy;
  int exits = 0;
};

using Steps = std::vector<std::string>;

TEST_F(CeremoniesTest, RetryModeAndDuelsPassOverTheSkippableStepsAndLeave) {
  struct Case {
    const char* name;
    std::function<void(CeremoniesTest&)> given;
  };
  const Case cases[] = {
      {"retry mode", [](CeremoniesTest& t) { t.state->RetryIsActive = true; }},
      {"a duel", [](CeremoniesTest& t) { t.duelFlow->IsInDuelStates.SetValue(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PreFishingCeremoniesStateStrategy::ResetForNewRun();
    if (std::string(c.name) == "retry mode") UseTheSelector();
    PendAll();
    c.given(*this);
    EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"}) << "no selector, extras, area or daily reward";
    EXPECT_EQ(exits, 1) << "the pending needs of skipped steps do not hold the exit";
    EXPECT_EQ(extra->runs, 0);
    EXPECT_EQ(chests->received, std::vector<int32_t>{});
    EXPECT_EQ(daily->Shown, std::vector<int32_t>{});
    Leave();
    state->RetryIsActive = false;
    duelFlow->IsInDuelStates.SetValue(false);
    extras->ExtraPreFishingCeremonies().Remove(extra);
  }
  // The duel left the run's selector to the first visit outside a duel.
  EXPECT_TRUE(strategy->NeedToShowAreaSelector());
}

TEST_F(CeremoniesTest, TheSelectorShowsAtTheFirstVisitOfTheRunOnly) {
  EXPECT_EQ(Visit(), Steps{"ShowAreaSelector"});
  EXPECT_TRUE(selector->State().Value().Enabled);
  EXPECT_EQ(exits, 0) << "the selector's flow leaves through a screen";
  Leave();
  selector->WriteState().SetValue({false, false, false});
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, WithNothingDueTheStateLeavesTheFrameAfterTheExitStep) {
  UseTheSelector();
  strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
  ASSERT_TRUE(engine.StepUntil([this] { return !strategy->Queue().Started.empty(); }, 10));
  EXPECT_EQ(strategy->Queue().Started, Steps{"ExitStateIfPossible"});
  EXPECT_EQ(setUp->hooks, 1);
  EXPECT_EQ(setUp->rods, 1);
  EXPECT_EQ(exits, 0) << "not in the frame of the exit step";
  engine.Step(1);
  EXPECT_EQ(exits, 1);
  engine.Step(10);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnOpenPopupHoldsTheExitUntilItCloses) {
  UseTheSelector();
  popups->open = 1;
  EXPECT_EQ(Visit(60), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 0);
  popups->open = 0;
  engine.Step(2);
  EXPECT_EQ(exits, 1);
}

TEST_F(CeremoniesTest, AnAreaRewardPendingInRetryModeWaitsForTheNextVisitThatDoesNotSkip) {
  UseTheSelector();
  auto reward = std::make_shared<ps::AreaReward>();
  reward->AreaId = 4;
  areaRewards->reward = reward;
  state->RetryIsActive = true;
  EXPECT_EQ(Visit(), Steps{"ExitStateIfPossible"});
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(chests->received, std::vector<int32_t>{});
  Leave();
  state->RetryIsActive = false;
  EXPECT_EQ(Visit(), Steps{"ShowAreaRewards"});
  EXPECT_EQ(chests->received, std::vector<int32_t>{4});
}

}  // namespace
}  // namespace game::fishing
