/*
 * Lets a test build a real chest opening model and control what surrounds it. The balancing tables
 * supply the inputs, the scripted rewards handler decides how a claim or an addition ends, and the
 * limits recorder keeps what the model reports. OpeningModelParts owns these pieces through shared
 * pointers and passes the same objects to the model, so a test can change a field or read a record
 * while the model is in use. Failures and pending additions have to be set before the call they
 * are meant to affect.
 */
#pragma once
// The opening model's neighbours as tests set them: chest, reward and rod
// balancing from small tables, a collection rewards handler that answers
// what the test says (at once, or when the test completes it), and an ad
// limit service that records its limit updates.
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_reward_model.h"
#include "game/services/ads/ads_service.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/ui/screens_data.h"
#include "platform/async/task.h"

namespace game::features::chests::testing {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;
using UserAdsPtr = std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>;

class TableChestBalancing final : public services::balancing::IChestBalancingProvider {
 public:
  struct Row {
    std::string SpriteId, Name;
    bool DoubleFeature = false;
  };
  std::string GetChestSpriteId(int16_t chestId) const override { return Find(chestId).SpriteId; }
  std::string GetChestName(int16_t chestId) const override { return Find(chestId).Name; }
  bool GetChestDoubledEnabled(int16_t chestId) const override { return Find(chestId).DoubleFeature; }
  // Duels shorten nothing here, whichever chest is asked about.
  float GetSpeedUpDuelPercent(int16_t) const override { return 0; }
  std::map<int16_t, Row> rows;

 private:
  // An id without a row gives a default Row: empty sprite and name, doubling off. Tests can thus
  // leave out chests they do not care about. It returns by value because the fallback row is a
  // temporary.
  Row Find(int16_t chestId) const {
    const auto found = rows.find(chestId);
    return found == rows.end() ? Row{} : found->second;
  }
};

class SettableChestRewardBalancing final : public services::balancing::IChestRewardBalancingProvider {
 public:
  // The minimum price is fixed at 5, while the two drop settings below are plain fields that a
  // test may overwrite.
  int32_t ChestsOpenMinPrice() const override { return 5; }
  uint8_t NumberOfDropsOfNonRareCards() const override { return nonRareDrops; }
  float ProbabilityOfDroppingExceptionalOrLegendaryCard() const override { return exceptionalPercent; }
  uint8_t nonRareDrops = 3;
  float exceptionalPercent = 25;
};

class TableRodRewardBalancing final : public services::balancing::IRodRewardBalancingProvider {
 public:
  std::vector<ItemValue> GetDuplicateParts(int16_t rodId) const override {
    const auto found = parts.find(rodId);
    // A rod without an entry yields no duplicate parts, which is a valid answer and not an error.
    return found == parts.end() ? std::vector<ItemValue>{} : found->second;
  }
  std::map<int16_t, std::vector<ItemValue>> parts;
};

class ScriptedCollectionRewards final : public services::collection_rewards::ICollectionRewardsNetworkHandler {
 public:
  platform::async::Task<std::vector<ItemValue>> LocationRewardReceiveAsync(int16_t areaId) override {
    // The area is recorded before the failure is raised, so a refused claim still shows up in the
    // list. The exception is thrown inside the coroutine and reaches the caller through the task.
    areas.push_back(areaId);
    if (areaFailure) std::rethrow_exception(areaFailure);
    co_return areaRewards;
  }
  // The items are taken by value, so the coroutine owns them even if it is suspended while waiting
  // for the test.
  platform::async::Task<UserAdsPtr> AddItemsAsync(std::vector<ItemValue> items) override {
    added.push_back(items);
    // A pending addition takes precedence: its completion source alone decides the result, and
    // addFailure and userAds are not looked at. Otherwise a set failure is thrown, and without one
    // userAds is returned, null by default.
    if (pendingAddition) co_return co_await pendingAddition->Task();
    if (addFailure) std::rethrow_exception(addFailure);
    co_return userAds;
  }
  // The collections' own claims; the chests never send them.
  platform::async::Task<std::vector<ItemValue>> StarsRewardReceiveAsync(int16_t) override { co_return {}; }
  platform::async::Task<std::vector<ItemValue>> NewUnlockedFishRewardRecieveAsync(int16_t) override { co_return {}; }
  platform::async::Task<void> UpdateLastViewedStarsProgress(int32_t) override { co_return; }

  std::vector<ItemValue> areaRewards;
  std::exception_ptr areaFailure;
  UserAdsPtr userAds;
  std::exception_ptr addFailure;
  // When set, an addition waits for the test to complete it.
  std::shared_ptr<platform::async::TaskCompletionSource<UserAdsPtr>> pendingAddition;
  std::vector<int16_t> areas;
  std::vector<std::vector<ItemValue>> added;
};

class RecordedLimits final : public services::ads::IAdsLimitUpdates {
 public:
  struct Update {
    std::string Placement;
    // Optional values keep "not given" apart from 0, so a test can tell an update that left a
    // number out from one that set it to zero.
    std::optional<int32_t> AttemptsLeft, LastAttempt;
    // Memberwise equality lets a test compare the whole list of updates with an expected one,
    // order included.
    bool operator==(const Update&) const = default;
  };
  void Initialise(const UserAdsPtr&, const std::optional<std::vector<::Common::Protocol::Data::ResourcesItemDTO>>&) override {}
  void UpdateWatchedShopItems(const std::vector<::Common::Protocol::Data::ShopItemDTO>&) override {}
  void UpdatePlacementLimit(const services::ads::AdPlacement& placement, std::optional<int32_t> attemptsLeft,
                            std::optional<int32_t> lastAttempt) override {
    updates.push_back({placement.Id, attemptsLeft, lastAttempt});
  }
  std::vector<Update> updates;
};

// The opening model over these neighbours and the real screen state.
struct OpeningModelParts {
  std::shared_ptr<ChestRewardData> data = std::make_shared<ChestRewardData>();
  std::shared_ptr<ChestRewardAnalyticsData> counters = std::make_shared<ChestRewardAnalyticsData>();
  std::shared_ptr<ui::ChestRewardViewEntryData> entry = std::make_shared<ui::ChestRewardViewEntryData>();
  // Built from entry, which must therefore stay declared above it. The model's screen state and
  // the entry that tests read are then the same object.
  std::shared_ptr<ui::ScreensData> screens = std::make_shared<ui::ScreensData>(entry);
  std::shared_ptr<SettableChestRewardBalancing> rewardBalancing = std::make_shared<SettableChestRewardBalancing>();
  std::shared_ptr<TableChestBalancing> chestBalancing = std::make_shared<TableChestBalancing>();
  std::shared_ptr<TableRodRewardBalancing> rodBalancing = std::make_shared<TableRodRewardBalancing>();
  std::shared_ptr<ScriptedCollectionRewards> network = std::make_shared<ScriptedCollectionRewards>();
  std::shared_ptr<RecordedLimits> limits = std::make_shared<RecordedLimits>();

  // A model made now loads the counters from the installed preferences.
  std::shared_ptr<ChestRewardModel> MakeModel() const {
    // Each call makes a new model over the same shared parts, so a second model sees the data and
    // the records left by the first.
    return std::make_shared<ChestRewardModel>(data, counters, screens, rewardBalancing, chestBalancing, rodBalancing, network, limits);
  }
};

}  // namespace game::features::chests::testing
