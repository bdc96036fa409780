#pragma once
// The fight's bar layouts, made by address: the four tension and energy bar
// variants, each carrying its bars installer, and the tension hints and
// combo layout that goes with variant B. Each layout's file holds its
// settings and clips (the finish clip ends in "OnFinishAnimEnd", the hint
// clip in "OnTextHidden", the combo effect in "UpdateComboText"); a value of
// the wrong kind fails the load with the file's asset and field named.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::fishing::hud {

// "Assets/UI/Prefabs/ProgressBars/ProgressBarB.prefab" for 'B', C, D and E
// likewise.
std::string ProgressBarLayoutAddress(char variant);
inline constexpr const char* TensionHintsComboLayoutAddress = "Assets/UI/Prefabs/CoreGame/TensionHintsComboAdvancedLayout.prefab";

// `variant` one of B, C, D and E.
std::shared_ptr<platform::engine::GameObject> MakeProgressBarLayout(char variant, const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeTensionHintsComboLayout(const nlohmann::json& designerValues);

void RegisterBarLayouts();

}  // namespace game::fishing::hud
