#pragma once
// The interface root's rewards popup part, made by address: the reward
// popups' installer with its level badge. Registered by whoever puts it in
// a scene.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::features::reward_screens {

inline constexpr const char* RewardsPopupLayoutAddress = "Assets/UI/Prefabs/RewardsPopup.prefab";

std::shared_ptr<platform::engine::GameObject> MakeRewardsPopupLayout(const nlohmann::json& designerValues);
void RegisterRewardsPopupLayouts();

}  // namespace game::features::reward_screens
