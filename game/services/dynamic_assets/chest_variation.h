#pragma once
// The chest sprite variants, apart from the providers so that a view that
// only names a variant does not compile them.
#include <cstdint>

namespace game::services::dynamic_assets {

enum class ChestVariation : int32_t { Default = 0, Small = 1, WithReflection = 2, Reflection = 3 };

}  // namespace game::services::dynamic_assets
