#pragma once
// The two in-duel interfaces of the in-location interface: the Master one
// with its lure switcher and the Simple one with its single card, each laid
// out in code with its installer.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
}

namespace game::features::duels {

inline constexpr const char* MasterDuelUILayoutAddress = "Assets/UI/Prefabs/Duels/DuelUI/DuelUI.prefab";
inline constexpr const char* SimpleDuelUILayoutAddress = "Assets/UI/Prefabs/Duels/SimpleDuelUI/SimpleDuelUI.prefab";

// Hidden; designer values "_cardsVfxMoveTime" (seconds) and "_defaultFormat"
// (the countdown's format) are optional.
std::shared_ptr<platform::engine::GameObject> MakeMasterDuelUILayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeSimpleDuelUILayout(const nlohmann::json& designerValues);
void RegisterDuelInterfaceLayouts();

}  // namespace game::features::duels
