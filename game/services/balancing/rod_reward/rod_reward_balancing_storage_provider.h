#pragma once
// The parts a duplicate rod turns into.
#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

class RodRewardBalancingStorageProvider final : public IRodRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IRodRewardBalancingProvider>;
  // The rod row's duplicate items in list order, a new array each call; an
  // unknown rod reads the default row (and the storage's error line).
  std::vector<ItemValue> GetDuplicateParts(int16_t rodId) const override;
};

class RodRewardBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
