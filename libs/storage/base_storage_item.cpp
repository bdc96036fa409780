#include "libs/storage/base_storage_item.h"

#include "libs/storage/storage_item_instance.h"
#include "libs/storage/table_family.h"

namespace Orvendal::BalanceStorage {

ORV_DEFINE_STORAGE_CLASSES(LocalizedSI)


BaseStorageItem::~BaseStorageItem() { engine_.Destroy(engineState_); }

void BaseStorageItem::Bind(StorageKeyPtr storageKey, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance) {
  sk_ = std::move(storageKey);
  version_ = storageItemVersion;
  engine_.Set(engineState_, storageItemInstance);
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, RowBytes bytes, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) {
  const bool ok = DataTypesToBytesBinder::Init(std::move(bytes), log);
  // Keyed and bound even when the bytes were refused.
  Bind(std::move(storageKey), storageItemVersion, storageItemInstance);
  return ok;
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) {
  const bool ok = DataTypesToBytesBinder::Init(log);
  Bind(std::move(storageKey), storageItemVersion, storageItemInstance);
  return ok;
}

const StorageKeyPtr& BaseStorageItem::SK() const {
  if (!sk_) throw platform::InvalidOperationException("BaseStorageItem is not initialized! SK is null");
  return sk_;
}

std::string BaseStorageItem::StorageKeyString() const { return std::to_string(SK()->Key()); }

std::shared_ptr<IStorageItemInstance> BaseStorageItem::StorageItemInstance() const {
  auto instance = Engine().lock();
  if (!instance) throw platform::InvalidOperationException("BaseStorageItem is not initialized! StorageItemInstance is null");
  return instance;
}

const std::vector<std::string>& BaseStorageItem::Descriptions() const {
  return DescriptionStorageTypeCache::Instance().Get(StorageType());
}

std::string BaseStorageItem::GetLocalized(uint8_t index) const {
  const std::string language = StorageItemInstance()->Language();
  return GetLocalized(index, language, std::nullopt);
}

std::string BaseStorageItem::GetLocalized(uint8_t index, const std::string& langCode,
                                          std::optional<int32_t> storageItemVersion) const {
  if (!IsLocalized(index)) return std::string();
  StorageKeyPtr textKey = LocalizedSK::Create(*SK(), langCode, index);
  auto text = StorageItemInstance()->Get<LocalizedSI>(textKey, version_, storageItemVersion);
  return text ? text->Text() : std::string();
}

std::string BaseStorageItem::ToString() const {
  std::string text;
  const std::vector<std::string>& descriptions = Descriptions();
  for (size_t i = 0; i < descriptions.size() && i < 256; ++i) {
    const auto index = static_cast<uint8_t>(i);
    const std::string value = IsLocalized(index) ? GetLocalized(index) : GetObject(index).ToString();
    text += "\"" + descriptions[i] + "\" = " + value + "; ";
  }
  return text;
}

}  // namespace Orvendal::BalanceStorage
