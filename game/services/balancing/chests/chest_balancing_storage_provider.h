#pragma once
// The chests' numbers: per chest its picture, name, doubling and speed-up
// percent; and the three chest reward values, copied once the store has
// synced (0 until then).
#include <cstdint>
#include <memory>
#include <string>

#include "game/services/balancing/balancing_families.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::services::balancing {

// Every call reads the chest table's rows; a chest it lacks is
// KeyNotFoundException, never the default row.
class ChestBalancingStorageProvider final : public IChestBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChestBalancingProvider>;
  std::string GetChestSpriteId(int16_t chestId) const override;
  // In the store's current language.
  std::string GetChestName(int16_t chestId) const override;
  bool GetChestDoubledEnabled(int16_t chestId) const override;
  float GetSpeedUpDuelPercent(int16_t chestId) const override;
};

class IChestRewardConfig {
 public:
  virtual ~IChestRewardConfig() = default;
  virtual int32_t ChestsOpenMinPrice() const = 0;
  virtual uint8_t NumberOfDropsOfNonRareCards() const = 0;
  virtual float ProbabilityOfDroppingExceptionalOrLegendaryCard() const = 0;
};

class ChestRewardStorageProvider final : public IChestRewardConfig {
 public:
  // Copies the chest configuration row.
  void Init();
  int32_t ChestsOpenMinPrice() const override { return _chestsOpenMinPrice; }
  void SetChestsOpenMinPrice(int32_t value) { _chestsOpenMinPrice = value; }
  uint8_t NumberOfDropsOfNonRareCards() const override { return _numberOfDropsOfNonRareCards; }
  void SetNumberOfDropsOfNonRareCards(uint8_t value) { _numberOfDropsOfNonRareCards = value; }
  float ProbabilityOfDroppingExceptionalOrLegendaryCard() const override { return _probabilityOfDroppingExceptionalOrLegendaryCard; }
  void SetProbabilityOfDroppingExceptionalOrLegendaryCard(float value) { _probabilityOfDroppingExceptionalOrLegendaryCard = value; }

 private:
  int32_t _chestsOpenMinPrice = 0;
  uint8_t _numberOfDropsOfNonRareCards = 0;
  float _probabilityOfDroppingExceptionalOrLegendaryCard = 0;
};

// Makes the configuration and fills it when the store has synced (at once
// when it already has); later syncs of the session change nothing.
class ChestRewardStorageProviderSetup final : public platform::di::IFactory<ChestRewardStorageProvider> {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData>;
  explicit ChestRewardStorageProviderSetup(std::shared_ptr<startup::AppEventsData> appEventsData)
      : _appEventsData(std::move(appEventsData)) {}
  std::shared_ptr<ChestRewardStorageProvider> Create() override;

 private:
  std::shared_ptr<startup::AppEventsData> _appEventsData;
};

class ChestRewardBalancingProvider final : public IChestRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IChestRewardBalancingProvider>;
  using Dependencies = platform::di::Deps<IChestRewardConfig>;
  explicit ChestRewardBalancingProvider(std::shared_ptr<IChestRewardConfig> chestRewardConfig)
      : _chestRewardConfig(std::move(chestRewardConfig)) {}
  int32_t ChestsOpenMinPrice() const override { return _chestRewardConfig->ChestsOpenMinPrice(); }
  uint8_t NumberOfDropsOfNonRareCards() const override { return _chestRewardConfig->NumberOfDropsOfNonRareCards(); }
  float ProbabilityOfDroppingExceptionalOrLegendaryCard() const override {
    return _chestRewardConfig->ProbabilityOfDroppingExceptionalOrLegendaryCard();
  }

 private:
  std::shared_ptr<IChestRewardConfig> _chestRewardConfig;
};

class ChestRewardBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
