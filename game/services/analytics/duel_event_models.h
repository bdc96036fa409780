#pragma once
// The duel's events: its start and its end, which the providers forward with
// the full player-state set, and the two progression events, which are
// published and forwarded by none. Both forwarded events carry the record of
// the next accumulative chest.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IChestsService;
class IDuelAnalyticsData;
}  // namespace game::player_state

namespace game::services::analytics {

class IDuelSessionAnalyticsData;

// The next duel accumulative reward and the wins counted towards it.
struct AccumulativeChestData {
  int16_t Id = 0;
  std::string Name;
  int32_t Wins = 0;

  // {"Id":..,"Name":..,"Wins":..}
  std::string ToJson() const;
};

class AccumulativeChestDataFactory final {
 public:
  using Dependencies = platform::di::Deps<player_state::IChestsService>;
  explicit AccumulativeChestDataFactory(std::shared_ptr<player_state::IChestsService> chestsService);

  // A reward step of 0 names no chest: the record carries the unrewarded
  // wins alone, with one error line.
  AccumulativeChestData Create() const;

 private:
  std::shared_ptr<player_state::IChestsService> _chestsService;
};

class DuelStartAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  class Factory;

  std::string GetName() const override { return "gp_duelStart"; }
  std::string GetEventName() const { return "duel_start"; }
  SdkParameters GetParameters() const override;

  int32_t IsBot = 1;
  int32_t OpponentRating = 0;
  int64_t DuelId = 0;
  int32_t DuelNum = 0;
  AccumulativeChestData AccumulativeChest;
  std::string StartType;
  std::string DuelType;
};

class DuelStartAnalyticsModel::Factory final {
 public:
  using Dependencies =
      platform::di::Deps<player_state::DuelStateModel, player_state::UserInventory, player_state::IEquippedLureCardsData,
                         player_state::IEquippedRodCardsData, player_state::IBoostersService, player_state::ICardsSystem,
                         player_state::IDuelAnalyticsData, IDuelSessionAnalyticsData, AccumulativeChestDataFactory>;
  Factory(std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::UserInventory> inventory,
          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
          std::shared_ptr<player_state::IBoostersService> boosters, std::shared_ptr<player_state::ICardsSystem> cards,
          std::shared_ptr<player_state::IDuelAnalyticsData> duelAnalyticsData,
          std::shared_ptr<IDuelSessionAnalyticsData> duelSession,
          std::shared_ptr<AccumulativeChestDataFactory> accumulativeChestFactory);

  // "duel_num" counts the duel about to be played.
  std::shared_ptr<DuelStartAnalyticsModel> Create() const;

 private:
  PlayerStateSources _sources;
  std::shared_ptr<player_state::IDuelAnalyticsData> _duelAnalyticsData;
  std::shared_ptr<IDuelSessionAnalyticsData> _duelSession;
  std::shared_ptr<AccumulativeChestDataFactory> _accumulativeChestFactory;
};

class DuelResultAnalyticsModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  class Factory;

  // "result": how the duel ended, the first that holds.
  static constexpr int32_t ResultNotFinished = 3;
  static constexpr int32_t ResultSurrendered = 2;
  static constexpr int32_t ResultWon = 1;
  static constexpr int32_t ResultLost = 0;

  std::string GetName() const override { return "gp_duelEnd"; }
  std::string GetEventName() const { return "duels_result"; }
  SdkParameters GetParameters() const override;

  int32_t IsBot = 1;
  int32_t OpponentRating = 0;
  int64_t DuelId = 0;
  int32_t DuelNum = 0;
  std::string Lures;
  std::string PlayerFishes;
  std::string OpponentFishes;
  std::string UsedBoosters;
  int32_t Result = ResultLost;
  std::string FinalScore;
  AccumulativeChestData AccumulativeChest;
  std::string DuelType;
};

class DuelResultAnalyticsModel::Factory final {
 public:
  using Dependencies =
      platform::di::Deps<IDuelSessionAnalyticsData, player_state::DuelStateModel, player_state::UserInventory,
                         player_state::IEquippedLureCardsData, player_state::IEquippedRodCardsData,
                         player_state::IBoostersService, player_state::ICardsSystem, AccumulativeChestDataFactory>;
  Factory(std::shared_ptr<IDuelSessionAnalyticsData> duelSession, std::shared_ptr<player_state::DuelStateModel> duelState,
          std::shared_ptr<player_state::UserInventory> inventory,
          std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
          std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
          std::shared_ptr<player_state::IBoostersService> boosters, std::shared_ptr<player_state::ICardsSystem> cards,
          std::shared_ptr<AccumulativeChestDataFactory> accumulativeChestFactory);

  // Without lures, "lures" is {"p":0,"o":0} and both fishes arrays are empty;
  // a lure a side has no entry for counts 0 catches and 0 points.
  std::shared_ptr<DuelResultAnalyticsModel> Create() const;

 private:
  std::shared_ptr<IDuelSessionAnalyticsData> _duelSession;
  PlayerStateSources _sources;
  std::shared_ptr<AccumulativeChestDataFactory> _accumulativeChestFactory;
};

// The duel as a progression; published, forwarded by no provider.
class ProgressionAnalyticsModel {
 public:
  virtual ~ProgressionAnalyticsModel() = default;
  const std::string& GetEventId() const { return DuelId; }

  std::string DuelId;
  int32_t Difficulty = 0;
};

class StartProgressionAnalyticsModel final : public ProgressionAnalyticsModel {
 public:
  class Factory;
};

class StartProgressionAnalyticsModel::Factory final {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, IDuelSessionAnalyticsData>;
  Factory(std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<IDuelSessionAnalyticsData> duelSession);

  // The id is the number of the duel about to be played.
  std::shared_ptr<StartProgressionAnalyticsModel> Create() const;

 private:
  std::shared_ptr<player_state::UserInventory> _inventory;
  std::shared_ptr<IDuelSessionAnalyticsData> _duelSession;
};

class EndProgressionAnalyticsModel final : public ProgressionAnalyticsModel {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  class Factory;

  int32_t Duration = 0;
  std::vector<ItemValue> Spent;
  std::vector<ItemValue> Earned;
};

class EndProgressionAnalyticsModel::Factory final {
 public:
  using Dependencies =
      platform::di::Deps<IDuelSessionAnalyticsData, player_state::DuelStateModel, player_state::UserInventory>;
  Factory(std::shared_ptr<IDuelSessionAnalyticsData> duelSession, std::shared_ptr<player_state::DuelStateModel> duelState,
          std::shared_ptr<player_state::UserInventory> inventory);

  // Spent: the boosters the last duel used, each with a count above 0.
  std::shared_ptr<EndProgressionAnalyticsModel> Create() const;

 private:
  std::shared_ptr<IDuelSessionAnalyticsData> _duelSession;
  std::shared_ptr<player_state::DuelStateModel> _duelState;
  std::shared_ptr<player_state::UserInventory> _inventory;
};

}  // namespace game::services::analytics
