#pragma once
// The invitation popup's two layouts as the interface designer lays them
// out, at the addresses the interface's tree places them from: the banner
// ("Duels/DuelPopupSmall"; designer values "_showDuration", "_swipeThreshold",
// "_shownPivot" and "_hiddenPivot" as [x, y], "_shownAlpha", "_hiddenAlpha")
// and the panel ("Duels/DuelPopupBig"). Missing keys keep the defaults.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
}

namespace game::features::duels::screens {

inline constexpr const char* DuelPopupSmallLayoutAddress = "Assets/UI/Prefabs/Duels/DuelPopupSmall.prefab";
inline constexpr const char* DuelPopupBigLayoutAddress = "Assets/UI/Prefabs/Duels/DuelPopupBig.prefab";

// Each on an inactive root named as the interface's tree expects.
std::shared_ptr<platform::engine::GameObject> MakeDuelPopupSmallTemplate(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeDuelPopupBigTemplate(const nlohmann::json& designerValues);
// After the interface's placeholder templates, which these replace.
void RegisterDuelPopupTemplates();

}  // namespace game::features::duels::screens
