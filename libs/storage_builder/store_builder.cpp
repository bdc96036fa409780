#include "libs/storage_builder/store_builder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

#include "libs/serializer/data_type_ext.h"
#include "libs/storage/binary_storage_dto.h"
#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/grid_storage_item.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "platform/crypto/encoding.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace StorageBuilder {
namespace {

using namespace Orvendal::BalanceStorage;
using Orvendal::ByteParser::Object;
using nlohmann::json;

constexpr size_t kMaxRowBytes = 65535;

const StorageTypeInfo& FindTable(const std::string& name) {
  for (const StorageTypeInfo* type : KnownStorageTypes())
    if (type->IsGridStorageItem && type->Create && (type->Name == name || type->FullName == name)) return *type;
  throw BuildError("Unknown table '" + name + "'.");
}

// A key or value given as text, number or boolean, as its codec reads text.
std::string Text(const json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number()) return value.dump();
  throw std::invalid_argument("expected a text, a number or a boolean, not " + value.dump());
}

// A column value; a list's or map's text form has one element or entry a
// line. No JSON object for a map: its entries would come in name order, not
// in the order written.
std::string ColumnText(const json& value) {
  if (!value.is_array()) return Text(value);
  std::string text;
  for (const json& element : value) text += (text.empty() ? "" : "\n") + Text(element);
  return text;
}

std::vector<uint8_t> KeyBytes(const StorageKeyPtr& key) {
  return dynamic_cast<const StorageKey<>&>(*key).Bytes();
}

// Entries of one description, each remembering which table and row made it.
class EntryWriter {
 public:
  explicit EntryWriter(int32_t version) { entries_.Version = version; }

  void Add(const StorageKeyPtr& key, std::vector<uint8_t> bytes, const std::string& owner) {
    int64_t value = 0;
    try {
      value = key->Key();
    } catch (const std::exception& e) {
      throw BuildError(owner + ": its key takes more than 8 bytes (" + e.what() + ").");
    }
    if (bytes.size() > kMaxRowBytes)
      throw BuildError(owner + ": " + std::to_string(bytes.size()) + " bytes, more than a row can hold (65,535).");
    auto [it, inserted] = owners_.try_emplace(value, owner);
    if (!inserted) throw BuildError(owner + ": its key " + std::to_string(value) + " is already taken by " + it->second + ".");
    entries_.Rows.emplace(value, std::move(bytes));
  }
  StoreEntries Take() { return std::move(entries_); }

 private:
  StoreEntries entries_;
  std::map<int64_t, std::string> owners_;
};

void BuildTable(const std::string& tableName, const json& tableDescription, EntryWriter& out) {
  const StorageTypeInfo& type = FindTable(tableName);
  const auto table = std::dynamic_pointer_cast<GridStorageItem<>>(type.Create());
  if (!table) throw BuildError("Table '" + tableName + "' is no typed table.");
  const std::string tableText = "Table '" + type.Name + "'";

  const json& rows = tableDescription.at("rows");
  std::vector<std::string> keyTexts;
  for (const json& row : rows) keyTexts.push_back(Text(row.at("key")));

  std::vector<StorageKeyPtr> rowKeys;
  std::vector<uint8_t> ownRecord;
  try {
    rowKeys = table->RowKeysOf(keyTexts);
  } catch (const std::exception& e) {
    // Name the row whose key text failed.
    for (const std::string& text : keyTexts) {
      try {
        table->RowKeysOf(std::span<const std::string>(&text, 1));
      } catch (const std::exception& rowError) {
        throw BuildError(tableText + ", row '" + text + "': the key is not a key of this table (" + rowError.what() + ").");
      }
    }
    throw BuildError(tableText + ": " + e.what());
  }

  const StorageTypeInfo& rowType = table->ValueType();
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(rowType);
  const std::vector<ColumnDecl> columns = rowType.Columns();
  const std::vector<Codec>& textCodecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<LocalizedSI>());

  for (size_t r = 0; r < keyTexts.size(); ++r) {
    const std::string owner = tableText + ", row '" + keyTexts[r] + "'";
    const std::vector<uint8_t> keyBytes = KeyBytes(rowKeys[r]);
    if (std::all_of(keyBytes.begin() + 1, keyBytes.end(), [](uint8_t b) { return b == 0; }))
      throw BuildError(owner + ": its key bytes are all zero, so its row key would be the table's own key.");

    std::vector<Object> values;
    values.reserve(codecs.size());
    for (const Codec& codec : codecs) values.push_back(codec->GetDefaultObject());
    const json& given = rows[r].contains("values") ? rows[r].at("values") : json::object();
    for (const auto& [name, value] : given.items()) {
      const auto column = std::find_if(columns.begin(), columns.end(),
                                       [&wanted = name](const ColumnDecl& c) { return c.JsonName == wanted || c.Desc == wanted; });
      if (column == columns.end()) throw BuildError(owner + ": the row has no column '" + name + "'.");
      const Codec& codec = codecs[column->Index];
      if (dynamic_cast<const LocalizedDictionaryDataType*>(codec.get())) {
        if (!value.is_object()) throw BuildError(owner + ", column '" + name + "': expected texts by language.");
        for (const auto& [language, text] : value.items()) {
          if (!text.is_string())
            throw BuildError(owner + ", column '" + name + "', language '" + language + "': expected a text.");
          const auto textKey = LocalizedSK::Create(*rowKeys[r], language, column->Index);
          const Object textValue[] = {Object(text.get<std::string>())};
          out.Add(textKey, Orvendal::ByteParser::Methods::ToByteArray(textCodecs, textValue),
                  owner + ", column '" + name + "', language '" + language + "'");
        }
        continue;
      }
      std::string text;
      try {
        text = ColumnText(value);
        values[column->Index] = codec->Parse(text);
      } catch (const std::exception& e) {
        throw BuildError(owner + ", column '" + name + "': " + (text.empty() ? value.dump() : text) + " is no " +
                         codec->ClassName() + " value (" + e.what() + ").");
      }
    }
    out.Add(rowKeys[r], Orvendal::ByteParser::Methods::ToByteArray(codecs, values), owner);
  }

  try {
    ownRecord = table->OwnRecordOf(keyTexts);
  } catch (const std::exception& e) {
    throw BuildError(tableText + ": " + e.what() + ".");
  }
  out.Add(table->GridSK(), std::move(ownRecord), tableText + " (its own record)");
}

