#pragma once
// The UI toolkit subsystem (highlights, flying items, badges and widgets) in
// the project and location scene containers: the cross-scene providers of the
// fly mechanics and the input lock, the time scale service and the mask fix;
// once the signal bus is bound, its layout signal.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the badge, fly effect and reward claim settings.
void BindUiToolkitSettings(platform::di::DiContainer& container);
void BindUiToolkit(platform::di::DiContainer& container);
void DeclareUiToolkitSignals(platform::di::DiContainer& container);
// The location scene's part: the red-dot priorities and configurators.
void BindUiToolkitScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
