#include "libs/serializer/codec_family.h"
#include "libs/serializer/value_types.h"

namespace Orvendal::Types::Structs {

ORV_DEFINE_CODECS(ValueStructs, ColorType, ImageType, Date)

}  // namespace Orvendal::Types::Structs
