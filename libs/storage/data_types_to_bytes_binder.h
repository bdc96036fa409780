#pragma once
// The row column binder: the base of everything the storage makes from stored
// bytes. It holds the row bytes, knows from the object's declared class which
// column codecs the row has (storage_type.h), decodes the bytes into one value
// per column on first use, encodes values back, and hands single columns to
// the accessors by index with a type check.
//
// Decoding is lazy: the first read decodes the values, typed, into one block
// the object owns, and a read that comes meanwhile waits for that decode. A
// table's loaded rows are decoded by the table instead, all at once, into one
// block of its own, and a row made from them reads its values there.
// Untyped callers (Data, GetObject) get the values boxed, made on their first
// ask. Row bytes are an immutable shared buffer, so a row stays readable
// however long it outlives its store; a text or a raw list of numbers is kept
// in the block as where its bytes lie in them (PlacedValue), and a read makes
// the value from there, as it would copy it from the block.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <shared_mutex>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "libs/serializer/bytes_value.h"
#include "libs/serializer/object.h"
#include "libs/storage/row_bytes.h"
#include "libs/storage/storage_logger.h"
#include "libs/storage/storage_type.h"
#include "libs/storage/text_map.h"
#include "platform/system/exceptions.h"

namespace Orvendal::ByteParser::DataTypes {
struct ValueSlot;
struct PlaceSlot;
}  // namespace Orvendal::ByteParser::DataTypes

namespace Orvendal::BalanceStorage {

class IStorageItemInstance;

using Codec = ByteParser::TypeDescriptor::Codec;

// A per-class table built from the class's columns on first use and kept for
// the process; the entry of a column is at its index.
//
// Every item asks for its class's table once, so a preload asks for one table
// per row from all its workers at once. A reader count shared by all of them
// would move between their cores on each ask: each thread instead remembers
// the tables it was handed last, which never change once built, and takes the
// lock only for a table it has not seen.
template <class T>
class BaseStorageTypeCache {
 public:
  BaseStorageTypeCache() : id_(NextId()) {}
  virtual ~BaseStorageTypeCache() = default;
  BaseStorageTypeCache(const BaseStorageTypeCache&) = delete;
  BaseStorageTypeCache& operator=(const BaseStorageTypeCache&) = delete;

  const std::vector<T>& Get(const StorageTypeInfo& type) {
    Remembered* pair = RememberedOf(type);
    if (!pair) [[unlikely]] return Find(type);
    for (size_t way = 0; way < kWays; ++way)
      if (pair[way].cache == id_ && pair[way].type == &type) return *pair[way].table;
    const std::vector<T>& table = Find(type);
    // The newest first; the one it displaces takes the second place.
    pair[1] = pair[0];
    pair[0] = {id_, &type, &table};
    return table;
  }

 private:
  // A table this thread was handed. A cache is named by a number that no
  // other cache of the process ever has, so a cache made where a destroyed
  // one was never finds that one's tables.
  struct Remembered {
    uint64_t cache = 0;
    const StorageTypeInfo* type = nullptr;
    const std::vector<T>* table = nullptr;
  };
  // Room for every class of a preload (about 250 tables and rows): two
  // places for each hash, so that two classes of one hash do not take each
  // other's place on every row of a preload.
  static constexpr size_t kRemembered = 1024;
  static constexpr size_t kWays = 2;

  static uint64_t NextId() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  // The first of the kWays places of `type`, or null on a thread that is
  // ending and has given its places back.
  static Remembered* RememberedOf(const StorageTypeInfo& type) {
    // The places are on the heap, made on the thread's first ask: as thread
    // storage (24 KB a cache) every thread the process starts would set them
    // up, and few threads ask.
    thread_local Remembered* remembered = nullptr;
    if (!remembered) [[unlikely]] {
      remembered = ThreadPlaces(remembered);
      if (!remembered) return nullptr;
    }
    // Descriptors are separate heap objects a few hundred bytes apart: their
    // addresses are mixed before they pick a slot.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&type));
    return &remembered[static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) % (kRemembered / kWays) * kWays];
  }
  // This thread's places, given back when it ends: `remembered` is cleared
  // then, so an ask from a later destructor of the ending thread finds none.
  static Remembered* ThreadPlaces(Remembered*& remembered) {
    thread_local bool ended = false;
    if (ended) return nullptr;
    struct Owned {
      Remembered*& user;
      bool& ended;
      std::unique_ptr<std::array<Remembered, kRemembered>> places = std::make_unique<std::array<Remembered, kRemembered>>();
      ~Owned() {
        user = nullptr;
        ended = true;
      }
    };
    thread_local Owned owned{remembered, ended};
    return owned.places->data();
  }

