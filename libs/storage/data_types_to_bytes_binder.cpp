#include "libs/storage/data_types_to_bytes_binder.h"

#include "libs/storage/localized_dictionary_data_type.h"

#include <cstring>
#include <new>
#include <typeindex>

#include "libs/serializer/base_data_type.h"
#include "libs/serializer/binary_reader.h"
#include "libs/serializer/enum_decl.h"
#include "libs/serializer/data_type_ext.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace Orvendal::BalanceStorage {
namespace {

using ByteParser::Object;

// The integer type that stands for a type in the binder's values: an
// enumeration's underlying integer, an integer itself, else the type.
std::type_index IntegerIdentity(std::type_index type) {
  const EnumTypeInfo* info = FindEnumTypeInfo(type);
  if (!info) return type;
  switch (info->Width) {
    case 1: return info->IsSigned ? typeid(int8_t) : typeid(uint8_t);
    case 2: return info->IsSigned ? typeid(int16_t) : typeid(uint16_t);
    case 4: return info->IsSigned ? typeid(int32_t) : typeid(uint32_t);
    default: return info->IsSigned ? typeid(int64_t) : typeid(uint64_t);
  }
}

bool Accepts(const Codec& codec, const Object& value) {
  if (codec->Validate(value)) return true;
  if (!value.HasValue()) return false;
  const ByteParser::TypeDescriptor& source = codec->GetSourceType();
  if (!source.IsEnum && !FindEnumTypeInfo(value.Type())) return false;
  return IntegerIdentity(source.Index) == IntegerIdentity(value.Type());
}

std::string ShortTypeName(const Object& value) {
  if (!value.HasValue()) return "null";
  if (const ByteParser::TypeDescriptor* type = ByteParser::FindType(value.Type())) return type->ShortName;
  return platform::DemangledName(value.Type().name());
}

// What the codec's ReadData gives for a fixed image: the value copied from
// its bytes, or zero where fewer remain (the position then stays).
void ReadImage(ByteParser::BinaryReader& reader, const ColumnSlot& column, uint8_t* at) {
  if (reader.Remaining() < column.Image) {
    std::memset(at, 0, column.Image);
    return;
  }
  const uint8_t* image = reader.ReadSpan(column.Image).data();
  // Each width copied as one load and store.
  switch (column.Image) {
    case 1:
      if (column.Boolean) ::new (at) bool(image[0] != 0);
      else *at = image[0];
      break;
    case 2: std::memcpy(at, image, 2); break;
    case 4: std::memcpy(at, image, 4); break;
    case 8: std::memcpy(at, image, 8); break;
    default: std::memcpy(at, image, column.Image); break;
  }
}

// The slot of a codec that reads only untyped: the boxed value itself.
void BoxedRead(const ByteParser::DataTypes::BaseDataType<>& codec, ByteParser::BinaryReader& reader, void* slot) {
  ::new (slot) Object(codec.ToObject(reader));
}
void BoxedDefault(const ByteParser::DataTypes::BaseDataType<>& codec, void* slot) {
  ::new (slot) Object(codec.GetDefaultObject());
}
void BoxedDestroy(void* slot) { static_cast<Object*>(slot)->~Object(); }
Object BoxedBox(const void* slot) { return *static_cast<const Object*>(slot); }
constexpr ByteParser::DataTypes::ValueSlot kBoxedSlot{&typeid(Object), sizeof(Object), alignof(Object),
                                                       &BoxedRead, &BoxedDefault, &BoxedDestroy, &BoxedBox,
                                                       false,      nullptr};

// A column whose codec's values are their bytes, read into its PlacedValue at
// `at`: where its bytes lie in the row's bytes, which begin at `base`, or the
// value owned where it is not its bytes unchanged.
void ReadPlaced(const ColumnSlot& column, const ByteParser::DataTypes::BaseDataType<>& codec,
                ByteParser::BinaryReader& reader, const uint8_t* base, void* at) {
  const int64_t start = reader.Position();
  std::span<const uint8_t> bytes;
  if (column.Place->Read(codec, reader, bytes)) {
    const size_t offset = bytes.empty() ? 0 : static_cast<size_t>(bytes.data() - base);
    if (offset <= PlacedValue::kMaxOffset && bytes.size() <= UINT32_MAX) {
      ::new (at) PlacedValue(PlacedValue::At(offset, bytes.size()));
      return;
    }
    // Too far into the row's bytes to be kept in place: read again, owned.
    reader.SetPosition(start);
  }
  const ByteParser::DataTypes::ValueSlot& slot = *column.Slot;
  void* value = ::operator new(slot.Size);
  try {
    try {
      slot.Read(codec, reader, value);
    } catch (const platform::EndOfStreamException&) {
      slot.Default(codec, value);
    }
  } catch (...) {
    ::operator delete(value);
    throw;
  }
  ::new (at) PlacedValue(PlacedValue::Owning(value));
}

}  // namespace

