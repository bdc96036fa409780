#pragma once
// What every protocol record header needs: the declaration grammar, the
// collection types, the family macros and the short names of the shared
// namespaces. Each family includes the shared enums and key structs it names,
// so a unit that reads one family parses only those.
#include "libs/serializer/collection_types.h"
#include "libs/serializer/record_decl.h"

namespace Common::Base::Types::Enums {}
namespace Common::Base::Types::Structs {}

namespace Common::Protocol {
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;
}  // namespace Common::Protocol