  const std::vector<T>& Find(const StorageTypeInfo& type) {
    {
      std::shared_lock lock(mutex_);
      if (auto it = cache_.find(&type); it != cache_.end()) return *it->second;
    }
    auto built = std::make_unique<const std::vector<T>>(Create(type));
    std::unique_lock lock(mutex_);
    // A table built meanwhile by another thread is equal; the first one stays,
    // so references already handed out never change.
    return *cache_.try_emplace(&type, std::move(built)).first->second;
  }

 protected:
  virtual std::vector<T> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>& columns,
                                     size_t length) const = 0;

 private:
  std::vector<T> Create(const StorageTypeInfo& type) const {
    const std::vector<ColumnDecl> columns = type.Columns();
    if (columns.empty()) return {};
    size_t length = 0;
    for (const ColumnDecl& column : columns) length = std::max<size_t>(length, column.Index + 1u);
    return GetElements(type, columns, length);
  }

  const uint64_t id_;
  std::shared_mutex mutex_;
  std::unordered_map<const StorageTypeInfo*, std::unique_ptr<const std::vector<T>>> cache_;
};

class DataTypeStorageTypeCache final : public BaseStorageTypeCache<Codec> {
 public:
  static DataTypeStorageTypeCache& Instance();

 protected:
  // Throws when an index has no column: every row needs a codec in each place.
  std::vector<Codec> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>& columns,
                                 size_t length) const override;
};

// The value type of each column's codec, null where the column is localised
// (its texts are items of their own): what a typed read compares against.
class ColumnTypeStorageTypeCache final : public BaseStorageTypeCache<const ByteParser::TypeDescriptor*> {
 public:
  static ColumnTypeStorageTypeCache& Instance();

 protected:
  std::vector<const ByteParser::TypeDescriptor*> GetElements(const StorageTypeInfo& type,
                                                             const std::vector<ColumnDecl>& columns,
                                                             size_t length) const override;
};

// Where each column's value lies in a decoded row's block: its offset and how
// it is kept there (typed by its codec, boxed where the codec reads only
// untyped, or as a PlacedValue where its codec's values are their bytes); a
// localised column keeps nothing.
struct ColumnSlot {
  const ByteParser::DataTypes::ValueSlot* Slot = nullptr;  // null: localised
  const ByteParser::DataTypes::PlaceSlot* Place = nullptr;  // not null: a PlacedValue
  uint32_t Offset = 0;
  uint32_t End = 0;  // the block's size up to and with this column
  bool Typed = false;
  // The value's fixed image width where the column's codec reads one, which
  // the decode copies itself; 0 where it goes through the slot's Read.
  uint8_t Image = 0;
  bool Boolean = false;  // an image read as true when nonzero
  bool Trivial = false;  // nothing to destroy
};

// A value whose bytes are the row's own (a text of well-formed UTF-8, a raw
// list whose block is whole), kept in a row's block in 8 bytes as where they
// lie: their offset from the start of the bytes the row decoded from, and
// their size. Any other value of such a column (rare: a text the decode
// changes, a list cut short) is owned, made by the codec's typed read on the
// heap.
class PlacedValue {
 public:
  // Offsets of 2^31 and more are not kept in place.
  static constexpr size_t kMaxOffset = (size_t{1} << 31) - 1;

  static PlacedValue At(size_t offset, size_t size) {
    return PlacedValue(static_cast<uint64_t>(size) << 32 | static_cast<uint64_t>(offset) << 1 | 1u);
  }
  static PlacedValue Owning(void* value) { return PlacedValue(reinterpret_cast<uintptr_t>(value)); }

  bool InPlace() const { return word_ & 1u; }
  // In place: the bytes, in the row's bytes that begin at `base`.
  std::span<const uint8_t> Bytes(const uint8_t* base) const {
    const size_t size = static_cast<size_t>(word_ >> 32);
    return {size ? base + (static_cast<uint32_t>(word_) >> 1) : base, size};
  }
  // Owned: the value (null where none was made).
  void* Owned() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(word_)); }

 private:
  explicit PlacedValue(uint64_t word) : word_(word) {}
  // Owned: the value's address, even; in place: the size above the offset
  // shifted left, and the low bit set.
  uint64_t word_;
};

