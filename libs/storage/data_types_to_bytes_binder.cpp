#include "libs/storage/data_types_to_bytes_binder.h"

#include "libs/storage/localized_dictionary_data_type.h"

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
                                                       &BoxedRead, &BoxedDefault, &BoxedDestroy, &BoxedBox};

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
  std::vector<ColumnSlot> slots;
  slots.reserve(types.size());
  size_t end = 0;
  for (const Codec& codec : DataTypeStorageTypeCache::Instance().Get(type)) {
    ColumnSlot column;
    if (types[slots.size()]) {
      const ByteParser::DataTypes::ValueSlot* typed = codec->Slot();
      column.Slot = typed ? typed : &kBoxedSlot;
      column.Typed = typed != nullptr;
      end = (end + column.Slot->Align - 1) / column.Slot->Align * column.Slot->Align;
      column.Offset = static_cast<uint32_t>(end);
      end += column.Slot->Size;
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
  if (dataState_.load(std::memory_order_acquire) == kDecoded) {
    const std::vector<ColumnSlot>& slots = *columns_.load(std::memory_order_acquire)->Slots;
    DestroyValues(slots, values_, slots.size());
  }
  delete boxed_.load(std::memory_order_acquire);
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
    // Another read decodes; if it fails, the state goes back and this read tries.
    dataState_.wait(kDecoding, std::memory_order_acquire);
  }
  const std::vector<ColumnSlot>& slots = ColumnSlots();
  const std::vector<Codec>& codecs = BaseDataTypes();
  const size_t size = slots.empty() ? 0 : slots.back().End;
  uint8_t* values = !ownsValues_ ? values_ : size ? static_cast<uint8_t*>(::operator new(size)) : nullptr;
  size_t made = 0;
  try {
    const RowBytes bytes = Bytes();
    std::span<const uint8_t> view;
    if (bytes) view = *bytes;
    ByteParser::BinaryReader reader(view);
    for (; made < slots.size(); ++made) {
      const ColumnSlot& column = slots[made];
      // A localised column reads nothing: its texts are items of their own.
      if (!column.Slot) continue;
      void* at = values + column.Offset;
      try {
        column.Slot->Read(*codecs[made], reader, at);
      } catch (const platform::EndOfStreamException&) {
        column.Slot->Default(*codecs[made], at);
      }
    }
  } catch (...) {
    DestroyValues(slots, values, made);
    dataState_.store(kNotDecoded, std::memory_order_release);
    dataState_.notify_all();
    throw;
  }
  values_ = values;
  dataState_.store(kDecoded, std::memory_order_release);
  dataState_.notify_all();
  return values_;
}

void DataTypesToBytesBinder::DestroyValues(const std::vector<ColumnSlot>& slots, uint8_t* values, size_t count) const {
  for (size_t i = 0; i < count; ++i)
    if (slots[i].Slot) slots[i].Slot->Destroy(values + slots[i].Offset);
  if (ownsValues_) ::operator delete(values);
}

size_t DataTypesToBytesBinder::ValuesSize(const StorageTypeInfo& type) {
  const std::vector<ColumnSlot>& slots = ColumnSlotStorageTypeCache::Instance().Get(type);
  return slots.empty() ? 0 : slots.back().End;
}

const std::vector<Object>& DataTypesToBytesBinder::BoxData() const {
  const uint8_t* values = Values();
  const std::vector<ColumnSlot>& slots = ColumnSlots();
  const std::vector<Codec>& codecs = BaseDataTypes();
  auto boxed = std::make_unique<std::vector<Object>>();
  boxed->reserve(slots.size());
  ByteParser::BinaryReader nothing;
  for (size_t i = 0; i < slots.size(); ++i)
    boxed->push_back(slots[i].Slot ? slots[i].Slot->Box(values + slots[i].Offset) : codecs[i]->ToObject(nothing));
  const std::vector<Object>* expected = nullptr;
  // A box made meanwhile by another read is equal; the first one stays.
  if (boxed_.compare_exchange_strong(expected, boxed.get(), std::memory_order_acq_rel)) return *boxed.release();
  return *expected;
}

bool DataTypesToBytesBinder::Init(RowBytes bytes, StorageLoggerPtr log) {
  log_ = std::move(log);
  if ((bytes && !bytes->empty()) || BaseDataTypesSize() == 0) {
    SetBytes(std::move(bytes));
    return true;
  }
  if (log_) log_->Error("DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0");
  return false;
}

bool DataTypesToBytesBinder::Init(std::vector<Object> values, StorageLoggerPtr log) {
  log_ = std::move(log);
  if (values.empty() && !BaseDataTypes().empty()) return false;
  // Only ever before the object is shared: nothing reads the values meanwhile.
  // The typed block decodes from the bytes they encode to.
  delete boxed_.exchange(new std::vector<Object>(std::move(values)), std::memory_order_acq_rel);
  GetBytes();
  return true;
}

bool DataTypesToBytesBinder::Init(StorageLoggerPtr log) { return Init(GetDefaultValues(), std::move(log)); }

RowBytes DataTypesToBytesBinder::GetBytes() {
  RowBytes bytes = MakeRowBytes(ByteParser::Methods::ToByteArray(BaseDataTypes(), Data()));
  SetBytes(bytes);
  return bytes;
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
  const ColumnSlot& column = slots[static_cast<size_t>(index)];
  ByteParser::BinaryReader nothing;
  Object value = column.Slot ? column.Slot->Box(Values() + column.Offset)
                             : BaseDataTypes()[static_cast<size_t>(index)]->ToObject(nothing);
  CheckValue(index, value);
  return value;
}

}  // namespace Orvendal::BalanceStorage
