#pragma once
// The screen alert's layout, made by address: a full-screen root carrying the
// alert's installer, and the alert's object under it, off until the alert is
// switched on, with its animator, state listener and alert controller. The
// animator rests in "Deactivated"; the controller's bool takes it to the
// alert, and back through a fade whose clip ends in "Deactivated". The
// layout's file holds the bool's name and the fade's length; a value of the
// wrong kind fails the load with the file's asset and field named.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::fishing::hud {

inline constexpr const char* ScreenAlertLayoutAddress = "Assets/UI/Prefabs/UiAlerts/ScreenBorderAlert.prefab";
// The animator's states besides "Deactivated".
inline constexpr const char* ScreenAlertActiveState = "Alert";
inline constexpr const char* ScreenAlertFadeState = "FadeOut";

std::shared_ptr<platform::engine::GameObject> MakeScreenAlertLayout(const nlohmann::json& designerValues);

void RegisterScreenAlertLayout();

}  // namespace game::fishing::hud
