// An enum's text form used from a program that links no source listing the
// enum (ORV_DEFINE_ENUMS): the link fails and names the enum.
// Expect: EnumFamily<LinkFail::Lure>::Text
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace LinkFail {
ORV_ENUM(Lure, uint8_t, "LinkFail", None = 0, Spoon = 1)
}  // namespace LinkFail

int main() { return static_cast<int>(ToString(LinkFail::Lure::Spoon).size()); }
