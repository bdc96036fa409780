/*
 * Lets a test set up pending needs, send the ceremonies strategy through a visit and read which
 * steps it started. Visit starts the strategy with a callback that counts exits and then steps the
 * engine; Leave ends the visit and clears the count, so it belongs between two visits. The doubles
 * mostly count calls or hold a value the test sets, and the strategy shares them through the
 * pointers it was built with. The area selector is shown once per run, and UseTheSelector takes it
 * out of the way for tests about other steps.
 */
#pragma once
// The ceremonies' fixture over the round end's: the real state with counted
// stand-ins for its steps. Compiled once (pre_fishing_ceremonies_fixture*.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/fishing/states/ready_to_fishing_mechanics.h"
#include "game/fishing/tests/rod_doubles.h"
#include "game/fishing/tests/round_end_doubles.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/fishing/states/daily_challenge_reward_model_face.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/fishing/states/rate_us_data_face.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_data.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/event.h"

namespace game::fishing::testing::ceremonies {

namespace ps = game::player_state;
namespace sm = game::state_machine;

using ::game::fishing::testing::MakeInputLock;
using ::game::fishing::testing::NoBestFish;
using ::game::fishing::testing::RoundEndTest;
using ::game::fishing::testing::SuccessScreen;

// The hub's interface, hook and rod set-ups, counted.
class CountedSetUp final : public IReadyToFishingInterfaceShow,
                           public IReadyToFishingHookSetup,
                           public IReadyToFishingRodSetup {
 public:
  // One object serves all three set-up roles, so a test reads hooks and rods from the same place;
  // Deactivate is not counted.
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
  // Both counts give open, which a test writes directly to pretend a popup is up. PushPopup raises
  // it and nothing here lowers it or fires the events, so closing means setting it back by hand.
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
  // Ignores the area id: the one reward is returned whatever area is asked for, and stays pending.
  // DequeueReward hands it out once and leaves null.
  ps::AreaRewardPtr GetRewardForArea(int16_t) const override { return reward; }
  ps::AreaRewardPtr DequeueReward() override { return std::exchange(reward, nullptr); }
  platform::async::Task<void> ReportRewardPopupShownAsync(int16_t) override { co_return; }
  ps::AreaRewardPtr reward;
};
// Receives an area's reward and claims it at once, in the caller's frame.
class AreaRewardReceipt final : public ps::IChestRewardModel, public ps::IChestRewardModelEvents {
 public:
  explicit AreaRewardReceipt(std::shared_ptr<PendingAreaReward> rewards) : rewards(std::move(rewards)) {}
  // The reward is cleared before the claim is announced, so a listener that asks again from inside
  // OnRewardClaimed finds nothing pending.
  void ReceiveLocationReward(int16_t areaId, const std::string&) override {
    received.push_back(areaId);
    rewards->reward = nullptr;
    OnRewardClaimed();
  }
  platform::async::Task<> ReceiveLocationRewardAsync(int16_t areaId, std::string spriteId, bool) override {
    ReceiveLocationReward(areaId, spriteId);
    co_return;
  }
  void RewardClaimed() override {}
  void ChestReceived(int16_t, ps::ChestRewards, ps::ChestSource, std::optional<sm::FishingGameStates>, int32_t,
                     ps::ChestOpenSource) override {}
  void ChestReceived(const ps::ChestData&, ps::ChestRewards, ps::ChestSource, std::optional<sm::FishingGameStates>, int32_t,
                     ps::ChestOpenSource) override {}
  platform::async::Task<> DoubleAndStoreReward() override { co_return; }
  std::shared_ptr<PendingAreaReward> rewards;
  std::vector<int32_t> received;
};
// Counts the claim announcements; the refresh is the popup's, never the ceremonies'.
class CountedDailyChallengeReward final : public IDailyChallengeRewardModel {
 public:
  platform::async::Task<> UpdateDailyChallengeRewards() override { co_return; }
  void ClaimReward() override { ++claims; }
  int claims = 0;
};
// The rate-us prompt, due when the test says.
class SettableRateUs final : public IRateUsData {
 public:
  // Hands out the property itself, so a test's SetValue on due is seen through the interface at
  // once.
  const platform::reactive::IReadOnlyReactiveProperty<bool>& NeedToShow() const override { return due; }
  bool Shown() const override { return false; }
  platform::reactive::ReactiveProperty<bool> due{false};
};
class PendingExtra final : public ps::IExtraCeremonies {
 public:
  void Execute() override { ++runs; }
  int runs = 0;
};

class CeremoniesTest : public RoundEndTest {
 public:
  CeremoniesTest();
  ~CeremoniesTest() override;
  // Enters the state and runs `frames` frames; the steps this visit started.
  std::vector<std::string> Visit(int frames = 10) {
    // Started keeps growing over the visits of one strategy, so the size beforehand marks where
    // this visit begins. If an earlier visit started one step, the result begins at index 1.
    const size_t before = strategy->Queue().Started.size();
    strategy->Start(std::make_shared<sm::PreFishingCeremoniesCallbacks>([this] { ++exits; }));
    engine.Step(frames);
    const auto& started = strategy->Queue().Started;
    return {started.begin() + static_cast<std::ptrdiff_t>(before), started.end()};
  }
  void Leave() {
    // Resetting the count after the exit makes a later check of exits speak of the next visit
    // alone.
    strategy->Exit();
    exits = 0;
  }
  // Asking is what uses it up: the call answers true once per run, and later visits then pass over
  // the selector. It fails if the run's selector is already spent.
  void UseTheSelector() { ASSERT_TRUE(strategy->NeedToShowAreaSelector()); }
  // The strategy rebuilt over another chest reward model.
  void UseChestRewardModel(std::shared_ptr<ps::IChestRewardModel> model, std::shared_ptr<ps::IChestRewardModelEvents> events) {
    // The other fixture members carry over, state and inventory included. chests keeps pointing at
    // the receipt from the constructor, even when the new strategy reports elsewhere.
    strategy = MakeStrategy(std::move(model), std::move(events));
  }
  // Makes three needs pending at once: a reward for area 4, a daily reward with place 2 and one
  // extra ceremony. The extra is added anew at each call, so a test that calls this in a loop
  // removes it between rounds.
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
  // In place before the constructor body builds the state and the strategy, with a memory-backed
  // store instead of a persistent one.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<ps::DuelStateModel> duel = std::make_shared<ps::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1), std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<ps::testing::FakeGameRulesBalancing>());
  std::shared_ptr<ui::testing::StillDuelFlowManager> duelFlow = std::make_shared<ui::testing::StillDuelFlowManager>();
  // The strategy gets duelFlow directly and this provider through GameCeremoniesData; the
  // constructor puts the same duelFlow in it, so setting InDuel reaches both paths.
  std::shared_ptr<Quellbay::Utils::CrossSceneProvider<ui::IDuelFlowManager>> duelFlows =
      std::make_shared<Quellbay::Utils::CrossSceneProvider<ui::IDuelFlowManager>>();
  std::shared_ptr<game::fishing::testing::TestRodProvider> rods = std::make_shared<game::fishing::testing::TestRodProvider>();
  std::shared_ptr<CountedSetUp> setUp = std::make_shared<CountedSetUp>();
  std::shared_ptr<CountedPopups> popups = std::make_shared<CountedPopups>();
  std::shared_ptr<ps::CeremoniesModel> extras = std::make_shared<ps::CeremoniesModel>();
  std::shared_ptr<PendingExtra> extra = std::make_shared<PendingExtra>();
  std::shared_ptr<PendingAreaReward> areaRewards = std::make_shared<PendingAreaReward>();
  // The receipt built in the constructor, kept so tests can read received; it shares areaRewards
  // and clears the reward there.
  std::shared_ptr<AreaRewardReceipt> chests;
  std::shared_ptr<CountedDailyChallengeReward> daily = std::make_shared<CountedDailyChallengeReward>();
  std::shared_ptr<ps::RewardModel> rewardModel = std::make_shared<ps::RewardModel>();
  std::shared_ptr<ui::ScreensData> screensData =
      std::make_shared<ui::ScreensData>(std::make_shared<ui::ChestRewardViewEntryData>());
  std::shared_ptr<ui::AreaSelectorViewEntryData> selector = std::make_shared<ui::AreaSelectorViewEntryData>();
  std::shared_ptr<SettableRateUs> rateUs = std::make_shared<SettableRateUs>();
  std::shared_ptr<ui::RateUsViewEntryData> rateUsEntry = std::make_shared<ui::RateUsViewEntryData>();
  std::shared_ptr<PreFishingCeremoniesStateStrategy> strategy;
  int exits = 0;

 private:
  // Built in pre_fishing_ceremonies_fixture_strategy.cpp.
  std::shared_ptr<PreFishingCeremoniesStateStrategy> MakeStrategy(std::shared_ptr<ps::IChestRewardModel> model,
                                                                  std::shared_ptr<ps::IChestRewardModelEvents> events);
};

}  // namespace game::fishing::testing::ceremonies
