#pragma once
// The tutorial subsystem in the project and location scene containers: its
// settings asset of the third duel tutorial.
#include <memory>

#include "platform/di/di_container.h"

namespace game::fishing::pulling {
struct TutorialDuel3Settings;
}

namespace game::startup::bindings {
void BindTutorialSettings(platform::di::DiContainer& container,
                          std::shared_ptr<fishing::pulling::TutorialDuel3Settings> tutorialDuel3Settings);
// The location scene's part: the state machines' tutorial overrides and the lures menu's tutorials.
void BindTutorialScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
