#include "libs/storage/binary_storage_dto.h"

#include <algorithm>
#include <mutex>

#include "libs/foundation/log.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/data_types_size.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {
constexpr size_t kMaxRowLength = 65535;
constexpr int64_t kMinEntryBytes = 10;  // key and row length
}  // namespace

void StorageRowsDataType::WriteData(ByteParser::BinaryWriter& writer, const StorageRows& rows) const {
  std::vector<const StorageRows::value_type*> entries;
  entries.reserve(rows.size());
  for (const auto& entry : rows) {
    if (entry.second && entry.second->size() > kMaxRowLength)
      throw platform::InvalidOperationException("Row of key " + std::to_string(entry.first) + " is " +
                                                std::to_string(entry.second->size()) +
                                                " bytes long; a stored row holds at most 65535 bytes.");
    entries.push_back(&entry);
  }
  std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  ByteParser::DataTypes::DataTypesSize::WriteSize(writer, static_cast<int32_t>(entries.size()));
  for (const auto* entry : entries) {
    writer.Write<int64_t>(entry->first);
    const size_t length = entry->second ? entry->second->size() : 0;
    writer.Write<uint16_t>(static_cast<uint16_t>(length));
    if (length) writer.WriteBytes(*entry->second);
  }
}

void StorageRowsDataType::WriteNull(ByteParser::BinaryWriter& writer) const { ByteParser::DataTypes::DataTypesSize::WriteSize(writer, 0); }

StorageRows StorageRowsDataType::Read(ByteParser::BinaryReader& reader) const {
  const int32_t count = ByteParser::DataTypes::DataTypesSize::ReadSize(reader);
  StorageRows rows;
  if (count <= 0) return rows;
  if (count > reader.Remaining() / kMinEntryBytes)
    throw platform::FormatException("The store announces " + std::to_string(count) + " rows in " +
                                    std::to_string(reader.Remaining()) + " bytes.");
  rows.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const auto key = reader.Read<int64_t>();
    const auto length = reader.Read<uint16_t>();
    const std::span<const uint8_t> row = reader.ReadSpan(length);
    if (row.size() < length) throw platform::EndOfStreamException();
    rows.insert_or_assign(key, std::make_shared<const std::vector<uint8_t>>(row.begin(), row.end()));
  }
  return rows;
}

StorageRows StorageRowsDataType::CustomParse(std::string_view) const {
  throw platform::NotSupportedException("Store rows have no text form to parse.");
}

std::string StorageRowsDataType::ToViewString(const StorageRows& rows) const {
  return std::to_string(rows.size()) + " rows";
}

void BinaryStorageCodec::EnsureRegistered() {
  static std::once_flag once;
  std::call_once(once, [] { ByteParser::BaseLibrary::Add(std::make_shared<const StorageRowsDataType>()); });
}

std::vector<uint8_t> BinaryStorageCodec::Encode(const BinaryStorageDTO& store) {
  EnsureRegistered();
  return ByteParser::DataTypes::DataTypeExt::ToBytes(store);
}

BinaryStorageDTO BinaryStorageCodec::ByteBinaryStorageDto(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return BinaryStorageDTO::Default();
  try {
    EnsureRegistered();
    BinaryStorageDTO store = ByteParser::DataTypes::DataTypeExt::ToDataType<BinaryStorageDTO>(bytes);
    if (!store.KeyValues) store.KeyValues.emplace();
    return store;
  } catch (const std::exception& e) {
    Logger::Log::Warn(platform::ExceptionToString(e));
    return BinaryStorageDTO::Default();
  }
}

}  // namespace Orvendal::BalanceStorage