class ColumnSlotStorageTypeCache final : public BaseStorageTypeCache<ColumnSlot> {
 public:
  static ColumnSlotStorageTypeCache& Instance();

 protected:
  std::vector<ColumnSlot> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>& columns,
                                      size_t length) const override;
};

// The three tables above of one class, found once: a row keeps one pointer
// to them instead of one per table, which every row of a preload pays.
struct ClassColumns {
  const std::vector<Codec>* Codecs = nullptr;
  const std::vector<const ByteParser::TypeDescriptor*>* Types = nullptr;
  const std::vector<ColumnSlot>* Slots = nullptr;
  // The value type of each typed column, null where the column is localised
  // or boxed: a typed read checks it here, without reaching the codec's
  // descriptor, on every read of a column.
  std::vector<const std::type_info*> ValueTypes;
  int32_t EncodedSize = 0;  // the codecs' fixed sizes summed
  // The columns whose values have a destructor to run, in index order: a
  // row's release skips the rest.
  struct Owned {
    size_t Index = 0;
    uint32_t Offset = 0;
    void (*Destroy)(void* slot) = nullptr;
    bool Placed = false;  // a PlacedValue: Destroy is its owned value's, which it frees
  };
  std::vector<Owned> Destroyed;
};

class ClassColumnsStorageTypeCache final : public BaseStorageTypeCache<ClassColumns> {
 public:
  static ClassColumnsStorageTypeCache& Instance();
  // A class without columns has tables too, each empty.
  const ClassColumns& Of(const StorageTypeInfo& type);

 protected:
  std::vector<ClassColumns> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>& columns,
                                        size_t length) const override;
};

class DescriptionStorageTypeCache final : public BaseStorageTypeCache<std::string> {
 public:
  static DescriptionStorageTypeCache& Instance();

 protected:
  std::vector<std::string> GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>& columns,
                                       size_t length) const override;
};

// A pointer an item keeps: its own, or, for a row of a block of rows, the one
// its block keeps for all the block's rows given the same. A preload's
// workers then change that pointer's count once a block instead of once a
// row, on a count they all share (the engine's, the logger's). Its state is
// kept apart, in its owner's spare bytes, so that a row grows by nothing.
enum class SharedInBlockState : uint8_t { kOwn, kBlockUnset, kBlock };

template <class P>
union SharedInBlock {
  P own;
  P* block;

  SharedInBlock() : own() {}
  ~SharedInBlock() {}
  SharedInBlock(const SharedInBlock&) = delete;
  SharedInBlock& operator=(const SharedInBlock&) = delete;

  // By the owner's destructor.
  void Destroy(SharedInBlockState state) {
    if (state == SharedInBlockState::kOwn) own.~P();
  }
  // For the maker of a block, before the row is used or shared: `shared` is
  // the block's, kept for as long as any of its rows.
  void UseBlock(SharedInBlockState& state, P* shared) {
    Destroy(state);
    block = shared;
    state = SharedInBlockState::kBlockUnset;
  }
  // The block's first row given a value (not null) gives the block that
  // value, which stays the block's; a row given another, or none, keeps its own.
  void Set(SharedInBlockState& state, const P& value) {
    if (state == SharedInBlockState::kOwn) {
      own = value;
      return;
    }
    const P none;
    if (Same(*block, none) && !Same(value, none)) *block = value;
    if (!Same(*block, none) && Same(*block, value)) {
      state = SharedInBlockState::kBlock;
      return;
    }
    new (&own) P(value);
    state = SharedInBlockState::kOwn;
  }
  // None while a row of a block has been given nothing.
  const P& Get(SharedInBlockState state) const {
    static const P none;
    if (state == SharedInBlockState::kOwn) return own;
    return state == SharedInBlockState::kBlock ? *block : none;
  }

 private:
  static bool Same(const P& a, const P& b) { return !a.owner_before(b) && !b.owner_before(a); }
};

class DataTypesToBytesBinder {
 public:
  virtual ~DataTypesToBytesBinder();
  DataTypesToBytesBinder(const DataTypesToBytesBinder&) = delete;
  DataTypesToBytesBinder& operator=(const DataTypesToBytesBinder&) = delete;

