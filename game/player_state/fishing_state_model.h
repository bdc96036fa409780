#pragma once
// The blackboard of the current fishing round: the fishing model writes the
// hooked fish and the result, the pulling mechanics the bars and the fish's
// health, the states, boosters and tutorial steps the flags and temporary rod
// tuning; the round's interface, result screens and analytics read it. It
// stores, derives a few values, guards two bars and raises the round's
// events. TensionData keeps every tension of the current cast for analytics.
// Main thread; events are raised in the caller's frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/fish_config.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/rod_config.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/fish_records.h"
#include "game/player_state/game_balancing_provider.h"
#include "libs/game_utils/vector_types.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::player_state {

enum class FishType : uint8_t { PassiveFish = 0, AggressiveFish = 1 };
enum class PowerStage : uint8_t { Min = 0, Low = 1, Medium = 2, High = 3, Max = 4 };

struct FishData {
  int16_t ItemId = 0;
  ::Common::Base::Types::Enums::ItemType ItemType{};
  std::string Name;
  std::string Description;
  int32_t Weight = 0;
  ItemRarity Rarity{};
  uint8_t CurrentItemLevel = 0;
  int32_t Points = 0;
  int32_t GoldReward = 0;
  std::optional<double> LurePercent;
  std::optional<double> NewLurePercent;
  float SimilarFishChance = 0;
  float Health = 0;
  float TotalHealth = 0;
  bool IsBest = false;
  bool IsNew = false;
  uint8_t BestStars = 0;
  ::Common::Base::Types::Enums::FishState StartState{};
  player_state::FishType FishType = player_state::FishType::PassiveFish;
  ::Common::Base::Types::Enums::FishState FishState{};
};

class ITensionData {
 public:
  virtual ~ITensionData() = default;
  // Nothing while the cast has no sample: analytics reports no made-up value.
  virtual std::optional<float> Min() const = 0;
  virtual std::optional<float> Max() const = 0;
  virtual std::optional<float> Average() const = 0;
};

class TensionData final : public ITensionData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ITensionData>;

  void AddPoint(float value) { _points.push_back(value); }
  void ClearData() { _points.clear(); }
  std::optional<float> Min() const override;
  std::optional<float> Max() const override;
  std::optional<float> Average() const override;

 private:
  std::vector<float> _points;
};

// The fish under which a catch is recorded as the player's best: a custom
// fish has the id of the fish it stands for.
class IBestFishIds {
 public:
  virtual ~IBestFishIds() = default;
  virtual int16_t RecordFishId(int16_t fishId) const = 0;
};

// Over the custom-fish balance table.
class CustomFishBestFishIds final : public IBestFishIds {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IBestFishIds>;
  int16_t RecordFishId(int16_t fishId) const override;
};

class FishingStateModel {
 public:
  using Dependencies =
      platform::di::Deps<UserInventory, player_state::IEquippedRodCardsData, IGameRulesBalancing,
                         IFishingResultBalancingProvider, TensionData, IBestFishIds>;

  FishingStateModel(std::shared_ptr<UserInventory> userInventory,
                    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
                    std::shared_ptr<IGameRulesBalancing> gameBalancingProvider,
                    std::shared_ptr<IFishingResultBalancingProvider> fishingResultBalancingProvider,
                    std::shared_ptr<TensionData> tensionData, std::shared_ptr<IBestFishIds> bestFishIds);
  ~FishingStateModel();
  FishingStateModel(const FishingStateModel&) = delete;
  FishingStateModel& operator=(const FishingStateModel&) = delete;

  platform::Event<> FishReceived;
  platform::Event<> FishPulledUp;
  platform::Event<> FishEscaped;
  platform::Event<> StartFishingRequestProcessed;
  platform::Event<bool> EndFishingRequestProcessed;
  platform::Event<bool> OnPowerMoveStateChanged;

