/*
 * Expands the enum definition macro for RuntimePlatform in one translation unit.
 */
#include "libs/foundation/runtime_helpers.h"

#include "libs/serializer/enum_family.h"

namespace Orvendal {

ORV_DEFINE_ENUMS(RuntimePlatform)

}  // namespace Orvendal