DataTypeStorageTypeCache& DataTypeStorageTypeCache::Instance() {
  static DataTypeStorageTypeCache* instance = new DataTypeStorageTypeCache();
  return *instance;
}

std::vector<Codec> DataTypeStorageTypeCache::GetElements(const StorageTypeInfo& type,
                                                          const std::vector<ColumnDecl>& columns, size_t length) const {
  std::vector<Codec> codecs(length);
  for (const ColumnDecl& column : columns) codecs[column.Index] = ByteParser::BaseLibrary::GetValue(column.ValueType());
  for (size_t i = 0; i < length; ++i) {
    if (!codecs[i])
      throw platform::InvalidOperationException("Storage type " + type.FullName + " declares no column at index " +
                                                std::to_string(i) + ".");
  }
  return codecs;
}

ColumnTypeStorageTypeCache& ColumnTypeStorageTypeCache::Instance() {
  static ColumnTypeStorageTypeCache* instance = new ColumnTypeStorageTypeCache();
  return *instance;
}

std::vector<const ByteParser::TypeDescriptor*> ColumnTypeStorageTypeCache::GetElements(
    const StorageTypeInfo& type, const std::vector<ColumnDecl>&, size_t) const {
  std::vector<const ByteParser::TypeDescriptor*> types;
  for (const Codec& codec : DataTypeStorageTypeCache::Instance().Get(type)) {
    const bool localized = dynamic_cast<const LocalizedDictionaryDataType*>(codec.get()) != nullptr;
    types.push_back(localized ? nullptr : &codec->GetSourceType());
  }
  return types;
}

ColumnSlotStorageTypeCache& ColumnSlotStorageTypeCache::Instance() {
  static ColumnSlotStorageTypeCache* instance = new ColumnSlotStorageTypeCache();
  return *instance;
}

std::vector<ColumnSlot> ColumnSlotStorageTypeCache::GetElements(const StorageTypeInfo& type, const std::vector<ColumnDecl>&,
                                                                size_t) const {
  const std::vector<const ByteParser::TypeDescriptor*>& types = ColumnTypeStorageTypeCache::Instance().Get(type);
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(type);
  const auto placeOf = [&](size_t i) -> const ByteParser::DataTypes::PlaceSlot* {
    const ByteParser::DataTypes::ValueSlot* typed = types[i] ? codecs[i]->Slot() : nullptr;
    return typed ? typed->Place : nullptr;
  };
  std::vector<ColumnSlot> slots;
  slots.reserve(types.size());
  size_t end = 0;
  for (const Codec& codec : codecs) {
    ColumnSlot column;
    if (types[slots.size()]) {
      const ByteParser::DataTypes::ValueSlot* typed = codec->Slot();
      column.Slot = typed ? typed : &kBoxedSlot;
      column.Place = placeOf(slots.size());
      column.Typed = typed != nullptr;
      column.Trivial = column.Slot->TriviallyDestructible;
      if (typed && typed->IsImage && typed->IsImage(*codec) && typed->Size <= 8) {
        column.Image = static_cast<uint8_t>(typed->Size);
        column.Boolean = *typed->Type == typeid(bool);
      }
      const size_t align = column.Place ? alignof(PlacedValue) : column.Slot->Align;
      end = (end + align - 1) / align * align;
      column.Offset = static_cast<uint32_t>(end);
      end += column.Place ? sizeof(PlacedValue) : column.Slot->Size;
    } else {
      column.Offset = static_cast<uint32_t>(end);
    }
    column.End = static_cast<uint32_t>(end);
    slots.push_back(column);
  }
  return slots;
}

