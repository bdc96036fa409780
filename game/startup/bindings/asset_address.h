#pragma once
// The address of an object template in the asset catalogue: its name with the
// engine's template extension.
#include <string>
#include <string_view>

namespace game::startup::bindings {

inline std::string AssetAddress(std::string_view name) { return std::string(name) + ".prefab"; }

}  // namespace game::startup::bindings