// A whole number of T's range, or BuildError naming `what`: a fraction, an
// exponent beyond the range or any other type is refused, never converted.
template <class T>
T IntegerOf(const json& value, std::string_view what) {
  const bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                        : value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<T>::min() &&
                              value.get<int64_t>() <= std::numeric_limits<T>::max();
  if (!fits) throw BuildError(std::string(what) + ": expected a whole number from " + std::to_string(std::numeric_limits<T>::min()) +
                              " to " + std::to_string(std::numeric_limits<T>::max()) + ", got " + value.dump() + ".");
  return value.is_number_unsigned() ? static_cast<T>(value.get<uint64_t>()) : static_cast<T>(value.get<int64_t>());
}

}  // namespace

StoreEntries StoreBuilder::Build(const json& description) {
  // Text-map columns are localised, as in the game once its codecs are registered.
  static const bool localised = [] {
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    return true;
  }();
  static_cast<void>(localised);
  try {
    EntryWriter out(IntegerOf<int32_t>(description.at("version"), "version"));
    for (const auto& [name, table] : description.at("tables").items()) BuildTable(name, table, out);
    return out.Take();
  } catch (const BuildError&) {
    throw;
  } catch (const std::exception& e) {
    throw BuildError(std::string("The description is malformed: ") + e.what());
  }
}

StoreEntries StoreBuilder::BuildText(std::string_view descriptionText) {
  json description = json::parse(descriptionText, nullptr, false);
  if (description.is_discarded()) throw BuildError("The description is no JSON document.");
  return Build(description);
}

namespace {
BinaryStorageDTO StoreOf(int32_t version, const std::map<int64_t, std::vector<uint8_t>>& rows) {
  BinaryStorageDTO store = BinaryStorageDTO::Default();
  store.Version = version;
  for (const auto& [key, bytes] : rows) store.KeyValues->emplace(key, MakeRowBytes(bytes));
  return store;
}
std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
}  // namespace

std::vector<uint8_t> StoreBuilder::StoreBytes(const StoreEntries& entries) {
  return BinaryStorageCodec::Encode(StoreOf(entries.Version, entries.Rows));
}

std::vector<uint8_t> StoreBuilder::VersionBytes(int32_t version) {
  const auto bits = static_cast<uint32_t>(version);
  return {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
          static_cast<uint8_t>(bits >> 24)};
}

std::filesystem::path StoreBuilder::Write(const StoreEntries& entries, const std::filesystem::path& root,
                                          const std::string& environment, int32_t branch) {
  const std::filesystem::path folder = root / "Storage";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw platform::IOException("Could not create the folder '" + folder.string() + "': " + ec.message());
  const std::string name = BinaryStoragePersistence::StorageName(environment, branch);
  const std::filesystem::path version = folder / (name + "_version");
  // The old version goes first: a kill before the new one is written leaves
  // a store without a version, never a version that names other content.
  if (::unlink(version.c_str()) != 0 && errno != ENOENT)
    throw platform::IOException("Could not remove '" + version.string() + "': " + std::strerror(errno));
  platform::storage::WriteFileAtomically(folder / name, AsText(StoreBytes(entries)));
  platform::storage::WriteFileAtomically(version, AsText(VersionBytes(entries.Version)));
  return folder / name;
}

