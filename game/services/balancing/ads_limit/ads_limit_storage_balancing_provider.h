#pragma once
// How often a rewarded ad may be watched to double a chest, skip its timer
// or refresh the lure offer: the first limits, read at each call.
#include <cstdint>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {

class AdsLimitStorageBalancingProvider final : public IAdsLimitBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IAdsLimitBalancingProvider>;
  uint8_t ChestDoublingLimit() const override;
  uint8_t ChestSpeedUpLimit() const override;
  uint8_t DailyLureUpdate() const override;
};

class AdsLimitBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
