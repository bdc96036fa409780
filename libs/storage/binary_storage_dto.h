#pragma once
// The store record: one version and the rows by 64-bit key. The store file
// and the shipped store are its class-record encoding and nothing else:
//
//   06 | body length (count) | Version (4) | entry count (count) | entries
//   entry: key (8, little-endian) | row length (2) | row bytes
//
// The rows are a map of shared immutable buffers (storage_rows.h, row_bytes.h),
// with a codec of their own in the dictionary wire form; it writes entries in
// key order, so equal stores give equal files and equal digests.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/record_decl.h"
#include "libs/serializer/type_descriptor.h"
#include "libs/storage/row_bytes.h"
#include "libs/storage/storage_rows.h"

namespace Orvendal::ByteParser {
struct ReadStatus;
}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser {
template <>
struct IsReferenceType<BalanceStorage::StorageRows> : std::true_type {};
// Its codec is the storage's own, added at start.
template <>
struct CodecAtRunTime<BalanceStorage::StorageRows> : std::true_type {};
template <>
struct TypeName<BalanceStorage::StorageRows> {
  static std::string Short() { return "Dictionary`2"; }
  static std::string Full() { return "System.Collections.Generic.Dictionary`2[System.Int64,System.Byte[]]"; }
};
}  // namespace Orvendal::ByteParser

namespace Orvendal::BalanceStorage {

struct BinaryStorageDTO {
  int32_t Version = 0;
  std::optional<StorageRows> KeyValues;

  ORV_RECORD(BinaryStorageDTO, "Orvendal.BalanceStorage")
  ORV_M(Version,   0, Required)
  ORV_M(KeyValues, 1, Required)

  // Version 0 and no rows.
  static BinaryStorageDTO Default() { return BinaryStorageDTO{0, StorageRows()}; }
};

// Rows: the entry count in the count encoding, then per entry the key, the
// row length as unsigned 16-bit and the row. A row longer than 65,535 bytes is
// refused with an error naming its key; nothing is truncated.
class StorageRowsDataType final : public ByteParser::DataTypes::BaseDataType<StorageRows> {
 public:
  StorageRows DefaultObject() const override { return {}; }
  uint8_t Size() const override { return 2; }
  void WriteData(ByteParser::BinaryWriter& writer, const StorageRows& rows) const override;
  void WriteNull(ByteParser::BinaryWriter& writer) const override;
  StorageRows CustomParse(std::string_view text) const override;
  std::string ToViewString(const StorageRows& rows) const override;
  using BaseDataType<StorageRows>::ToViewString;
  std::string ClassName() const override { return "StorageRowsDataType"; }
  std::string_view Namespace() const override { return "Orvendal.BalanceStorage"; }

 protected:
  StorageRows Read(ByteParser::BinaryReader& reader) const override;
};

struct BinaryStorageCodec {
  // Registers the rows codec once, before the store record's codec is built.
  static void EnsureRegistered();
  static std::vector<uint8_t> Encode(const BinaryStorageDTO& store);
  // Absent or empty bytes give the default store; a record that fails to
  // decode gives the record's default with the serializer's Error line; any
  // other failure is a Warn line in the application log and the default store.
  // `status`, when given, counts every failure of either kind.
  static BinaryStorageDTO ByteBinaryStorageDto(std::span<const uint8_t> bytes, ByteParser::ReadStatus* status = nullptr);
  // The same for a whole file; its rows are views into `file`, kept alive by them.
  static BinaryStorageDTO ByteBinaryStorageDto(std::shared_ptr<const std::string> file,
                                               ByteParser::ReadStatus* status = nullptr);
};

ORV_CODEC_FAMILY(StorageRecords);

}  // namespace Orvendal::BalanceStorage
