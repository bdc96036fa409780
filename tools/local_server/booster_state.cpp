/*
 * Keeps two records in step: the player's list of switched-on boosters with their activation
 * times, and the item counts that say how many are owned. A booster works only when both agree, so
 * BoosterActive reads both, and UseActiveBoosters lowers the count and takes a booster off the
 * list when its last one goes.
 */
#include "tools/local_server/booster_state.h"

#include <algorithm>
#include <vector>

#include "shared_model/storage/shop_tables_1.h"

namespace LocalServer {

namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;

int16_t BoosterIdOfType(Enums::BoosterTypeEnum type) {
  for (const auto& [key, row] : Grids::BoosterGSI::Instance()->Values())
    if (row->Type() == type) return key.ItemId;
  return 0;
}

// Ids of 0 or less are refused before the lookup, so BoosterIdOfType's 0 for "none" is no row
// here.
bool HasBoosterRow(int16_t boosterId) {
  std::shared_ptr<Grids::BoosterGRSI> row;
  return boosterId > 0 && Grids::BoosterGSI::Instance()->TryGet(Common::Base::Types::Structs::ItemTypeItemId(Enums::ItemType::Boosters, boosterId), row) && row;
}

std::optional<int32_t> BoosterActivatedAt(const PlayerState& state, int16_t boosterId) {
  if (!state.Boosters) return std::nullopt;
  for (const auto& booster : *state.Boosters)
    if (booster.BoosterStorageId == boosterId) return booster.ActivatedAt;
  return std::nullopt;
}

void SetBoosterActivatedAt(PlayerState& state, int16_t boosterId, std::optional<int32_t> activatedAt) {
  // value_or copies the list before emplace destroys the old one; an absent list becomes an empty
  // one.
  auto& boosters = state.Boosters.emplace(state.Boosters.value_or(std::vector<Data::BoosterDTO>{}));
  // Removing first leaves at most one entry per booster, and with no time given this is the whole
  // switch-off.
  std::erase_if(boosters, [boosterId](const Data::BoosterDTO& booster) { return booster.BoosterStorageId == boosterId; });
  if (activatedAt) boosters.push_back({boosterId, activatedAt});
}

bool BoosterActive(PlayerState& state, int16_t boosterId) {
  return BoosterActivatedAt(state, boosterId) &&
         ItemChanges(state).Value(Enums::ItemType::Boosters, boosterId).value_or(0) >= 1;
}

bool SonarActive(PlayerState& state, int32_t now) {
  const int16_t sonar = BoosterIdOfType(Enums::BoosterTypeEnum::Sonar);
  return now < state.SonarActiveUntil || (sonar != 0 && BoosterActive(state, sonar));
}

std::vector<int16_t> UseActiveBoosters(PlayerState& state, ItemChanges& items) {
  std::vector<int16_t> used;
  if (!state.Boosters) return used;
  // A copy, because SetBoosterActivatedAt rebuilds the state's list during the loop.
  const auto active = *state.Boosters;
  for (const auto& booster : active) {
    const int32_t held = items.Value(Enums::ItemType::Boosters, booster.BoosterStorageId).value_or(0);
    if (held < 1) continue;
    items.Set(Enums::ItemType::Boosters, booster.BoosterStorageId, held - 1);
    used.push_back(booster.BoosterStorageId);
    // Of 2 held, one stays and the booster remains on; of 1 held, none is left and it goes off.
    if (held == 1) SetBoosterActivatedAt(state, booster.BoosterStorageId, std::nullopt);
  }
  return used;
}

}  // namespace LocalServer