  // The declaration of the object's most derived class.
  virtual const StorageTypeInfo& StorageType() const = 0;

  // Takes row bytes; decoding waits for the first read. False (with an Error
  // line) when there are no bytes but the columns need some.
  bool Init(RowBytes bytes, const StorageLoggerPtr& log);
  // Makes the object its class's default row.
  bool Init(const StorageLoggerPtr& log);

  // The column values boxed, made on first use.
  const std::vector<ByteParser::Object>& Data() const {
    if (const auto* boxed = boxed_.load(std::memory_order_acquire)) return *boxed;
    return BoxData();
  }
  const std::vector<Codec>& BaseDataTypes() const;
  std::vector<ByteParser::Object> GetDefaultValues() const;
  // Encodes Data and returns it. A row not decoded yet keeps the result as
  // its bytes; a decoded one keeps the bytes it decoded from, where its texts
  // and lists may lie. Not called on one row from two threads at once, like
  // any non-const call.
  RowBytes GetBytes();
  virtual void PreLoad();

  // The size of a decoded row's values, as a block of rows keeps them.
  static size_t ValuesSize(const StorageTypeInfo& type);
  // For the maker of a block of rows only, before the row is used: the row
  // decodes its values into `area` (ValuesSize bytes), which the block frees,
  // reads its class's column tables from `columns`, which the maker found
  // once for all its rows, and shares the block's logger (`sharedLog`).
  void UseValueArea(uint8_t* area, const ClassColumns& columns, StorageLoggerPtr* sharedLog) {
    values_ = area;
    ownsValues_ = false;
    columns_.store(&columns, std::memory_order_relaxed);
    if (sharedLog) log_.UseBlock(logState_, sharedLog);
  }
  // For a table that decoded the row's values itself, after Init and before
  // the row is shared: the row reads `values`, decoded by DecodeInto from
  // the bytes it was given, and leaves them to the table to destroy. The
  // table keeps them for as long as the row lives.
  void UseDecodedValues(uint8_t* values, const ClassColumns& columns) {
    values_ = values;
    ownsValues_ = false;
    lentValues_ = true;
    columns_.store(&columns, std::memory_order_relaxed);
    dataState_.store(kDecoded, std::memory_order_release);
  }
  // The values of `bytes` decoded into `values` (ValuesSize bytes), as a
  // row's first read decodes them; on a throw, nothing is left to destroy.
  static void DecodeInto(const ClassColumns& columns, std::span<const uint8_t> bytes, uint8_t* values);
  // Destroys the decoded values of the columns before `count`; frees nothing else.
  static void DestroyColumns(const ClassColumns& columns, uint8_t* values, size_t count);
  // Whether a row of `columns` takes `bytes`: none or empty ones where its
  // columns need some it refuses, with Init's Error line.
  static bool TakesBytes(const ClassColumns& columns, const RowView* bytes, const StorageLoggerPtr& log);

 protected:
  DataTypesToBytesBinder() = default;

  // Takes column values (held, not copied) and encodes them.
  bool Init(std::vector<ByteParser::Object> values, const StorageLoggerPtr& log);

  virtual std::string StorageKeyString() const = 0;
  virtual std::string GetLocalized(uint8_t index) const = 0;

  // The typed read of one column. A text read of a localised column is its
  // text in the current language.
  template <class T>
  T Get(uint8_t index) const {
    if constexpr (ByteParser::kIsBytesValue<T>) {
      if (const ColumnSlot* column = ExactSlot<T>(index); column && column->Place) {
        const uint8_t* values = Values();
        const auto& placed = *reinterpret_cast<const PlacedValue*>(values + column->Offset);
        if (placed.InPlace()) return ByteParser::ValueOfBytes<T>(placed.Bytes(PlacedBase()));
        return *static_cast<const T*>(placed.Owned());
      }
    }
    if (const T* value = ExactColumn<T>(index)) return *value;
    if (IsLocalized(index)) {
      if constexpr (std::is_same_v<T, std::string>) return GetLocalized(index);
      else WarnCast(index, ByteParser::TypeName<T>::Full(), ByteParser::TypeName<std::string>::Full());
    }
    CheckColumnType(index, typeid(T), &ByteParser::TypeName<T>::Full);
    // Enumerations and their underlying integers are interchangeable here.
    if (auto value = ColumnObject(index).template As<T>()) return std::move(*value);
    throw platform::InvalidCastException();
  }
  // What a declared column accessor reads: a localised column's declared
  // accessor does not read the row.
  template <class T>
  T Column(uint8_t index) const {
    if constexpr (std::is_same_v<T, TextMap>) return T{};
    else return Get<T>(index);
  }

