#pragma once
// The claim popups' layouts, made by address: the dimming shadow and the
// chest popup, each with its view and installer. Each layout's file holds
// its designer values; a value of the wrong kind fails the load with the
// file's layout and field named. Registered by whoever puts them in a scene.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::features::reward_screens {

inline constexpr const char* RewardsClaimPopupLayoutAddress = "Assets/UI/Prefabs/RewardsClaimPopup/RewardsClaimPopup.prefab";
inline constexpr const char* ChestRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/ChestRewardsClaimPopup.prefab";

std::shared_ptr<platform::engine::GameObject> MakeRewardsClaimPopupLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeChestRewardsClaimPopupLayout(const nlohmann::json& designerValues);

// The layouts the location scene instantiates, in drawing order.
const std::vector<const char*>& ClaimPopupLayoutAddresses();
void RegisterClaimFlowLayouts();

}  // namespace game::features::reward_screens
