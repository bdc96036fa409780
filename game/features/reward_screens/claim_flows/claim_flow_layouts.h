#pragma once
// The claim popups' layouts, made by address: the dimming shadow, the
// single-card popup, the card-pack popup, the chest popup and the currencies
// and boosters popups, each with its view and installer. Each layout's file
// holds its designer values; a value of the wrong kind fails the load with
// the file's layout and field named. Registered by whoever puts them in a scene.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::features::reward_screens {

inline constexpr const char* RewardsClaimPopupLayoutAddress = "Assets/UI/Prefabs/RewardsClaimPopup/RewardsClaimPopup.prefab";
inline constexpr const char* SingleCardRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/SingleCardRewardsClaimPopup.prefab";
inline constexpr const char* ChestRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/ChestRewardsClaimPopup.prefab";
inline constexpr const char* MultipleCardsRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/MultipleCardsRewardsClaimPopup.prefab";
inline constexpr const char* CurrenciesRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/CurrenciesRewardsClaimPopup.prefab";
inline constexpr const char* BoostersRewardsClaimPopupLayoutAddress =
    "Assets/UI/Prefabs/RewardsClaimPopup/BoostersRewardsClaimPopup.prefab";

std::shared_ptr<platform::engine::GameObject> MakeRewardsClaimPopupLayout(const nlohmann::json& designerValues);
// The lure panel's current-lure card is this popup's own copy of that view.
std::shared_ptr<platform::engine::GameObject> MakeSingleCardRewardsClaimPopupLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeChestRewardsClaimPopupLayout(const nlohmann::json& designerValues);
// The card pack with its slots; its installer takes the icon group pool from
// the shared container, where the boosters popup's installer binds it.
std::shared_ptr<platform::engine::GameObject> MakeMultipleCardsRewardsClaimPopupLayout(const nlohmann::json& designerValues);
// The panel's targets are the scene's resources bar, which the scene hands
// to the panel's target holder; the layout has none.
std::shared_ptr<platform::engine::GameObject> MakeCurrenciesRewardsClaimPopupLayout(const nlohmann::json& designerValues);
// The panel's five slots, one per booster kind, and the clusters' holder.
std::shared_ptr<platform::engine::GameObject> MakeBoostersRewardsClaimPopupLayout(const nlohmann::json& designerValues);

// The layouts the location scene instantiates, in drawing order.
const std::vector<const char*>& ClaimPopupLayoutAddresses();
void RegisterClaimFlowLayouts();

}  // namespace game::features::reward_screens