  const ByteParser::Object& GetObject(int32_t index) const;
  bool IsLocalized(uint8_t index) const;
  // The decoded value of a column declared as exactly T and not localised,
  // when it holds a T; null sends the read the long way, with its warnings,
  // conversions and errors. A value kept where it lies in the row's bytes
  // is not a T: it goes the long way too.
  template <class T>
  const T* ExactColumn(uint8_t index) const {
    const ColumnSlot* column = ExactSlot<T>(index);
    if (!column) return nullptr;
    const void* at = Values() + column->Offset;
    if (column->Place) return static_cast<const T*>(static_cast<const PlacedValue*>(at)->Owned());
    // A typed slot holds a value of its codec's type, which is T.
    if (column->Typed) return static_cast<const T*>(at);
    return static_cast<const ByteParser::Object*>(at)->template TryGet<T>();
  }
  // The slot of a column declared as exactly T and not localised, else null.
  template <class T>
  const ColumnSlot* ExactSlot(uint8_t index) const {
    // By run-time type, which names one descriptor: a reader of a column
    // needs no descriptor of its type.
    const ClassColumns& columns = Columns();
    if (index >= columns.ValueTypes.size()) return nullptr;
    if (const std::type_info* value = columns.ValueTypes[index])
      return value == &typeid(T) || *value == typeid(T) ? &(*columns.Slots)[index] : nullptr;
    const ByteParser::TypeDescriptor* type = (*columns.Types)[index];
    return type && type->Index == std::type_index(typeid(T)) ? &(*columns.Slots)[index] : nullptr;
  }
  void DataToBytes() { GetBytes(); }

  const StorageLoggerPtr& Log() const { return log_.Get(logState_); }

 private:
  int32_t BaseDataTypesSize() const { return Columns().EncodedSize; }
  const ClassColumns& Columns() const {
    if (const ClassColumns* columns = columns_.load(std::memory_order_acquire)) return *columns;
    return FindColumns();
  }
  const ClassColumns& FindColumns() const;
  const std::vector<const ByteParser::TypeDescriptor*>& ColumnTypes() const { return *Columns().Types; }
  void WarnCast(uint8_t index, const std::string& requested, const std::string& desired) const {
    if (!Log() || !Log()->IsEnabled(Logger::LogLevel::Warn)) return;
    Log()->Warning("DataTypesToBytesBinder.Get - Incorrect cast type for key {0}, at index {1}, cast type {2}, desired type {3}.",
                  StorageKeyString(), static_cast<int32_t>(index), requested, desired);
  }
  // Warns when column `index`'s codec is not of the requested type; one
  // untyped function for every column type a read asks for.
  void CheckColumnType(uint8_t index, const std::type_info& requested, std::string (*requestedName)()) const;
  // The decoded block of column values.
  const uint8_t* Values() const {
    if (dataState_.load(std::memory_order_acquire) == kDecoded) return values_;
    return DecodeValues();
  }
  const uint8_t* DecodeValues() const;
  // Destroys the decoded values, and frees them where the row owns their memory.
  void DestroyValues(const ClassColumns& columns, uint8_t* values) const;
  const std::vector<ByteParser::Object>& BoxData() const;
  // Column `index` of the decoded block, boxed.
  ByteParser::Object BoxColumn(const uint8_t* values, size_t index) const;
  const std::vector<ColumnSlot>& ColumnSlots() const { return *Columns().Slots; }
  // The bytes a decoded block's PlacedValues lie in: the row's bytes, which
  // stay once it is decoded.
  const uint8_t* PlacedBase() const { return bytes_ ? bytes_->data() : nullptr; }
  RowBytes EncodeBytes();
  // Column `index` boxed alone, with GetObject's checks.
  ByteParser::Object ColumnObject(int32_t index) const;
  void CheckIndex(int32_t index, size_t count) const;
  const ByteParser::Object& CheckValue(int32_t index, const ByteParser::Object& value) const;