ClassColumnsStorageTypeCache& ClassColumnsStorageTypeCache::Instance() {
  static ClassColumnsStorageTypeCache* instance = new ClassColumnsStorageTypeCache();
  return *instance;
}

namespace {
ClassColumns ColumnsOf(const StorageTypeInfo& type) {
  ClassColumns columns;
  columns.Codecs = &DataTypeStorageTypeCache::Instance().Get(type);
  columns.Types = &ColumnTypeStorageTypeCache::Instance().Get(type);
  columns.Slots = &ColumnSlotStorageTypeCache::Instance().Get(type);
  for (const Codec& codec : *columns.Codecs) columns.EncodedSize += codec->Size();
  columns.ValueTypes.reserve(columns.Slots->size());
  for (size_t i = 0; i < columns.Slots->size(); ++i) {
    const ColumnSlot& slot = (*columns.Slots)[i];
    // A typed slot's type is its codec's value type; one that says otherwise is checked the long way.
    const ByteParser::TypeDescriptor* type = (*columns.Types)[i];
    const bool typed = slot.Typed && slot.Slot->Type && type && std::type_index(*slot.Slot->Type) == type->Index;
    columns.ValueTypes.push_back(typed ? slot.Slot->Type : nullptr);
    // A PlacedValue may own its value, whatever the value's type.
    if (slot.Slot && (!slot.Trivial || slot.Place))
      columns.Destroyed.push_back({i, slot.Offset, slot.Slot->Destroy, slot.Place != nullptr});
  }
  return columns;
}
}  // namespace

std::vector<ClassColumns> ClassColumnsStorageTypeCache::GetElements(const StorageTypeInfo& type,
                                                                    const std::vector<ColumnDecl>&, size_t) const {
  return {ColumnsOf(type)};
}

const ClassColumns& ClassColumnsStorageTypeCache::Of(const StorageTypeInfo& type) {
  const std::vector<ClassColumns>& found = Get(type);
  if (!found.empty()) return found.front();
  // Every class without columns has the same empty tables.
  static const ClassColumns* none = new ClassColumns(ColumnsOf(type));
  return *none;
}

DescriptionStorageTypeCache& DescriptionStorageTypeCache::Instance() {
  static DescriptionStorageTypeCache* instance = new DescriptionStorageTypeCache();
  return *instance;
}

std::vector<std::string> DescriptionStorageTypeCache::GetElements(const StorageTypeInfo&,
                                                                   const std::vector<ColumnDecl>& columns,
                                                                   size_t length) const {
  std::vector<std::string> descriptions(length);
  for (const ColumnDecl& column : columns)
    descriptions[column.Index] = std::string(column.Desc.empty() ? column.Name : column.Desc);
  return descriptions;
}

DataTypesToBytesBinder::~DataTypesToBytesBinder() {
  // The class's slots were found by the decode; the derived class, which
  // names them, is gone by now.
  // Values lent by a table stay the table's.
  if (dataState_.load(std::memory_order_acquire) == kDecoded && !lentValues_)
    DestroyValues(*columns_.load(std::memory_order_acquire), values_);
  delete boxed_.load(std::memory_order_acquire);
  log_.Destroy(logState_);
}

const std::vector<Codec>& DataTypesToBytesBinder::BaseDataTypes() const { return *Columns().Codecs; }

const ClassColumns& DataTypesToBytesBinder::FindColumns() const {
  const ClassColumns& columns = ClassColumnsStorageTypeCache::Instance().Of(StorageType());
  columns_.store(&columns, std::memory_order_release);
  return columns;
}

std::vector<Object> DataTypesToBytesBinder::GetDefaultValues() const {
  std::vector<Object> values;
  values.reserve(BaseDataTypes().size());
  for (const Codec& codec : BaseDataTypes()) values.push_back(codec->GetDefaultObject());
  return values;
}

