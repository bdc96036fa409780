#pragma once
// What every protocol record header needs: the declaration grammar, the
// collection types, the family macros, the shared enums and key structs, and the short names
// of the shared namespaces.
#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_decl.h"
#include "shared_model/enums/shared_enums.h"
#include "shared_model/structs/key_structs.h"

namespace Common::Protocol {
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
}  // namespace Common::Protocol
