#pragma once
// The fish collections' numbers: a fish's first-catch rewards, the star
// progression track, the album's ruler steps and the counts after which the
// collection reward tutorials start. Nothing is kept: every call reads the
// tables and builds new objects.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

class IUserStarProgressionStep {
 public:
  virtual ~IUserStarProgressionStep() = default;
  virtual int32_t StarsForNextStep() const = 0;
  virtual const std::vector<ItemValue>& Rewards() const = 0;
};

class UserStarProgressionStep final : public IUserStarProgressionStep {
 public:
  UserStarProgressionStep(int32_t starsForNextStep, std::vector<ItemValue> rewards)
      : _starsForNextStep(starsForNextStep), _rewards(std::move(rewards)) {}
  int32_t StarsForNextStep() const override { return _starsForNextStep; }
  const std::vector<ItemValue>& Rewards() const override { return _rewards; }

 private:
  int32_t _starsForNextStep;
  std::vector<ItemValue> _rewards;
};

// A step's stars are those needed to leave it; its rewards are stored on the
// next row, so the last row only ends the track.
class CollectionRewardsBalancingStorageProvider final : public ICollectionRewardsBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ICollectionRewardsBalancingProvider>;
  // The 1-based place of the first row with more stars than that; -1 past the last.
  int32_t GetStarStepByStarsCount(int32_t starsCount) const override;
  std::optional<std::vector<ItemValue>> GetUnlockedFishRewards(int16_t fishId) const override;
  // One step fewer than there are rows; none for one row or none.
  std::vector<std::shared_ptr<const IUserStarProgressionStep>> GetStarProgressionStepsList() const override;
  std::shared_ptr<const IUserStarProgressionStep> GetStarProgressionStep(int16_t stepId) const override;
};

class IFishDemonstrationConfig {
 public:
  virtual ~IFishDemonstrationConfig() = default;
  virtual float MinRulerLastStep() const = 0;
  virtual int32_t MaxAllowedStepsCount() const = 0;
  // Each unit system's step lengths in table order, read at each call.
  virtual std::vector<float> GetAllowedMetricRulerSteps() const = 0;
  virtual std::vector<float> GetAllowedImperialRulerSteps() const = 0;
};

class FishDemonstrationConfig final : public IFishDemonstrationConfig {
 public:
  using Interfaces = platform::di::Contracts<IFishDemonstrationConfig>;
  float MinRulerLastStep() const override;
  int32_t MaxAllowedStepsCount() const override;
  std::vector<float> GetAllowedMetricRulerSteps() const override;
  std::vector<float> GetAllowedImperialRulerSteps() const override;
};

class FishDemonstrationBalancingProvider final : public IFishDemonstrationBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IFishDemonstrationBalancingProvider>;
  using Dependencies = platform::di::Deps<IFishDemonstrationConfig>;
  explicit FishDemonstrationBalancingProvider(std::shared_ptr<IFishDemonstrationConfig> fishDemonstrationConfig)
      : _fishDemonstrationConfig(std::move(fishDemonstrationConfig)) {}
  std::shared_ptr<const IFishDemonstrationConfig> GetFishDemonstrationConfig() const override { return _fishDemonstrationConfig; }

 private:
  std::shared_ptr<IFishDemonstrationConfig> _fishDemonstrationConfig;
};

// Both counts truncated toward zero.
class CollectionTutorialBalancingStorageProvider final : public ICollectionTutorialBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<ICollectionTutorialBalancingProvider>;
  int32_t GetFirstRewardFishingsThreshold() const override;
  int32_t GeLocationRewardFishingsThreshold() const override;
};

class CollectionsRewardsBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class FishDemonstrationBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class CollectionTutorialBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
