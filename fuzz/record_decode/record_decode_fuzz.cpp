// Decodes arbitrary bytes as every simple codec, as class and struct records
// of several shapes (nested records, texts, optional values, key structs, a
// 33-member mask, no members), through the untyped entry point and as a
// positional row, then writes each decoded record again. Decoding must never
// crash, read out of bounds or allocate more than the input can justify.
#include <cstddef>
#include <cstdint>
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
ORV_ENUM(Code, int16_t, "Fuzz", Fail = -1, Ok = 0)
ORV_DEFINE_ENUMS(Kind, Code)

struct Key {
  Kind Type{};
  int16_t Id = 0;
  int32_t Value = 0;
  ORV_STRUCT_RECORD(Key, "Fuzz")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
  ORV_M(Value, 2, Required)
};
struct PairKey {
  Key First;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(PairKey, "Fuzz")
  ORV_M(First, 0, Required)
  ORV_M(Index, 1, Required)
};
struct Leaf {
  std::optional<std::string> Text;
  std::optional<int32_t> Number;
  Key Id;
  ORV_RECORD(Leaf, "Fuzz")
  ORV_M(Text, 0, Required)
  ORV_M(Number, 1, Optional)
  ORV_M(Id, 2, Optional)
};
struct Empty {
  ORV_RECORD(Empty, "Fuzz")
};
struct Tree {
  int16_t A = 0;
  bool B = false;
  float C = 0;
  double D = 0;
  std::optional<std::string> Name;
  std::shared_ptr<Leaf> Left;
  std::optional<Leaf> Right;
  std::optional<Code> Status;
  PairKey Pair;
  std::optional<Orvendal::Types::Guid> Id;
  std::optional<Orvendal::Types::Structs::Date> When;
  std::shared_ptr<Empty> Nothing;
  ORV_RECORD(Tree, "Fuzz")
  ORV_M(A, 0, Required)
  ORV_M(B, 1, Optional)
  ORV_M(C, 2, Optional)
  ORV_M(D, 3, Optional)
  ORV_M(Name, 4, Optional)
  ORV_M(Left, 5, Optional)
  ORV_M(Right, 6, Required)
  ORV_M(Status, 7, Optional)
  ORV_M(Pair, 8, Optional)
  ORV_M(Id, 9, Optional)
  ORV_M(When, 10, Optional)
  ORV_M(Nothing, 11, Optional)
};
struct Wide {
  std::optional<int32_t> M0, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, M13, M14, M15;
  std::optional<int64_t> M16, M17, M18, M19, M20, M21, M22, M23;
  std::optional<std::string> M24, M25, M26, M27, M28, M29, M30, M31, M32;
  ORV_RECORD(Wide, "Fuzz")
  ORV_M(M0, 0, Optional)
  ORV_M(M1, 1, Optional)
  ORV_M(M2, 2, Optional)
  ORV_M(M3, 3, Optional)
  ORV_M(M4, 4, Optional)
  ORV_M(M5, 5, Optional)
  ORV_M(M6, 6, Optional)
  ORV_M(M7, 7, Optional)
  ORV_M(M8, 8, Optional)
  ORV_M(M9, 9, Optional)
  ORV_M(M10, 10, Optional)
  ORV_M(M11, 11, Optional)
  ORV_M(M12, 12, Optional)
  ORV_M(M13, 13, Optional)
  ORV_M(M14, 14, Optional)
  ORV_M(M15, 15, Optional)
  ORV_M(M16, 16, Optional)
  ORV_M(M17, 17, Optional)
  ORV_M(M18, 18, Optional)
  ORV_M(M19, 19, Optional)
  ORV_M(M20, 20, Optional)
  ORV_M(M21, 21, Optional)
  ORV_M(M22, 22, Optional)
  ORV_M(M23, 23, Optional)
  ORV_M(M24, 24, Optional)
  ORV_M(M25, 25, Optional)
  ORV_M(M26, 26, Optional)
  ORV_M(M27, 27, Optional)
  ORV_M(M28, 28, Optional)
  ORV_M(M29, 29, Optional)
  ORV_M(M30, 30, Optional)
  ORV_M(M31, 31, Optional)
  ORV_M(M32, 32, Optional)
};
ORV_CODEC_FAMILY(FuzzRecords);
ORV_DEFINE_CODECS(FuzzRecords, Key, PairKey, Leaf, Empty, Tree, Wide)

using namespace Orvendal::ByteParser;
using namespace Orvendal::ByteParser::DataTypes;

// Reads values of T from the start until the input is used up, then writes
// each one again: a decoded value must always be writable.
template <class T>
void DecodeAll(std::span<const uint8_t> bytes) {
  const auto codec = BaseLibrary::GetValue<T>();
  BinaryReader reader(bytes);
  BinaryWriter writer;
  for (int i = 0; i < 64 && reader.Remaining() > 0; ++i) {
    const int64_t before = reader.Position();
    T value = codec->ReadData(reader);
    try {
      codec->WriteData(writer, value);
    } catch (const ::platform::Exception&) {
      // A record read as its default may lack a required reference; refusing
      // to write it is the specified outcome.
    }
    if (reader.Position() == before) break;  // a default read consumes nothing
  }
}

}  // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Fuzz;
  const std::span<const uint8_t> bytes(data, size);
  DecodeAll<bool>(bytes);
  DecodeAll<uint8_t>(bytes);
  DecodeAll<int8_t>(bytes);
  DecodeAll<int16_t>(bytes);
  DecodeAll<uint16_t>(bytes);
  DecodeAll<int32_t>(bytes);
  DecodeAll<uint32_t>(bytes);
  DecodeAll<int64_t>(bytes);
  DecodeAll<uint64_t>(bytes);
  DecodeAll<float>(bytes);
  DecodeAll<double>(bytes);
  DecodeAll<std::string>(bytes);
  DecodeAll<Orvendal::Types::Guid>(bytes);
  DecodeAll<Orvendal::Types::Structs::ColorType>(bytes);
  DecodeAll<Orvendal::Types::Structs::ImageType>(bytes);
  DecodeAll<Orvendal::Types::Structs::Date>(bytes);
  DecodeAll<std::optional<int32_t>>(bytes);
  DecodeAll<Kind>(bytes);
  DecodeAll<Code>(bytes);
  DecodeAll<Key>(bytes);
  DecodeAll<PairKey>(bytes);
  DecodeAll<Leaf>(bytes);
  DecodeAll<Empty>(bytes);
  DecodeAll<Tree>(bytes);
  DecodeAll<Wide>(bytes);

  ReadStatus status;
  DataTypeExt::ToDataType(bytes, TypeOf<Tree>(), &status);
  const std::vector<TypeDescriptor::Codec> row = {BaseLibrary::Int(), BaseLibrary::String(), BaseLibrary::GetValue(TypeOf<Key>()),
                                                  BaseLibrary::Date(), BaseLibrary::GetValue(TypeOf<Leaf>())};
  Methods::ToObjects(row, bytes, &status);
  return 0;
}
