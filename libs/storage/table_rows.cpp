#include "libs/storage/table_rows.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "libs/serializer/base_data_type.h"

namespace Orvendal::BalanceStorage {

// The decoded values of a table's stored rows, one area a row, in one block.
namespace {
// The alignment of a row's values: that of its most aligned column.
size_t AlignOfValues(const ClassColumns& columns) {
  size_t align = alignof(uint64_t);
  for (const ColumnSlot& slot : *columns.Slots)
    if (slot.Slot) align = std::max(align, slot.Place ? alignof(PlacedValue) : slot.Slot->Align);
  return align;
}
}  // namespace

// The decoded values of a table's stored rows, one area a row, in one block.
// A class whose values take no bytes has no block: each area is then null.
struct TableRows::DecodedValues {
  const ClassColumns& columns;
  // What keeps the rows' bytes valid, for as long as the values or any row made from them.
  std::vector<std::shared_ptr<const void>> holders;
  const size_t align;
  size_t areaSize = 0;
  uint8_t* memory = nullptr;
  // Set where a place's area holds decoded values, which this block destroys.
  PlaceBits decoded;

  DecodedValues(const ClassColumns& rowColumns, size_t count) : columns(rowColumns), align(AlignOfValues(rowColumns)) {
    const size_t size = columns.Slots->empty() ? 0 : columns.Slots->back().End;
    areaSize = (size + align - 1) / align * align;
    if (areaSize != 0 && count != 0)
      memory = static_cast<uint8_t*>(::operator new(areaSize * count, std::align_val_t(align)));
    decoded = PlaceBits(count);
  }
  ~DecodedValues() {
    decoded.ForEachSet(
        [&](size_t place) { DataTypesToBytesBinder::DestroyColumns(columns, AreaAt(place), columns.Slots->size()); });
    if (memory) ::operator delete(memory, std::align_val_t(align));
  }
  DecodedValues(const DecodedValues&) = delete;
  DecodedValues& operator=(const DecodedValues&) = delete;