  platform::reactive::ReactiveProperty<bool> IsFishingInProgress{false};
  bool RetryIsActive = false;
  bool SonarIsActive = false;
  bool SonarCastIsInProgress = false;
  bool SonarCancelIsInProgress = false;
  bool SonarCancelRequested = false;
  Quellbay::Utils::Vector3 HookPosition{};
  player_state::TwickSettings TwickSettings;
  float TensionTapChangeCoefficient = 1;
  float TensionHoldChangeCoefficient = 1;
  float EnergyLimit = 1;
  int32_t ComboBonus = 0;
  int32_t PowerMoveActivations = 0;
  player_state::FishData FishData;
  std::optional<std::vector<std::string>> TagStrings;
  bool FishDataGot = false;
  bool PullReported = false;
  std::shared_ptr<const IFishingProcessConfig> FishingProcessConfig;
  std::shared_ptr<const IRodUpgradeConfig> RodUpgradeConfig;
  std::shared_ptr<const IRodConfig> RodConfig;
  std::shared_ptr<const IFishConfig> FishConfig;
  // The tension-zone assist swaps a scaled view in for a frame.
  std::shared_ptr<IGeneratedFishingConfig> GeneratedFishingConfig = std::make_shared<player_state::GeneratedFishingConfig>();
  int32_t ThrowRetryPrice = 0;

  // A NaN is refused with an error line; any other value is stored as given
  // and sampled.
  float TensionBar() const { return _tensionBar; }
  void SetTensionBar(float value);
  // Ignored while power moves are off; clamped to [0, EnergyLimit].
  float EnergyBar() const { return _energyBar; }
  void SetEnergyBar(float value);
  // Ignored while power moves are off or when unchanged.
  bool PowerMoveIsActive() const { return _powerMoveIsActive; }
  void SetPowerMoveIsActive(bool value);

  bool PowerMoveIsAvailable() const { return _energyBar >= 1 && !_powerMoveIsActive; }
  double ComboPointsCoefficient() const;
  PowerStage PowerBarStage() const;
  bool IsFish() const { return FishData.ItemType == ItemType::Fish; }
  std::string ToString() const;

  void SetupFishData(std::shared_ptr<const IFishConfig> fishConfig);
  void SetFromFishStats(const FishStats& fishStats);
  void SetRadarNextFish(int16_t fishId, int32_t points);
  void ProcessSuccessfulRodPull(const FishRewards& fishRewards);
  void ProcessUnsuccessfulRodPull(const FishRewards& fishRewards);
  void ProcessFailedRodPull(const std::exception_ptr& exception);
  void ProcessFishingStarted() { StartFishingRequestProcessed(); }
  void ProcessFishingEnded(bool isSuccess) { EndFishingRequestProcessed(isSuccess); }
  void Retry();
  void PushRodBalancingOverride(std::shared_ptr<const IRodUpgradeConfig> newUpgradeConfig);
  // By identity; removing one never pushed does nothing.
  void RemoveRodBalancingOverride(const std::shared_ptr<const IRodUpgradeConfig>& upgradeConfig);
  void SetNewRodUpgrade(std::shared_ptr<const IRodUpgradeConfig> upgradeConfig);
  void UpdateRetryPriceFromConfig();

  // Outermost last.
  const std::vector<std::shared_ptr<RodUpgradeConfigDecorator>>& RodBalancingStack() const {
    return _rodBalancingStack;
  }

 private:
  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  std::shared_ptr<IGameRulesBalancing> _gameBalancingProvider;
  std::shared_ptr<IFishingResultBalancingProvider> _fishingResultBalancingProvider;
  std::shared_ptr<TensionData> _tensionData;
  std::shared_ptr<IBestFishIds> _bestFishIds;
  float _tensionBar = 0;
  float _energyBar = 0;
  bool _powerMoveIsActive = false;
  std::shared_ptr<const IRodUpgradeConfig> _baseRodUpgradeConfig;
  std::vector<std::shared_ptr<RodUpgradeConfigDecorator>> _rodBalancingStack;
};

}  // namespace game::player_state
