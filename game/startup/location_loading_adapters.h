#pragma once
// What the location load and the asset factories call of the subsystems
// around them, through small interfaces: the screens state, the cards'
// sprite keys, the balancing facade and the item facts; the asset popups go
// to the game's popup navigator. Bound with the asset services.
#include "platform/di/di_container.h"

namespace game::startup {

namespace bindings {
// The asset factories, the location loading and the adapters they need.
void BindLocationLoading(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup
