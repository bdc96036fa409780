/*
 * Finds a booster's type by storage id and converts between storage ids, single flags and combined
 * flag values. Storage id n stands for bit n - 1.
 */
#include "game/player_state/cards/boosters_faces.h"

#include <cmath>

#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::player_state {

std::string BoosterData::ToString() const {
  return platform::FormatText("{0} amount:{1} available:{2} active:{3}", ::Common::Base::Types::Enums::ToString(_boosterType),
                              _amount, _availableAt ? std::to_string(*_availableAt) : std::string(),
                              Activated() ? "True" : "False");
}

// The map is keyed by type, so this scans the records and skips null ones. While the map is empty,
// every id throws.
BoosterTypeEnum IBoostersService::GetBoosterType(int32_t storageId) const {
  for (const auto& [type, record] : Boosters())
    if (record && record->BoosterStorageId() == storageId) return record->BoosterType();
  throw platform::KeyNotFoundException(
      platform::FormatText("The given key '{0}' was not present in the dictionary.", storageId));
}

BoosterTypeEnum BoostersExtensions::ParseAsBooster(int32_t id) {
  // Id 5 gives 1 << 4 = 16. Id 15 gives 16384, the highest single bit that stays positive in 16
  // bits.
  if (id < 1 || id > 15) return BoosterTypeEnum::None;
  return static_cast<BoosterTypeEnum>(static_cast<int16_t>(1 << (id - 1)));
}

int32_t BoostersExtensions::ParseAsId(BoosterTypeEnum booster) {
  // For 8, log2 is 3 and adding 1 gives id 4. The cast drops the fraction, so the combined value 6
  // gives 3, the id of its highest flag.
  return static_cast<int32_t>(std::log2(static_cast<double>(static_cast<int16_t>(booster))) + 1);
}

int32_t BoostersExtensions::ParseAsInt(const std::vector<BoosterTypeEnum>& boosters) {
  int32_t flags = 0;
  // Duplicates change nothing and an empty list gives 0.
  for (const auto booster : boosters) flags |= static_cast<int32_t>(booster);
  return flags;
}

BoosterTypeEnum BoostersExtensions::ParseAsFlags(const std::vector<BoosterTypeEnum>& boosters) {
  return static_cast<BoosterTypeEnum>(static_cast<int16_t>(ParseAsInt(boosters)));
}

std::vector<BoosterTypeEnum> BoostersExtensions::ParseAsBoosters(int32_t flags) {
  std::vector<BoosterTypeEnum> boosters;
  // Bits outside these five are dropped; 5 gives Weight and Speed.
  for (const auto value : {BoosterTypeEnum::Weight, BoosterTypeEnum::Chance, BoosterTypeEnum::Speed, BoosterTypeEnum::Sonar,
                           BoosterTypeEnum::Luck})
    if ((static_cast<int32_t>(value) & flags) > 0) boosters.push_back(value);
  return boosters;
}

}  // namespace game::player_state