namespace {
// Far above any table source.
constexpr size_t kMaxSourceBytes = size_t{64} << 20;

std::string SourceText(const std::filesystem::path& file) {
  auto text = platform::storage::ReadFileIfExists(file, kMaxSourceBytes);
  if (!text) throw BuildError("'" + file.string() + "' is missing.");
  return std::move(*text);
}

// VERSION: "version N" and "md5 <hex>", one a line, in any order.
std::pair<json, std::string> ReadVersionFile(const std::filesystem::path& file) {
  std::istringstream lines(SourceText(file));
  json version;
  std::string md5, line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, value, rest;
    if (!(words >> name)) continue;
    if (!(words >> value) || (words >> rest)) throw BuildError(file.string() + ": '" + line + "' is no 'name value' line.");
    if (name == "version") {
      version = json::parse(value, nullptr, false);
    } else if (name == "md5") {
      md5 = value;
    } else {
      throw BuildError(file.string() + ": unknown line '" + line + "'.");
    }
  }
  if (version.is_discarded() || version.is_null()) throw BuildError(file.string() + ": no 'version N' line.");
  if (IntegerOf<int32_t>(version, file.string() + ", version") < 1)
    throw BuildError(file.string() + ": the version starts at 1 (a client holds 0 before its first store).");
  if (md5.empty()) throw BuildError(file.string() + ": no 'md5 <hex>' line.");
  return {version, md5};
}
}  // namespace

FolderSources StoreBuilder::ReadFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) files.push_back(entry.path());
  if (ec) throw platform::IOException("Could not list the folder '" + folder.string() + "': " + ec.message());
  std::sort(files.begin(), files.end());

  FolderSources sources;
  auto [version, md5] = ReadVersionFile(folder / "VERSION");
  sources.Description = json{{"version", version}, {"tables", json::object()}};
  sources.RecordedMd5 = std::move(md5);
  for (const std::filesystem::path& file : files) {
    const std::string name = file.filename().string();
    if (name == "VERSION" || name == "README.md") continue;
    if (file.extension() != ".json")
      throw BuildError("'" + file.string() + "' is no table source (<table class>.json), VERSION or README.md.");
    json table = json::parse(SourceText(file), nullptr, false);
    if (table.is_discarded() || !table.is_object() || !table.contains("rows") || !table.at("rows").is_array())
      throw BuildError("'" + file.string() + "' is no JSON object with a list of rows.");
    sources.Description["tables"][file.stem().string()] = std::move(table);
  }
  return sources;
}

void StoreBuilder::CheckRecordedMd5(const FolderSources& sources, const StoreEntries& entries) {
  const std::string md5 = BinaryStoragePersistence::Md5Sum(StoreBytes(entries));
  if (md5 == sources.RecordedMd5) return;
  throw BuildError("VERSION records md5 " + sources.RecordedMd5 + " for version " + std::to_string(entries.Version) +
                   ", but the sources build a store with md5 " + md5 +
                   ". If the data changed, raise the version first (a client keeps the store it holds while the "
                   "version is unchanged); then record the md5 reported for the new version.");
}

StoreDelta StoreBuilder::Complete(const StoreEntries& entries) { return StoreDelta{entries.Version, entries.Rows, {}}; }

StoreDelta StoreBuilder::Difference(const StoreEntries& from, const StoreEntries& to) {
  StoreDelta delta;
  delta.Version = to.Version;
  for (const auto& [key, bytes] : to.Rows) {
    auto it = from.Rows.find(key);
    if (it == from.Rows.end() || it->second != bytes) delta.Updated.emplace(key, bytes);
  }
  for (const auto& [key, bytes] : from.Rows)
    if (!to.Rows.count(key)) delta.Deleted.push_back(key);
  return delta;
}

json StoreBuilder::DeltaJson(const StoreDelta& delta) {
  const std::vector<uint8_t> updated = BinaryStorageCodec::Encode(StoreOf(delta.Version, delta.Updated));
  return json{{"version", delta.Version},
              {"deleted", delta.Deleted},
              {"updated", platform::crypto::Base64Encode(AsText(updated))}};
}

StoreDelta StoreBuilder::ReadDelta(const json& deltaJson) {
  StoreDelta delta;
  delta.Version = IntegerOf<int32_t>(deltaJson.at("version"), "version");
  const json& deleted = deltaJson.at("deleted");
  if (!deleted.is_array()) throw BuildError("deleted: expected a list of keys.");
  for (const json& key : deleted) delta.Deleted.push_back(IntegerOf<int64_t>(key, "deleted key"));
  const auto bytes = platform::crypto::Base64Decode(deltaJson.at("updated").get<std::string>());
  const BinaryStorageDTO store = BinaryStorageCodec::ByteBinaryStorageDto(bytes);
  if (store.KeyValues)
    for (const auto& [key, row] : *store.KeyValues) delta.Updated.emplace(key, row ? row->ToVector() : std::vector<uint8_t>());
  return delta;
}

UpdatedRows StoreBuilder::EngineRows(const StoreDelta& delta) {
  UpdatedRows rows;
  for (const auto& [key, bytes] : delta.Updated) rows.emplace_back(key, MakeRowBytes(bytes));
  return rows;
}

}  // namespace StorageBuilder
