// Decodes arbitrary bytes as lists, dictionaries, two-dimensional arrays,
// tuples and polymorphic values; the first byte picks which. Each decoded
// value is written again and decoded once more. Decoding must never crash,
// read out of bounds or let a count allocate past the read budget.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/serializer/codec_family.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/enum_family.h"

namespace Fuzz {

ORV_ENUM(Kind, uint8_t, "Fuzz", None = 0, One = 1)
ORV_DEFINE_ENUMS(Kind)

struct Key {
  Kind Type{};
  int16_t Id = 0;
  ORV_STRUCT_RECORD(Key, "Fuzz")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
};
struct IShape {
  virtual ~IShape() = default;
  ORV_ABSTRACT_RECORD(IShape, "Fuzz")
};
struct Circle : IShape {
  std::optional<std::string> Name;
  std::optional<std::vector<Key>> Keys;
  ORV_RECORD(Circle, "Fuzz")
  ORV_M(Name, 0, Optional)
  ORV_M(Keys, 1, Optional)
};
struct Square : IShape {
  int32_t Side = 0;
  std::shared_ptr<IShape> Inner;
  ORV_RECORD(Square, "Fuzz")
  ORV_M(Side, 0, Required)
  ORV_M(Inner, 1, Optional)
};
struct Holder {
  std::optional<std::vector<std::vector<uint8_t>>> Events;
  std::optional<Orvendal::Types::Dictionary<uint8_t, std::vector<uint8_t>>> Parameters;
  std::optional<Orvendal::Types::Array<Key>> Keys;
  std::shared_ptr<IShape> Shape;
  ORV_RECORD(Holder, "Fuzz")
  ORV_M(Events, 0, Optional)
  ORV_M(Parameters, 1, Optional)
  ORV_M(Keys, 2, Optional)
  ORV_M(Shape, 3, Optional)
};
ORV_CODEC_FAMILY(FuzzShapes);
ORV_DEFINE_CODECS(FuzzShapes, Key, IShape, Circle, Square, Holder)

using namespace Orvendal;
using namespace Orvendal::ByteParser;
using DataTypes::DataTypeExt;

// Counts far past the input decode to millions of defaults within the read
// budget. Writing and reading those back exercises nothing new and takes
// seconds, so only values whose counts asked for less are round-tripped.
constexpr int64_t kRoundTripAllocation = int64_t{1} << 20;

template <class T>
void RoundTrip(std::span<const uint8_t> bytes) {
  BinaryReader reader(bytes);
  const T value = BaseLibrary::GetValue<T>()->ReadData(reader);
  if (reader.Allocated() > kRoundTripAllocation) return;
  try {
    const auto again = DataTypeExt::ToBytes(value);
    DataTypeExt::ToDataType<T>(again);
  } catch (const platform::Exception&) {
    // Values the format cannot carry (an array past 65535 elements) are refused on write.
  }
}

void Decode(uint8_t selector, std::span<const uint8_t> bytes) {
  using Types::Array;
  using Types::Array2D;
  using Types::Dictionary;
  switch (selector % 14) {
    case 0: return RoundTrip<std::vector<int32_t>>(bytes);
    case 1: return RoundTrip<std::vector<std::string>>(bytes);
    case 2: return RoundTrip<std::vector<std::vector<Key>>>(bytes);
    case 3: return RoundTrip<std::deque<int16_t>>(bytes);
    case 4: return RoundTrip<Dictionary<uint8_t, std::vector<uint8_t>>>(bytes);
    case 5: return RoundTrip<Dictionary<int64_t, Array<uint8_t>>>(bytes);
    case 6: return RoundTrip<Dictionary<std::string, Dictionary<int16_t, Key>>>(bytes);
    case 7: return RoundTrip<Array2D<int32_t>>(bytes);
    case 8: return RoundTrip<Array2D<std::string>>(bytes);
    case 9: return RoundTrip<std::tuple<int32_t, std::string, Key, Array<double>>>(bytes);
    case 10: return RoundTrip<Types::Tuple<uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, std::tuple<int64_t, std::string>>>(bytes);
    case 11: return RoundTrip<std::shared_ptr<IShape>>(bytes);
    case 12: return RoundTrip<Types::AnyObject>(bytes);
    default: return RoundTrip<Holder>(bytes);
  }
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    // The polymorphic records join the closed set of wire names.
    Orvendal::ByteParser::BaseLibrary::GetValue<Fuzz::Circle>();
    Orvendal::ByteParser::BaseLibrary::GetValue<Fuzz::Square>();
    return true;
  }();
  (void)ready;
  if (size == 0) return 0;
  Fuzz::Decode(data[0], std::span<const uint8_t>(data + 1, size - 1));
  return 0;
}
