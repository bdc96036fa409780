#pragma once
// What the lure panel reads of the boosters, read from the player-state face
// until the boosters service serves the panel's face itself.
#include <memory>
#include <utility>
#include <vector>

#include "game/fishing/hud/current_lure_information.h"
#include "game/player_state/cards/boosters_faces.h"
#include "platform/di/dependencies.h"

namespace game::startup {

class PlayerStateLureInformationBoosters final : public fishing::hud::ILureInformationBoosters {
 public:
  using Dependencies = platform::di::Deps<player_state::IBoostersService>;
  explicit PlayerStateLureInformationBoosters(std::shared_ptr<player_state::IBoostersService> boosters)
      : _boosters(std::move(boosters)) {}

  std::vector<player_state::BoosterData> Boosters() const override {
    std::vector<player_state::BoosterData> records;
    for (const auto& [type, booster] : _boosters->Boosters())
      if (booster) records.push_back(*booster);
    return records;
  }
  // A booster without a record (the storage not synced yet) is not on: the
  // panel shows no bonus rather than failing the round.
  bool CheckBoosterActivated(fishing::hud::BoosterType type) const override {
    const auto& records = _boosters->Boosters();
    const auto record = records.find(type);
    return record != records.end() && record->second && record->second->Activated();
  }

 private:
  std::shared_ptr<player_state::IBoostersService> _boosters;
};

}  // namespace game::startup