const uint8_t* DataTypesToBytesBinder::DecodeValues() const {
  for (;;) {
    uint8_t state = kNotDecoded;
    if (dataState_.compare_exchange_strong(state, kDecoding, std::memory_order_acq_rel)) break;
    if (state == kDecoded) return values_;
    // Another read decodes; if it fails, the state goes back and this read
    // tries. The decode wakes waiters only when one said it waits: a wake
    // touches a table that every thread of the process shares.
    if (state == kDecoding && !dataState_.compare_exchange_strong(state, kWaited, std::memory_order_acquire)) continue;
    dataState_.wait(kWaited, std::memory_order_acquire);
  }
  const auto finish = [this](uint8_t state) {
    if (dataState_.exchange(state, std::memory_order_acq_rel) == kWaited) dataState_.notify_all();
  };
  const ClassColumns& columns = Columns();
  const size_t size = columns.Slots->empty() ? 0 : columns.Slots->back().End;
  uint8_t* values = !ownsValues_ ? values_ : size ? static_cast<uint8_t*>(::operator new(size)) : nullptr;
  try {
    std::span<const uint8_t> view;
    if (bytes_) view = *bytes_;
    DecodeInto(columns, view, values);
  } catch (...) {
    if (ownsValues_) ::operator delete(values);
    finish(kNotDecoded);
    throw;
  }
  values_ = values;
  finish(kDecoded);
  return values_;
}

void DataTypesToBytesBinder::DecodeInto(const ClassColumns& columns, std::span<const uint8_t> bytes, uint8_t* values) {
  const std::vector<ColumnSlot>& slots = *columns.Slots;
  const std::vector<Codec>& codecs = *columns.Codecs;
  size_t made = 0;
  try {
    ByteParser::BinaryReader reader(bytes);
    for (const size_t count = slots.size(); made < count; ++made) {
      const ColumnSlot& column = slots[made];
      if (column.Image) {
        ReadImage(reader, column, values + column.Offset);
        continue;
      }
      // A localised column reads nothing: its texts are items of their own.
      if (!column.Slot) continue;
      void* at = values + column.Offset;
      if (column.Place) {
        ReadPlaced(column, *codecs[made], reader, bytes.data(), at);
        continue;
      }
      try {
        column.Slot->Read(*codecs[made], reader, at);
      } catch (const platform::EndOfStreamException&) {
        column.Slot->Default(*codecs[made], at);
      }
    }
  } catch (...) {
    DestroyColumns(columns, values, made);
    throw;
  }
}

void DataTypesToBytesBinder::DestroyColumns(const ClassColumns& columns, uint8_t* values, size_t count) {
  for (const ClassColumns::Owned& owned : columns.Destroyed) {
    if (owned.Index >= count) break;
    if (!owned.Placed) {
      owned.Destroy(values + owned.Offset);
      continue;
    }
    const auto& placed = *reinterpret_cast<const PlacedValue*>(values + owned.Offset);
    if (placed.InPlace()) continue;
    owned.Destroy(placed.Owned());
    ::operator delete(placed.Owned());
  }
}

void DataTypesToBytesBinder::DestroyValues(const ClassColumns& columns, uint8_t* values) const {
  DestroyColumns(columns, values, columns.Slots->size());
  if (ownsValues_) ::operator delete(values);
}

size_t DataTypesToBytesBinder::ValuesSize(const StorageTypeInfo& type) {
  const std::vector<ColumnSlot>& slots = ColumnSlotStorageTypeCache::Instance().Get(type);
  return slots.empty() ? 0 : slots.back().End;
}

Object DataTypesToBytesBinder::BoxColumn(const uint8_t* values, size_t index) const {
  const ColumnSlot& column = ColumnSlots()[index];
  if (!column.Slot) {
    ByteParser::BinaryReader nothing;
    return BaseDataTypes()[index]->ToObject(nothing);
  }
  const void* at = values + column.Offset;
  if (!column.Place) return column.Slot->Box(at);
  const auto& placed = *static_cast<const PlacedValue*>(at);
  if (placed.InPlace()) return column.Place->Box(placed.Bytes(PlacedBase()));
  return column.Slot->Box(placed.Owned());
}

const std::vector<Object>& DataTypesToBytesBinder::BoxData() const {
  const uint8_t* values = Values();
  const size_t count = ColumnSlots().size();
  auto boxed = std::make_unique<std::vector<Object>>();
  boxed->reserve(count);
  for (size_t i = 0; i < count; ++i) boxed->push_back(BoxColumn(values, i));
  const std::vector<Object>* expected = nullptr;
  // A box made meanwhile by another read is equal; the first one stays.
  if (boxed_.compare_exchange_strong(expected, boxed.get(), std::memory_order_acq_rel)) return *boxed.release();
  return *expected;
}

