#pragma once
// Boosters for tests of the modules that read them: the types a test marks
// active, and records it raises updates with.
#include <cstdint>
#include <map>
#include <set>

#include "game/player_state/cards/boosters_faces.h"
#include "platform/system/exceptions.h"

namespace game::player_state::testing {

// A record of `type` (storage id = its position, 1 to 5), active or not.
inline BoosterData Booster(BoosterTypeEnum type, bool active) {
  return BoosterData(::Common::Base::Types::Enums::ToString(type), type, BoostersExtensions::ParseAsId(type), active ? 1 : 0,
                     active ? std::optional(1) : std::nullopt);
}

class FakeBoostersService final : public IBoostersService {
 public:
  const std::map<BoosterTypeEnum, BoosterDataPtr>& Boosters() const override { return boosters; }
  bool CheckBoosterActivated(BoosterTypeEnum type) const override { return active.count(type) != 0; }
  int32_t GetBoosterIdByType(BoosterTypeEnum type) const override { return BoostersExtensions::ParseAsId(type); }

  std::map<BoosterTypeEnum, BoosterDataPtr> boosters;
  std::set<BoosterTypeEnum> active;
};

}  // namespace game::player_state::testing
