#pragma once
// The zone-id decreasing rule applied on the balancing side: a rod's zone
// rows gain a shifted copy of its ZoneIdDecreasing row, right after it. Kept
// for tuning sessions; no installer binds it, the fight uses the mechanic.
#include <cstdint>
#include <memory>

#include "game/fishing/pulling/pulling_readers.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"

namespace game::fishing::pulling {

// One zone row made here, fields as the table's.
struct AiPullerZone final : services::balancing::RodTensionEntryConfig {};

class ZoneIdDecreasingAiPullerConfig final : public services::balancing::IAiPullerRodConfig {
 public:
  explicit ZoneIdDecreasingAiPullerConfig(services::balancing::RodTensionEntries entries) : _entries(std::move(entries)) {}
  services::balancing::RodTensionEntries Entries() const override { return _entries; }

 private:
  services::balancing::RodTensionEntries _entries;
};

class ZoneIdDecreasingAiPullerBalancingProviderDecorator final : public services::balancing::IAiPullerBalancingProvider {
 public:
  // The rod rows come through the fight's balancing reader.
  ZoneIdDecreasingAiPullerBalancingProviderDecorator(std::shared_ptr<services::balancing::IAiPullerBalancingProvider> original,
                                                     std::shared_ptr<IPullingBalancing> rods)
      : _original(std::move(original)), _rods(std::move(rods)) {}

  // A fresh delta per call. A rod whose rows lack its ZoneIdDecreasing
  // (or a rod without a row) gets the original rows unchanged.
  std::shared_ptr<const services::balancing::IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const override;

 private:
  std::shared_ptr<services::balancing::IAiPullerBalancingProvider> _original;
  std::shared_ptr<IPullingBalancing> _rods;
};

}  // namespace game::fishing::pulling
