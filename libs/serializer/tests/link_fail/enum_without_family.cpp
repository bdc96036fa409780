// An enum written from a program that links no family source using it: the
// link fails and names the enum.
// Expect: EnumCodecFamily<LinkFail::Bait>::TypeOf()
#include <cstdint>

#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/enum_decl.h"

namespace LinkFail {
ORV_ENUM(Bait, uint8_t, "LinkFail", None = 0, Worm = 1)
}  // namespace LinkFail

int main() { return static_cast<int>(Orvendal::ByteParser::DataTypes::DataTypeExt::ToBytes(LinkFail::Bait::Worm).size()); }
