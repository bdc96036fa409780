#pragma once
// Builds balance stores from a readable description, through the tables' own
// key functions and the rows' own column declarations, so that what is
// written is exactly what the reader reads.
//
// A description:
//
//   {"version": 7,
//    "tables": {
//      "FishGSI": {"rows": [
//        {"key": "1", "values": {"Price": 100, "Name": {"EN": "Perch", "DE": "Barsch"}}}]}}}
//
// Tables are named by class; a row has its key in the table's text form and
// its values by column name (the declared name or the description; a
// localised column "NameTranslate" by its text's name, "Name"). Plain
// values are read by the column's codec from their text (JSON numbers and
// booleans included); a list or a map may also be given as a JSON array of
// its elements' or entries' texts ("key:value"), in their order. A localised column
// takes an object of language to text, each text becoming an entry of its
// own. Columns left out take their defaults. The table's own record (row
// count, key list) is derived from the rows.
//
// A folder of sources holds the same description a person can edit table by
// table: one "<table class>.json" per table with that table's {"rows": [...]},
// and VERSION with the lines "version N" and "md5 <hex>", the store's version
// and the MD5 of the store built from the folder at that version.
//
// A delta is the neutral form of a sync: the version, the deleted keys and
// the changed entries as a store record.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/storage/storage_persistence.h"

namespace StorageBuilder {

// Why a description cannot become a store; names the table and row.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Entries of a store, sorted by key, so output and digest are the same on every run.
struct StoreEntries {
  int32_t Version = 0;
  std::map<int64_t, std::vector<uint8_t>> Rows;
};

struct StoreDelta {
  int32_t Version = 0;
  std::map<int64_t, std::vector<uint8_t>> Updated;
  std::vector<int64_t> Deleted;  // ascending
};

// A folder of sources as one description, with what its VERSION records.
struct FolderSources {
  nlohmann::json Description;
  std::string RecordedMd5;
};

class StoreBuilder {
 public:
  static StoreEntries Build(const nlohmann::json& description);
  static StoreEntries BuildText(std::string_view descriptionText);

  // BuildError for a file that is no table source, a VERSION without a
  // version from 1 up or without an MD5, or a malformed table file;
  // IOException when a file cannot be read.
  static FolderSources ReadFolder(const std::filesystem::path& folder);
  // BuildError unless the store of `entries` has the MD5 that VERSION
  // records: a client holding a version keeps its copy, so changed data
  // under an unchanged version would never reach it.
  static void CheckRecordedMd5(const FolderSources& sources, const StoreEntries& entries);

  // The store file's bytes, and the version asset's (four bytes, little-endian).
  static std::vector<uint8_t> StoreBytes(const StoreEntries& entries);
  static std::vector<uint8_t> VersionBytes(int32_t version);
  // Writes "<root>/Storage/<env>_<branch>" and "<...>_version", each atomically,
  // removing the old version first, so an interrupted write never leaves a
  // version beside a store it does not describe; returns the store file's
  // path. IOException when a file cannot be written.
  static std::filesystem::path Write(const StoreEntries& entries, const std::filesystem::path& root,
                                     const std::string& environment, int32_t branch);

  static StoreDelta Complete(const StoreEntries& entries);
  static StoreDelta Difference(const StoreEntries& from, const StoreEntries& to);
  // {"version": v, "deleted": [keys], "updated": "<Base64 of a store record of the changed entries>"}
  static nlohmann::json DeltaJson(const StoreDelta& delta);
  static StoreDelta ReadDelta(const nlohmann::json& deltaJson);
  // The changed entries as the storage engine's Set takes them.
  static Orvendal::BalanceStorage::UpdatedRows EngineRows(const StoreDelta& delta);
};

}  // namespace StorageBuilder
