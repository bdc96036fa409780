#pragma once
// The duels subsystem in the project and location scene containers: the duel
// flow's cross-scene provider, the duel state over the two participants, the
// duel manager, the bot opponent, the popups, sprites and unlock states.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/di/di_container.h"

namespace game::features::duels {
class IDuelPopupView;
}

namespace game::startup::bindings {
// A designer asset of the duels (resources/Duels/<name>.json); a missing or
// unparsable one is an error.
nlohmann::json ReadDuelsAsset(const std::string& name);
// Its settings assets: the unlock, matchmaking and duel state settings.
void BindDuelsSettings(platform::di::DiContainer& container);
void BindDuels(platform::di::DiContainer& container);
// The location scene's part: the duel fishing model and handler, the duel chest, the duel flow and the duel state
// machine, and the invitations with `popupView`, the scene's popup (none: one that shows nothing).
void BindDuelsScene(platform::di::DiContainer& container, std::shared_ptr<features::duels::IDuelPopupView> popupView);
}  // namespace game::startup::bindings