  uint8_t* AreaAt(size_t place) const { return memory ? memory + place * areaSize : nullptr; }
  bool Decoded(size_t place) const { return decoded.Test(place); }
};

TableRows::TableRows(const ITableRowKeys& keys, const Handles& handles, const StorageTypeInfo& rowType,
                     const std::weak_ptr<IStorageItemInstance>& engine, const StorageLoggerPtr& log)
    : rowKeys_(keys),
      handles_(handles),
      rowType_(rowType),
      columns_(ClassColumnsStorageTypeCache::Instance().Of(rowType)),
      engine_(engine),
      log_(log) {}

TableRows::~TableRows() {
  unsigned char* slots = slots_.load(std::memory_order_acquire);
  if (!slots) return;
  for (size_t place = 0; place < rows_.size(); ++place)
    if (MadeAt(place)) handles_.Drop(slots + place * kHandleSize);
  ::operator delete(slots);
}

const void* TableRows::Keep(size_t place, StorageItemPtr row) const {
  unsigned char* slots = slots_.load(std::memory_order_relaxed);
  if (!slots) {
    // Room for every row the table was reserved for.
    slots = static_cast<unsigned char*>(::operator new(rows_.capacity() * kHandleSize));
    slots_.store(slots, std::memory_order_release);
  }
  void* at = slots + place * kHandleSize;
  handles_.Hold(at, std::move(row));
  made_[place >> 6].fetch_or(uint64_t{1} << (place & 63), std::memory_order_release);
  return at;
}

void TableRows::Reserve(size_t count, size_t keyCount) {
  keyCount_ = keyCount;
  rows_.reserve(count);
  byKey_.Reserve(count, KeyOfPlace{&rows_});
  made_ = std::make_unique<std::atomic<uint64_t>[]>(count / 64 + 1);
}

void TableRows::Place(size_t keyPlace, const Stored& row) {
  const size_t place = rows_.size();
  if (keyPlace != place && keyPlaces_.empty()) {
    keyPlaces_.resize(place + 1);
    std::iota(keyPlaces_.begin(), keyPlaces_.end(), uint32_t{0});
    keyPlaces_.back() = static_cast<uint32_t>(keyPlace);
  } else if (!keyPlaces_.empty()) {
    keyPlaces_.push_back(static_cast<uint32_t>(keyPlace));
  }
  rows_.push_back(row);
  // The engine puts each of the lent keys once, and no two of them share a Key.
  byKey_.Add(row.key, place, KeyOfPlace{&rows_});
}

void TableRows::AddMade(size_t keyPlace, int64_t key, StorageItemPtr row) {
  const size_t place = rows_.size();
  Place(keyPlace, {key, nullptr});
  Keep(place, std::move(row));
}

void TableRows::KeepHolders(std::vector<std::shared_ptr<const void>> holders) {
  if (holders_.empty()) holders_ = std::move(holders);
  else holders_.insert(holders_.end(), holders.begin(), holders.end());
}

bool TableRows::AddStored(size_t keyPlace, int64_t key, const RowView* bytes, int32_t version) {
  if (!DataTypesToBytesBinder::TakesBytes(columns_, bytes, log_)) return false;
  KeepVersion(rows_.size(), version);
  Place(keyPlace, {key, bytes});
  return true;
}

void TableRows::KeepVersion(size_t place, int32_t version) {
  if (versions_.empty()) {
    if (!versioned_ || version == version_) {
      version_ = version;
      versioned_ = true;
      return;
    }
  }
  // The places before, stored or made (whose version is never read), read the one version so far.
  versions_.resize(place, version_);
  versions_.push_back(version);
}

void TableRows::Finish() {
  if (!keyPlaces_.empty() || rows_.size() != keyCount_) {
    places_.assign(keyCount_, kNoPlace);
    for (size_t place = 0; place < rows_.size(); ++place) places_[KeyPlaceAt(place)] = static_cast<uint32_t>(place);
  }
  values_ = std::make_shared<DecodedValues>(columns_, rows_.size());
  DecodedValues& values = *values_;
  values.holders = std::move(holders_);
  for (size_t place = 0; place < rows_.size(); ++place) {
    const RowView* bytes = rows_[place].bytes;
    if (!bytes) continue;
    try {
      DataTypesToBytesBinder::DecodeInto(columns_, *bytes, values.AreaAt(place));
    } catch (...) {
      continue;
    }
    values.decoded.Set(place);
  }
}

size_t TableRows::PlaceOf(int64_t key) const {
  const size_t place = byKey_.Find(key, KeyOfPlace{&rows_});
  return place == PlaceIndex<int64_t>::kNone ? kNone : place;
}

namespace {

// A row of a class made only through its factory, kept together with `owner`.
StorageItemPtr HeldWith(StorageItemPtr row, std::shared_ptr<const void> owner) {
  struct Held {
    StorageItemPtr row;
    std::shared_ptr<const void> owner;
  };
  IBaseStorageItem* object = row.get();
  auto held = std::make_shared<Held>(Held{std::move(row), std::move(owner)});
  return StorageItemPtr(std::move(held), object);
}

}  // namespace

const void* TableRows::Make(size_t place) const {
  std::lock_guard lock(makeMutex_);
  if (const void* held = MadeAt(place)) return held;
  StorageItemPtr row = rowType_.CreateHeld ? rowType_.CreateHeld(values_) : HeldWith(CreateItem(rowType_), values_);
  // Checked by AddStored: a row takes these bytes.
  // The row's bytes are held by the values' block, which holds what lends them.
  const Stored& stored = rows_[place];
  const RowBytes bytes = stored.bytes ? RowBytes(values_, stored.bytes) : nullptr;
  row->Init(rowKeys_.RowKeyAt(KeyPlaceAt(place)), bytes, VersionAt(place), engine_, log_);
  if (auto* binder = dynamic_cast<DataTypesToBytesBinder*>(row.get()); binder) {
    uint8_t* area = values_->AreaAt(place);
    if (values_->Decoded(place)) binder->UseDecodedValues(area, columns_);
    else binder->UseValueArea(area, columns_, nullptr);
  }
  return Keep(place, std::move(row));
}

void TableRows::PreLoad() const {
  for (size_t place = 0; place < rows_.size(); ++place) {
    // A stored row decoded with the table needs nothing more.
    if (!MadeAt(place) && values_->Decoded(place)) continue;
    handles_.Item(Made(place))->PreLoad();
  }
}

}  // namespace Orvendal::BalanceStorage
