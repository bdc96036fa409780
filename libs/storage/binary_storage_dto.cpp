#include "libs/storage/binary_storage_dto.h"

#include "libs/serializer/codec_family.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "libs/foundation/log.h"
#include "libs/serializer/data_type_ext.h"
#include "libs/serializer/data_types_size.h"
#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {

ORV_DEFINE_CODECS(StorageRecords, BinaryStorageDTO)
namespace {
constexpr size_t kMaxRowLength = 65535;
constexpr int64_t kMinEntryBytes = 10;  // key and row length

// The buffer a store is being decoded from, on this thread: rows inside it
// become views into it instead of copies.
struct RowSource {
  std::shared_ptr<const std::string> buffer;
};
thread_local const RowSource* currentSource = nullptr;

class RowSourceScope {
 public:
  explicit RowSourceScope(const RowSource& source) : previous_(std::exchange(currentSource, &source)) {}
  ~RowSourceScope() { currentSource = previous_; }
  RowSourceScope(const RowSourceScope&) = delete;
  RowSourceScope& operator=(const RowSourceScope&) = delete;

 private:
  const RowSource* previous_;
};

bool Inside(const std::string& buffer, std::span<const uint8_t> part) {
  const auto* begin = reinterpret_cast<const uint8_t*>(buffer.data());
  return part.data() >= begin && part.data() + part.size() <= begin + buffer.size();
}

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
  if (count <= 0) return {};
  if (count > reader.Remaining() / kMinEntryBytes)
    throw platform::FormatException("The store announces " + std::to_string(count) + " rows in " +
                                    std::to_string(reader.Remaining()) + " bytes.");
  StorageRows rows;
  rows.reserve(static_cast<size_t>(count));
  RowBlock* block = nullptr;
  // The index slots are the one place a load reads out of order: each
  // entry is read, and its slot fetched, some entries before it is placed,
  // so the waits for the slots overlap instead of following each other.
  constexpr int32_t kAhead = 8;
  struct Entry {
    int64_t key;
    std::span<const uint8_t> row;
  };
  Entry ahead[kAhead];
  const auto place = [&](const Entry& entry, int32_t i) {
    if (currentSource && Inside(*currentSource->buffer, entry.row)) {
      if (!block) {
        auto made = std::make_shared<RowBlock>(currentSource->buffer, static_cast<size_t>(count));
        block = made.get();
        rows.Keep(std::move(made));
      }
      rows.AssignLent(entry.key, block->Lend(static_cast<size_t>(i), entry.row.data(), entry.row.size()));
    } else {
      rows.insert_or_assign(entry.key, MakeRowBytes(std::vector<uint8_t>(entry.row.begin(), entry.row.end())));
    }
  };
  for (int32_t i = 0; i < count + kAhead; ++i) {
    if (i >= kAhead) place(ahead[(i - kAhead) % kAhead], i - kAhead);
    if (i >= count) continue;
    const auto key = reader.Read<int64_t>();
    const auto length = reader.Read<uint16_t>();
    const std::span<const uint8_t> row = reader.ReadSpan(length);
    if (row.size() < length) throw platform::EndOfStreamException();
    rows.Prefetch(key);
    ahead[i % kAhead] = {key, row};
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

BinaryStorageDTO BinaryStorageCodec::ByteBinaryStorageDto(std::shared_ptr<const std::string> file,
                                                          ByteParser::ReadStatus* status) {
  if (!file) return BinaryStorageDTO::Default();
  const RowSource source{file};
  RowSourceScope scope(source);
  return ByteBinaryStorageDto(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file->data()), file->size()),
                              status);
}

BinaryStorageDTO BinaryStorageCodec::ByteBinaryStorageDto(std::span<const uint8_t> bytes, ByteParser::ReadStatus* status) {
  if (bytes.empty()) return BinaryStorageDTO::Default();
  try {
    EnsureRegistered();
    BinaryStorageDTO store = ByteParser::DataTypes::DataTypeExt::ToDataType<BinaryStorageDTO>(bytes, status);
    if (!store.KeyValues) store.KeyValues.emplace();
    return store;
  } catch (const std::exception& e) {
    Logger::Log::Warn(platform::ExceptionToString(e));
    if (status) ++status->Failures;
    return BinaryStorageDTO::Default();
  }
}

}  // namespace Orvendal::BalanceStorage
