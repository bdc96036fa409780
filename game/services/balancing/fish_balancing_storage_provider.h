#pragma once
// The fish family: a fish's configuration over its row of the fish table.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "platform/di/dependencies.h"

namespace Common::Storage::GridStorageItems {
class FishGRSI;
}

namespace game::services::balancing {

using FishRow = ::Common::Storage::GridStorageItems::FishGRSI;
using player_state::FishState;
using player_state::TranslatedTexts;

// The fight's tuning values (RestingSpeedDecreasingMin to TwickEndDuration)
// are copied when it is built; the names, ranges, rarity, area, chances,
// rewards and tags are read from the kept row at each call, so they follow
// the store's language. The tag names are looked up on first use and kept.
class FishConfigStorageProvider final : public player_state::IFishConfig {
 public:
  explicit FishConfigStorageProvider(std::shared_ptr<const FishRow> fishGrsi);

  // White space trimmed at both ends.
  std::string Name() const override;
  // As the row holds it.
  std::string Description() const override;
  TranslatedTexts NameTranslate() const override;
  TranslatedTexts DescriptionTranslate() const override;
  int32_t MinWeight() const override;
  int32_t MaxWeight() const override;
  int32_t MinHP() const override;
  int32_t MaxHP() const override;
  ItemRarity Rarity() const override;
  int16_t LocationId() const override;
  uint8_t Probability() const override;
  float AggressivenessChance() const override;
  std::vector<ItemValue> Rewards() const override;
  std::vector<int16_t> Tags() const override;
  float RestingSpeedDecreasingMin() const override { return _restingSpeedDecreasingMin; }
  float RestingSpeedDecreasingMax() const override { return _restingSpeedDecreasingMax; }
  float TensionPowerToForceResting() const override { return _tensionPowerToForceResting; }
  float PassiveFishRestingTimeMin() const override { return _passiveFishRestingTimeMin; }
  float PassiveFishRestingTimeMax() const override { return _passiveFishRestingTimeMax; }
  float PassiveFishResistingTimeMin() const override { return _passiveFishResistingTimeMin; }
  float PassiveFishResistingTimeMax() const override { return _passiveFishResistingTimeMax; }
  float AggressiveFishRestingTimeMin() const override { return _aggressiveFishRestingTimeMin; }
  float AggressiveFishRestingTimeMax() const override { return _aggressiveFishRestingTimeMax; }
  float AggressiveFishResistingTimeMin() const override { return _aggressiveFishResistingTimeMin; }
  float AggressiveFishResistingTimeMax() const override { return _aggressiveFishResistingTimeMax; }
  float ResistingSpeedDecreasingMin() const override { return _resistingSpeedDecreasingMin; }
  float ResistingSpeedDecreasingMax() const override { return _resistingSpeedDecreasingMax; }
  float StartState() const override { return _startState; }
  float StartSpeedDecreasingMin() const override { return _startSpeedDecreasingMin; }
  float StartSpeedDecreasingMax() const override { return _startSpeedDecreasingMax; }
  float FishStartTimeMin() const override { return _fishStartTimeMin; }
  float FishStartTimeMax() const override { return _fishStartTimeMax; }
  const std::string& SpriteId() const override { return _spriteId; }
  float TwickStart() const override { return _twickStart; }
  float TwickEnd() const override { return _twickEnd; }
  float TwickDuration() const override { return _twickDuration; }
  float TwickCycle() const override { return _twickCycle; }
  float TimeStartMin() const override { return _timeStartMin; }
  uint8_t TapStartMin() const override { return _tapStartMin; }
  float TapTimeDuration() const override { return _tapTimeDuration; }
  const std::vector<FishState>& StatesDisabled() const override { return _statesDisabled; }
  float TwickStartDuration() const override { return _twickStartDuration; }
  float TwickEndDuration() const override { return _twickEndDuration; }
  // A tag missing from the tag table gives its default row's name (and the
  // storage's error line). The same array at every call.
  const std::vector<std::string>& TagNames() const override;

 private:
  std::shared_ptr<const FishRow> _fishGrsi;
  float _restingSpeedDecreasingMin;
  float _restingSpeedDecreasingMax;
  float _tensionPowerToForceResting;
  float _passiveFishRestingTimeMin;
  float _passiveFishRestingTimeMax;
  float _passiveFishResistingTimeMin;
  float _passiveFishResistingTimeMax;
  float _aggressiveFishRestingTimeMin;
  float _aggressiveFishRestingTimeMax;
  float _aggressiveFishResistingTimeMin;
  float _aggressiveFishResistingTimeMax;
  float _resistingSpeedDecreasingMin;
  float _resistingSpeedDecreasingMax;
  float _startState;
  float _startSpeedDecreasingMin;
  float _startSpeedDecreasingMax;
  float _fishStartTimeMin;
  float _fishStartTimeMax;
  std::string _spriteId;
  float _twickStart;
  float _twickEnd;
  float _twickDuration;
  float _twickCycle;
  float _timeStartMin;
  uint8_t _tapStartMin;
  float _tapTimeDuration;
  std::vector<FishState> _statesDisabled;
  float _twickStartDuration;
  float _twickEndDuration;
  mutable std::optional<std::vector<std::string>> _tagNames;
};

// Reads the table at each call and keeps nothing; every configuration is new.
// A fish the table lacks reads its default row, with the storage's error line.
class FishBalancingStorageProvider final : public IFishBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<IFishBalancingProvider>;
  FishConfigPtr GetFishBalancing(int16_t fishId) const override;
  // Keyed by each row's own key, in table order.
  FishConfigs GetAllFishes() const override;
};

struct IFishBalancingExtensions {
  // The id narrowed to 16 bits.
  static FishConfigPtr GetFishBalancing(const IFishBalancingProvider& provider, int32_t fishId) {
    return provider.GetFishBalancing(static_cast<int16_t>(fishId));
  }
};

}  // namespace game::services::balancing
