#include "libs/storage/data_types_to_bytes_binder.h"

#include "libs/storage/localized_dictionary_data_type.h"

#include <typeindex>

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

DataTypesToBytesBinder::~DataTypesToBytesBinder() = default;

const std::vector<Codec>& DataTypesToBytesBinder::BaseDataTypes() const {
  if (const auto* codecs = baseDataTypes_.load(std::memory_order_acquire)) return *codecs;
  const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageType());
  baseDataTypes_.store(&codecs, std::memory_order_release);
  return codecs;
}

const std::vector<const ByteParser::TypeDescriptor*>& DataTypesToBytesBinder::ColumnTypes() const {
  if (const auto* types = columnTypes_.load(std::memory_order_acquire)) return *types;
  const auto& types = ColumnTypeStorageTypeCache::Instance().Get(StorageType());
  columnTypes_.store(&types, std::memory_order_release);
  return types;
}

int32_t DataTypesToBytesBinder::BaseDataTypesSize() const {
  int32_t size = baseDataTypesSize_.load(std::memory_order_acquire);
  if (size >= 0) return size;
  size = 0;
  for (const Codec& codec : BaseDataTypes()) size += codec->Size();
  baseDataTypesSize_.store(size, std::memory_order_release);
  return size;
}

std::vector<Object> DataTypesToBytesBinder::GetDefaultValues() const {
  std::vector<Object> values;
  values.reserve(BaseDataTypes().size());
  for (const Codec& codec : BaseDataTypes()) values.push_back(codec->GetDefaultObject());
  return values;
}

const std::vector<Object>& DataTypesToBytesBinder::DecodeData() const {
  for (;;) {
    uint8_t state = kNotDecoded;
    if (dataState_.compare_exchange_strong(state, kDecoding, std::memory_order_acq_rel)) break;
    if (state == kDecoded) return data_;
    // Another read decodes; if it fails, the state goes back and this read tries.
    dataState_.wait(kDecoding, std::memory_order_acquire);
  }
  try {
    const RowBytes bytes = Bytes();
    std::span<const uint8_t> view;
    if (bytes) view = *bytes;
    data_ = ByteParser::Methods::ToObjects(BaseDataTypes(), view);
  } catch (...) {
    dataState_.store(kNotDecoded, std::memory_order_release);
    dataState_.notify_all();
    throw;
  }
  dataState_.store(kDecoded, std::memory_order_release);
  dataState_.notify_all();
  return data_;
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
  data_ = std::move(values);
  dataState_.store(kDecoded, std::memory_order_release);
  GetBytes();
  return true;
}

bool DataTypesToBytesBinder::Init(StorageLoggerPtr log) { return Init(GetDefaultValues(), std::move(log)); }

RowBytes DataTypesToBytesBinder::GetBytes() {
  RowBytes bytes = MakeRowBytes(ByteParser::Methods::ToByteArray(BaseDataTypes(), Data()));
  SetBytes(bytes);
  return bytes;
}

void DataTypesToBytesBinder::PreLoad() { static_cast<void>(Data()); }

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

const Object& DataTypesToBytesBinder::GetObject(int32_t index) const {
  const std::vector<Codec>& codecs = BaseDataTypes();
  const std::vector<Object>& data = Data();
  if (index < 0 || static_cast<size_t>(index) >= codecs.size() || static_cast<size_t>(index) >= data.size())
    throw platform::IndexOutOfRangeException(platform::FormatText(
        "Requested out of bounds storage index for key {0}, at index {1}", StorageKeyString(), index));
  const Object& value = data[static_cast<size_t>(index)];
  const Codec& codec = codecs[static_cast<size_t>(index)];
  if (Accepts(codec, value)) return value;
  throw platform::InvalidOperationException(platform::FormatText(
      "Incorrect data type for key {0}, at index {1}, requested type {2}, desired type {3}.", StorageKeyString(), index,
      ShortTypeName(value), codec->ClassName()));
}

}  // namespace Orvendal::BalanceStorage
