#pragma once
// The curve and angle helpers work on the engine's own value types.
#include "platform/engine/value_types.h"

namespace Quellbay::Utils {

using platform::engine::Vector2;
using platform::engine::Vector3;

}  // namespace Quellbay::Utils
