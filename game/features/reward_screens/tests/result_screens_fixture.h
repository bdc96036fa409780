/*
 * Supplies fixed answers for what the round-end screens read, and a base test that joins them to a
 * real fishing state model. SetUp builds the store first, then the model over its inventory, then
 * the overlay and the combo counter. A test fills the round with Catch, changes totals through the
 * public fields of the fakes, and moves time on with Frames. Haptics end up as text in the shared
 * events list, where their order can be checked against other entries.
 */
#pragma once
// The two round-end screens in their default layouts, driven frame by frame:
// the area screens' store, inventory and localisation, the round's real state
// model over fixed balancing answers, and the collection rewards as fixed
// totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/features/reward_screens/results/result_screens_installers.h"
#include "game/features/reward_screens/tests/screens_store_fixture.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/app_services/testing/recording_vibration_system.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/testing/quiet_rewards_model.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/results/fishing_result_fa_badge.h"
#include "game/ui/results/fishing_result_stars.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/ui/testing/card_view_services.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::reward_screens::testing {

namespace cr = ::game::services::collection_rewards;

// The pending queries answer no whatever the two collections hold, so adding to steps or fishes
// does not make a reward pending. The totals are live: a test calls SetValue on a public property,
// and a screen holding the read-only reference sees the same object change.
class FixedCollectionRewardsData final : public cr::ICollectionRewardsData {
 public:
  const platform::reactive::ReactiveCollection<cr::PendingStarReward>& PendingRewardStarSteps() const override { return steps; }
  const platform::reactive::ReactiveCollection<cr::PendingFishReward>& PendingRewardNewFishes() const override { return fishes; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarsCount() const override { return stars; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& StarProgressStep() const override { return step; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& LastViewedStarProgress() const override { return viewed; }
  bool HasAnyPendingReward() const override { return false; }
  bool HasPendingNewFishReward() const override { return false; }
  bool HasPendingStarStepReward() const override { return false; }
  bool HasPendingStarStepReward(int16_t) const override { return false; }
  bool HasPendingNewFishReward(int16_t) const override { return false; }
  // No step is waiting to be claimed, in line with the pending queries above.
  int32_t GetFirstUnclaimedStep() const override { return -1; }

  platform::reactive::ReactiveCollection<cr::PendingStarReward> steps;
  platform::reactive::ReactiveCollection<cr::PendingFishReward> fishes;
  platform::reactive::ReactiveProperty<int32_t> stars{0};
  platform::reactive::ReactiveProperty<int32_t> step{0};
  platform::reactive::ReactiveProperty<int32_t> viewed{0};
};


// The stats without the combo are the test's.
class FixedResultStats final : public ps::IFishingResultBalancingProvider {
 public:
  // Returns the same stats for any input and notes the arguments, so a test can check what was
  // asked separately from what is shown. The optional fourth argument is dropped and does not
  // appear in asked.
  ps::FishingResultStats CalculateFishingResultStats(int16_t fishId, double points, double comboCoef, std::optional<double>,
                                                     int16_t locationId) const override {
    asked.push_back({fishId, points, comboCoef, locationId});
    return stats;
  }
  int32_t CalculateFishWeight(double, int16_t, int16_t, std::optional<double>) const override { return 0; }
  struct Asked {
    int16_t fishId;
    double points;
    double comboCoef;
    int16_t locationId;
  };
  // Mutable because the interface method is const but still has to record its call.
  mutable std::vector<Asked> asked;
  ps::FishingResultStats stats;
};

// The start index stays at blocked for any lure level. The levels asked for are kept in call
// order, so a test can check which level was passed.
class FixedBlockedStars final : public services::balancing::IStarBalancingProvider {
 public:
  int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const override {
    levels.push_back(lureLevel);
    return blocked;
  }
  int32_t blocked = 3;
  mutable std::vector<int16_t> levels;
};

// Maps a fish to itself, so records are looked up under the caught fish's own id.
class OwnBestFishIds final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// Haptics and claims in one sequence.
inline std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> LoggedVibrations(
    std::vector<std::string>& events) {
  auto vibrations = std::make_shared<services::app_services::testing::RecordingVibrationSystem>();
  // The callback holds a reference to the caller's list, so that list must outlive any haptic
  // played through the returned object. An enum value of 2 is logged as "haptic 2".
  vibrations->OnHaptic = [&events](services::app_services::HapticType type) {
    events.push_back("haptic " + std::to_string(static_cast<int>(type)));
  };
  return vibrations;
}

class ResultScreensTest : public AreaStoreTest {
 protected:
  // Used both as the id of the lure put into the inventory and as the id of the caught fish. Catch
  // therefore always describes a fish whose card the store already holds, at LureLevel.
  static constexpr int16_t FishId = 7;
  static constexpr int32_t LureLevel = 2;

  void SetUp() override {
    AreaStoreTest::SetUp();
    BuildStore({{1, 0}, {2, 30}}, {ResourcesItemDTO{ItemType::Lure, FishId, LureLevel}});
    // Must follow BuildStore, because the model takes the inventory. The rules and result stats
    // come from member initialisers and so exist before SetUp runs.
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<ps::SettableEquippedRodCardsData>(), rules,
                                                    resultStats, std::make_shared<ps::TensionData>(),
                                                    std::make_shared<OwnBestFishIds>());
    auto overlayObject = platform::engine::GameObject::Create("Overlay");
    overlayObject->AddComponent<platform::engine::RectTransform>();
    // The objects list keeps the overlay's game object alive alongside the component pointer the
    // test uses.
    objects.push_back(overlayObject);
    overlay = overlayObject->AddComponent<ui::GameUiOverlay>();
    // Starts switched off, so an active overlay later on is the work of the code under test.
    overlay->SetActiveness(false);
    combo = ui::BuildUpperComboCounter(nullptr);
    objects.push_back(platform::engine::SharedOf(combo->gameObject()));
  }

  // The round's fish as the server sent it.
  void Catch(uint8_t stars, uint8_t newStars, int32_t comboBonus = 0) {
    // Goes on the state itself and not on the fish. It is rewritten at each call, so a second
    // Catch without a bonus returns it to 0.
    state->ComboBonus = comboBonus;
    auto& fish = state->FishData;
    fish.ItemId = FishId;
    fish.Name = "Perch";
    fish.Weight = 1234;
    fish.Points = 120;
    fish.GoldReward = 40;
    // The two arguments go to different fields: Catch(2, 1) gives CurrentItemLevel 2 and BestStars
    // 1. Swapping them would still compile, as both are uint8_t.
    fish.CurrentItemLevel = stars;
    fish.BestStars = newStars;
    fish.IsNew = true;
    state->TagStrings = std::vector<std::string>{"Night"};
  }

  // Expected weights are formatted by the fixture's own localisation, so tests need not spell out
  // separators or units.
  std::string Weight(int32_t grams) const { return localisation->GetLocalisedWeight(static_cast<float>(grams), 4, ""); }
  void Frames(int n) { net.engine.Step(n); }

  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<FixedResultStats> resultStats = std::make_shared<FixedResultStats>();
  std::shared_ptr<FixedBlockedStars> blockedStars = std::make_shared<FixedBlockedStars>();
  std::shared_ptr<FixedCollectionRewardsData> rewardsData = std::make_shared<FixedCollectionRewardsData>();
  // Built in an initialiser because the milestone of 30 has to be set on the concrete model. A new
  // one is made for each test, so changes do not carry over.
  std::shared_ptr<cr::testing::QuietRewardsModel> milestone = [] {
    auto model = std::make_shared<cr::testing::QuietRewardsModel>();
    model->milestone = 30;
    return model;
  }();
  std::shared_ptr<ui::testing::FakeCardsSettings> cardsSettings = std::make_shared<ui::testing::FakeCardsSettings>();
  std::vector<std::string> events;
  // Has to stay declared after events. Members are initialised in declaration order, and the
  // callback made here keeps a reference to that list.
  std::shared_ptr<services::app_services::testing::RecordingVibrationSystem> vibrations = LoggedVibrations(events);
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<ui::GameUiOverlay> overlay;
  std::shared_ptr<ui::UpperComboCounterController> combo;
};

}  // namespace game::features::reward_screens::testing
