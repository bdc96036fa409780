#pragma once
// The compiled-in "ProjectContext" template: the object whose context builds
// the application-lifetime container from the project installers, with its
// empty "AudioPlayer" child. The boot's project-context step installs it as
// the source of every project container, so activating the start-up scene
// builds one (again after each hard reload).
#include <memory>
#include <optional>
#include <string>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::startup {

// The one call the main job makes before the boot scene loads: registers
// the template with the asset catalogue under "ProjectContext" (designer
// values from its catalogue file: "_versionText", the build text) and the
// start-up scene with its scene installer. Once the boot has activated the
// start-up scene, BuiltProjectContainer() holds the container.
void RegisterProjectComposition();

// The project container once it has been built, with its eager objects;
// null while there is none and after a build that failed (the failure is in
// the engine's error log, naming what is missing).
std::shared_ptr<platform::di::DiContainer> BuiltProjectContainer();

// Why the newest project container could not be built ("No advertisement
// configuration ..."); unset while it builds, once built, and before any.
std::optional<std::string> ProjectContainerFailure();

// The template object itself, for a caller that builds it without the catalogue.
std::shared_ptr<platform::engine::GameObject> MakeProjectContextTemplate(const std::string& versionText);

}  // namespace game::startup