  SharedInBlock<StorageLoggerPtr> log_;
  // Read by the decode and by reads of the values kept where they lie in it,
  // and replaced only before the row is decoded (Init, and an encode before
  // the first read, which GetBytes makes wait for a decode under way): the
  // reads take it without a count or a lock.
  RowBytes bytes_;
  // Before the decode, the row's block's area for the values (or null);
  // then the values. Written by the read that moves dataState_ from
  // kNotDecoded to kDecoding, read by others once it is kDecoded.
  mutable uint8_t* values_ = nullptr;
  // kWaited: decoding, and another read waits for it to end.
  static constexpr uint8_t kNotDecoded = 0, kDecoding = 1, kDecoded = 2, kWaited = 3;
  mutable std::atomic<uint8_t> dataState_{kNotDecoded};
  bool ownsValues_ = true;  // false where the row's block keeps the values
  bool lentValues_ = false;  // the values are a table's, decoded and destroyed by it
  SharedInBlockState logState_ = SharedInBlockState::kOwn;
  // The class's column tables, found on first use.
  mutable std::atomic<const ClassColumns*> columns_{nullptr};
  // The boxed values: given to Init, or made from the block on first ask.
  mutable std::atomic<const std::vector<ByteParser::Object>*> boxed_{nullptr};
};

namespace detail {

// The rows and their decoded values in one allocation, which lives until the
// last row goes: a table's rows and values cost one allocation instead of
// three each.
template <class T>
void CreateBlockOf(size_t count, std::vector<std::shared_ptr<IBaseStorageItem>>& out) {
  if (count == 0) return;
  constexpr size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  static_assert(alignof(T) <= kAlign);
  const auto roundUp = [](size_t size) { return (size + kAlign - 1) / kAlign * kAlign; };
  const ClassColumns& columns = ClassColumnsStorageTypeCache::Instance().Of(StorageTypeOf<T>());
  const size_t valuesSize = roundUp(columns.Slots->empty() ? 0 : columns.Slots->back().End);
  const size_t valuesAt = roundUp(count * sizeof(T));
  struct Block {
    uint8_t* memory;
    size_t made = 0;
    // The engine and the logger the rows are bound to, held once for all of them.
    std::weak_ptr<IStorageItemInstance> engine{};
    StorageLoggerPtr log{};
    void operator()(void*) const {
      T* rows = reinterpret_cast<T*>(memory);
      for (size_t i = made; i > 0; --i) rows[i - 1].~T();
      ::operator delete(memory);
    }
  };
  auto* memory = static_cast<uint8_t*>(::operator new(valuesAt + count * valuesSize));
  // Frees the memory itself when the owner cannot be made.
  const std::shared_ptr<void> owner(memory, Block{memory});
  Block& block = *std::get_deleter<Block>(owner);
  const size_t first = out.size();
  try {
    // Each row handed out as it is made, while its lines are still in the cache.
    for (size_t i = 0; i < count; ++i) {
      // Default-initialised: every member of a row class and its bases has
      // its own initialiser, and zeroing each row first cost a tenth of a
      // table's decode.
      T* row = ::new (memory + i * sizeof(T)) T;
      block.made = i + 1;
      row->UseValueArea(memory + valuesAt + i * valuesSize, columns, &block.log);
      if constexpr (requires { row->UseEngineOfBlock(&block.engine); }) row->UseEngineOfBlock(&block.engine);
      out.emplace_back(owner, row);
    }
  } catch (...) {
    // The rows made so far go with the owner.
    out.resize(first);
    throw;
  }
}

// A new, uninitialised row whose owner also keeps `owner` (what the row reads
// from, such as its table's decoded values), both in one allocation. The row
// goes before `owner` is let go of.
template <class T>
std::shared_ptr<IBaseStorageItem> CreateHeldOf(std::shared_ptr<const void> owner) {
  struct Held {
    std::shared_ptr<const void> owner;
    // Default-initialised, as a block's rows are.
    T row;
    explicit Held(std::shared_ptr<const void> kept) : owner(std::move(kept)) {}
  };
  auto held = std::make_shared<Held>(std::move(owner));
  return std::shared_ptr<IBaseStorageItem>(held, &held->row);
}

}  // namespace detail

}  // namespace Orvendal::BalanceStorage
