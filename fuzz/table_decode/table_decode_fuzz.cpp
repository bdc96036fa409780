// Arbitrary table records and rows through every table variant: the first
// byte picks the table, the second where the table's own record ends; the
// rest is the row stored under every row key. The table is created by the
// engine, preloaded, and its rows are read by key.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "libs/serializer/base_library.h"
#include "libs/storage/localized_dictionary_data_type.h"
#include "libs/storage/storage_instance.h"
#include "libs/storage/testing/test_tables.h"

namespace TableFuzz {

using namespace Orvendal::BalanceStorage;
using namespace StorageTests;

// One table record, and one row for every other key.
class FuzzPersistence final : public IStoragePersistence {
 public:
  FuzzPersistence(int64_t tableKey, RowBytes record, RowBytes row)
      : tableKey_(tableKey), record_(std::move(record)), row_(std::move(row)) {}
  // Writes are dropped, so nothing the engine saves can change what a later load returns; the
  // bytes stay those given to the constructor.
  void SaveKeys(const UpdatedRows&, int32_t) override {}
  void Store() override {}
  void Remove(int64_t) override {}
  int32_t GetVersion(const IStorageKey<>&, int32_t) const override { return 1; }
  // Must give the same version as GetVersion for a key, whichever of the two the engine asks.
  KeyVersions GetVersions(const KeySet& keys, int32_t) const override {
    KeyVersions out;
    for (const auto& key : keys) out.emplace_back(key, 1);
    return out;
  }
  // The key alone decides and the version is ignored: the table's own key gets the record, any
  // other key gets the shared row.
  RowBytes LoadKey(const IStorageKey<>& key, int32_t) const override { return key.Key() == tableKey_ ? record_ : row_; }
  // Goes through LoadKey so that a batch load and a single load of one key yield the same bytes.
  KeyRows LoadKeys(const KeyVersions& keys) const override {
    KeyRows out;
    for (const auto& [key, version] : keys) out.emplace_back(key, LoadKey(*key, version));
    return out;
  }

 private:
  int64_t tableKey_;
  RowBytes record_, row_;
};

// Upper bound on rows for one input, so that a record claiming a huge table does not turn the run
// into a long preload.
constexpr int32_t kMaxRows = 64;

template <class G>
void Exercise(std::span<const uint8_t> record, std::span<const uint8_t> row, std::string_view text) {
  // The persistence tells the record from the rows by this key, so it is fetched before the
  // persistence is built.
  const int64_t tableKey = GridKeyCache::GetGridSKFromCache<G>()->Key();
  auto persistence = std::make_shared<FuzzPersistence>(tableKey, MakeRowBytes({record.begin(), record.end()}),
                                                       MakeRowBytes({row.begin(), row.end()}));
  // A new persistence and a new cache for each call keep the rows of an earlier input out of this
  // engine.
  auto engine = StorageInstance::Create(persistence, std::make_shared<StorageInstanceCache>(), nullptr);
  auto table = engine->GetGrid<G>(1);
  const int32_t count = table->Count();
  // The count and the key list both come from arbitrary bytes, so both are checked before PreLoad:
  // 64 rows go on, 65 end the run quietly.
  if (count > kMaxRows || static_cast<int32_t>(table->Keys().size()) > kMaxRows) return;
  table->PreLoad();
  // After the preload there must be one value for each inner key; the trap aborts the process,
  // which the fuzzer records as a crash.
  if (table->Values().size() != table->InnerSKeys().size()) __builtin_trap();
  size_t read = 0;
  for (const auto& key : table->Keys()) {
    // The counter rises before the test, so 16 keys are read and the 17th ends the loop.
    if (++read > 16) break;
    // Reading a row by key and finding it among the preloaded values must give equal rows.
    if (table->Get(key) != *table->Values().Find(key)) __builtin_trap();
  }
  // Arbitrary text may well not be a key, so an exception here is an accepted result. The steps
  // above have no such handler, and one thrown there ends the run as a failure.
  try {
    const auto key = table->Parse(text);
    static_cast<void>(table->Get(key));
  } catch (const std::exception&) {
  }
}

}  // namespace TableFuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace TableFuzz;
  // The static initialiser runs once per process, on the first input, and so registers the data
  // type before any table is created.
  static const bool registered = [] {
    Orvendal::ByteParser::BaseLibrary::Add(std::make_shared<const LocalizedDictionaryDataType>());
    return true;
  }();
  static_cast<void>(registered);
  if (size < 2) return 0;
  const std::span<const uint8_t> rest(data + 2, size - 2);
  // The second byte is capped by what is left: with 50 bytes left, 10 gives a record of 10 and a
  // row of 40, while 200 gives a record of 50 and an empty row.
  const size_t split = std::min<size_t>(data[1], rest.size());
  const auto record = rest.first(split), row = rest.subspan(split);
  // The text to parse as a key is the record and the row together, not a part of its own.
  const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
  // The remainder spreads all byte values over the 11 tables: 25 gives 3, RarityGSI, and 21 gives
  // 10, the default.
  switch (data[0] % 11) {
    case 0: Exercise<ByteGSI>(record, row, text); break;
    case 1: Exercise<ShortGSI>(record, row, text); break;
    case 2: Exercise<RodGSI>(record, row, text); break;
    case 3: Exercise<RarityGSI>(record, row, text); break;
    case 4: Exercise<AllRarityGSI>(record, row, text); break;
    case 5: Exercise<DepthGSI>(record, row, text); break;
    case 6: Exercise<ByteDynGSI>(record, row, text); break;
    case 7: Exercise<ShortDynGSI>(record, row, text); break;
    case 8: Exercise<LevelGSI>(record, row, text); break;
    case 9: Exercise<RewardGSI>(record, row, text); break;
    default: Exercise<NoteGSI>(record, row, text); break;
  }
  return 0;
}
