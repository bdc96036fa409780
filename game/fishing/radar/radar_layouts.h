#pragma once
// The radar screen's layouts, made by address: the radar (boosters panel,
// result panel with the flying icon, back button and booster hints), the
// radar field (field, marker, target and its splash), the icon's fly
// positions and the lure information panel; and the location scene's
// target splash view. Each layout's file holds its
// designer values and clips; a value of the wrong kind fails the load with
// the file's asset and field named. Registered by whoever puts them in an
// interface tree.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::fishing::radar {

inline constexpr const char* RadarLayoutAddress = "Assets/UI/Prefabs/Radar/Radar.prefab";
inline constexpr const char* RadarFieldLayoutAddress = "Assets/UI/Prefabs/Radar/RadarField.prefab";
inline constexpr const char* RadarIconFlyPositionsLayoutAddress = "Assets/UI/Prefabs/Radar/RadarIconFlyPositions.prefab";
inline constexpr const char* CurrentLureInformationLayoutAddress = "Assets/UI/Prefabs/CurrentLureInformation.prefab";

std::shared_ptr<platform::engine::GameObject> MakeRadarLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeRadarFieldLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeRadarIconFlyPositionsLayout(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeCurrentLureInformationLayout(const nlohmann::json& designerValues);
// The location scene's splash view, made at the target splash address.
std::shared_ptr<platform::engine::GameObject> MakeSceneTargetSplash(const nlohmann::json& designerValues);

void RegisterRadarLayouts();

}  // namespace game::fishing::radar
