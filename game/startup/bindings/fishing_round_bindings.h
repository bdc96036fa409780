#pragma once
// The fishing round state machine subsystem in the project and location scene
// containers: the state machine's cross-scene provider, the equipped cards
// model and its network handler, the ceremonies, the shop module and the
// locations.
#include "platform/di/di_container.h"

namespace game::fishing {
struct FishingStateSettings;
}

namespace game::startup::bindings {
// Its settings assets: the cast road's states take the designer values given.
void BindFishingRoundSettings(platform::di::DiContainer& container, const fishing::FishingStateSettings& settings);
void BindFishingRound(platform::di::DiContainer& container);
// The location scene's part: the fishing models and handlers and the state machine with its duel override; with
// the game's log at Debug, the machine's transition lines.
void BindFishingRoundScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
