#pragma once
// The UI toolkit subsystem (highlights, flying items, badges and widgets) in
// the project and location scene containers: the cross-scene providers of the
// fly mechanics and the input lock, the time scale service and the mask fix;
// once the signal bus is bound, its layout signal.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Where the toolkit's designer assets lie under the resources folder.
inline constexpr const char* UiToolkitAssetsFolder = "UiToolkit";
// A designer asset of that folder; a missing file or one that does not parse
// is refused with its name.
nlohmann::json ReadUiToolkitAsset(const std::string& file);
// The look of the location scene's tutorial overlays.
inline constexpr const char* TutorialOverlaysAsset = "TutorialOverlays.json";
// Its settings assets: the badge, fly effect and reward claim settings; the
// fly effect asset and the badge offsets are read from their files, and a
// file that is missing, does not parse or holds a value of the wrong kind
// fails the container with one line naming the file (and the field).
void BindUiToolkitSettings(platform::di::DiContainer& container);
void BindUiToolkit(platform::di::DiContainer& container);
void DeclareUiToolkitSignals(platform::di::DiContainer& container);
// The location scene's part: the red-dot priorities.
void BindUiToolkitScene(platform::di::DiContainer& container);
// The red-dot strategies and their configurators.
void BindRedDotConfigurators(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
