#pragma once
// The rod selector's wheel and floating button as the interface designer
// lays them out, headless, each with its installer. Designer values (all
// optional): the wheel's "sectors" (8), "StartsFrom" (0), "_speed" (degrees
// per second), the clips' lengths "openClip", "closeClip" and
// "changeRodClip" (seconds), the part bars' "_palette" ("SameColor",
// "BetterColor", "WorseColor", four numbers each) and the rod overlay's
// "Offset"; the button's "Offset". Values that do not read refuse the layout.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::rod_selector {

class RodSelectorButtonView;
class RodSelectorView;

// The interface tree's place of the wheel.
inline constexpr const char* RodSelectionViewLayoutAddress = "Assets/UI/Prefabs/RodSelection/RodSelectionView.prefab";
inline constexpr const char* RodSelectorButtonLayoutAddress = "Assets/UI/Prefabs/RodSelection/RodSelectorButton.prefab";

// Where the open and close clips end: the animator's states the view waits on.
inline constexpr float DefaultOpenClipSeconds = 0.4f;
inline constexpr float DefaultCloseClipSeconds = 0.3f;

// The wheel under `parent`, off until opened.
std::shared_ptr<RodSelectorView> BuildRodSelectorLayout(platform::engine::Transform* parent, const nlohmann::json& designerValues);
// The button under `parent`.
std::shared_ptr<RodSelectorButtonView> BuildRodSelectorButtonLayout(platform::engine::Transform* parent,
                                                                    const nlohmann::json& designerValues);
// The same as templates carrying their installers.
std::shared_ptr<platform::engine::GameObject> MakeRodSelectionViewLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeRodSelectorButtonLayout(const nlohmann::json& designerValues);
void RegisterRodSelectorLayouts();

}  // namespace game::features::rod_selector