bool DataTypesToBytesBinder::TakesBytes(const ClassColumns& columns, const RowView* bytes, const StorageLoggerPtr& log) {
  if ((bytes && !bytes->empty()) || columns.EncodedSize == 0) return true;
  if (log) log->Error("DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0");
  return false;
}

bool DataTypesToBytesBinder::Init(RowBytes bytes, const StorageLoggerPtr& log) {
  log_.Set(logState_, log);
  if (!TakesBytes(Columns(), bytes.get(), Log())) return false;
  bytes_ = std::move(bytes);
  return true;
}

bool DataTypesToBytesBinder::Init(std::vector<Object> values, const StorageLoggerPtr& log) {
  log_.Set(logState_, log);
  if (values.empty() && !BaseDataTypes().empty()) return false;
  // Only ever before the object is shared: nothing reads the values meanwhile.
  // The typed block decodes from the bytes they encode to.
  delete boxed_.exchange(new std::vector<Object>(std::move(values)), std::memory_order_acq_rel);
  EncodeBytes();
  return true;
}

bool DataTypesToBytesBinder::Init(const StorageLoggerPtr& log) { return Init(GetDefaultValues(), log); }

RowBytes DataTypesToBytesBinder::GetBytes() {
  // A first read may be decoding: a row not decoded yet would replace the
  // bytes it decodes from.
  static_cast<void>(Values());
  return EncodeBytes();
}

RowBytes DataTypesToBytesBinder::EncodeBytes() {
  RowBytes encoded = MakeRowBytes(ByteParser::Methods::ToByteArray(BaseDataTypes(), Data()));
  // A decoded block's PlacedValues lie in the bytes it decoded from, which
  // reads take without a lock: they stay.
  if (dataState_.load(std::memory_order_acquire) != kDecoded) bytes_ = encoded;
  return encoded;
}

void DataTypesToBytesBinder::PreLoad() { static_cast<void>(Values()); }

void DataTypesToBytesBinder::CheckColumnType(uint8_t index, const std::type_info& requested,
                                             std::string (*requestedName)()) const {
  const Codec& codec = BaseDataTypes()[index];
  if (codec->GetSourceType().Index != std::type_index(requested)) WarnCast(index, requestedName(), codec->ToString());
}

bool DataTypesToBytesBinder::IsLocalized(uint8_t index) const {
  const std::vector<Codec>& codecs = BaseDataTypes();
  if (index >= codecs.size()) throw platform::IndexOutOfRangeException();
  return ColumnTypes()[index] == nullptr;
}

void DataTypesToBytesBinder::CheckIndex(int32_t index, size_t count) const {
  if (index < 0 || static_cast<size_t>(index) >= BaseDataTypes().size() || static_cast<size_t>(index) >= count)
    throw platform::IndexOutOfRangeException(platform::FormatText(
        "Requested out of bounds storage index for key {0}, at index {1}", StorageKeyString(), index));
}

const Object& DataTypesToBytesBinder::CheckValue(int32_t index, const Object& value) const {
  const Codec& codec = BaseDataTypes()[static_cast<size_t>(index)];
  if (Accepts(codec, value)) return value;
  throw platform::InvalidOperationException(platform::FormatText(
      "Incorrect data type for key {0}, at index {1}, requested type {2}, desired type {3}.", StorageKeyString(), index,
      ShortTypeName(value), codec->ClassName()));
}

const Object& DataTypesToBytesBinder::GetObject(int32_t index) const {
  const std::vector<Object>& data = Data();
  CheckIndex(index, data.size());
  return CheckValue(index, data[static_cast<size_t>(index)]);
}

Object DataTypesToBytesBinder::ColumnObject(int32_t index) const {
  // Values given to Init are the row's values as they were given.
  if (boxed_.load(std::memory_order_acquire)) return GetObject(index);
  const std::vector<ColumnSlot>& slots = ColumnSlots();
  CheckIndex(index, slots.size());
  Object value = BoxColumn(Values(), static_cast<size_t>(index));
  CheckValue(index, value);
  return value;
}

}  // namespace Orvendal::BalanceStorage
