// Arbitrary bytes as a store file and as row bytes through the column binder
// of a few row shapes (numbers, an enumeration, texts, a localised column).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/serializer/codec_family.h"
#include "libs/serializer/enum_family.h"
#include "libs/storage/base_storage_item.h"
#include "libs/storage/binary_storage_dto.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/table_family.h"

namespace StoreFuzz {

using namespace Orvendal::BalanceStorage;

ORV_ENUM(FuzzKind, int16_t, "Fuzz.Enums", A = 0, B = 1, C = 300)
ORV_DEFINE_ENUMS(FuzzKind)
ORV_CODEC_FAMILY(FuzzEnums);
ORV_DEFINE_CODECS(FuzzEnums, FuzzKind)

class NumbersGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(NumbersGRSI, "Fuzz", GridRowStorageItem,
    (A, 0, "A", int32_t), (B, 1, "B", uint8_t), (C, 2, "C", float), (D, 3, "D", bool), (E, 4, "E", FuzzKind))
};

class TextsGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(TextsGRSI, "Fuzz", GridRowStorageItem,
    (Name, 0, "Name", std::string), (TitleTranslate, 1, "Title", TextMap), (Id, 2, "Id", int16_t),
    (Tag, 3, "Tag", std::string))
};
ORV_DEFINE_STORAGE_CLASSES(NumbersGRSI, TextsGRSI)

template <class T>
void Decode(const RowBytes& bytes) {
  auto row = std::dynamic_pointer_cast<T>(StorageTypeOf<T>().Create());
  if (!row->Init(std::make_shared<StorageKey<>>(7), bytes, 1, {}, nullptr)) return;
  row->PreLoad();
  // Re-encoding what was decoded always succeeds and decodes to the same row.
  const RowBytes again = row->GetBytes();
  auto copy = std::dynamic_pointer_cast<T>(StorageTypeOf<T>().Create());
  copy->Init(std::make_shared<StorageKey<>>(7), again, 1, {}, nullptr);
  if (*copy->GetBytes() != *again) __builtin_trap();
}

}  // namespace StoreFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace StoreFuzz;
  static const bool registered = [] {
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    return true;
  }();
  static_cast<void>(registered);

  const std::span<const uint8_t> bytes(data, size);
  const BinaryStorageDTO store = BinaryStorageCodec::ByteBinaryStorageDto(bytes);
  // A store that decoded is written back without loss of rows.
  if (!store.KeyValues || BinaryStorageCodec::ByteBinaryStorageDto(BinaryStorageCodec::Encode(store)).KeyValues->size() !=
                              store.KeyValues->size())
    __builtin_trap();

  const RowBytes row = MakeRowBytes(std::vector<uint8_t>(data, data + size));
  Decode<NumbersGRSI>(row);
  Decode<TextsGRSI>(row);
  Decode<LocalizedSI>(row);
  return 0;
}
