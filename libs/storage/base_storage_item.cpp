#include "libs/storage/base_storage_item.h"

#include "libs/storage/storage_item_instance.h"
#include "libs/storage/table_family.h"

namespace Orvendal::BalanceStorage {

ORV_DEFINE_STORAGE_CLASSES(LocalizedSI)


BaseStorageItem::~BaseStorageItem() {
  if (engineState_ == EngineState::kOwn) engine_.own.~weak_ptr();
}

void BaseStorageItem::UseEngineOfBlock(std::weak_ptr<IStorageItemInstance>* shared) {
  if (engineState_ == EngineState::kOwn) engine_.own.~weak_ptr();
  engine_.block = shared;
  engineState_ = EngineState::kBlockUnbound;
}

const std::weak_ptr<IStorageItemInstance>& BaseStorageItem::Engine() const {
  static const std::weak_ptr<IStorageItemInstance> none;
  if (engineState_ == EngineState::kOwn) return engine_.own;
  return engineState_ == EngineState::kBlock ? *engine_.block : none;
}

namespace {
bool SameEngine(const std::weak_ptr<IStorageItemInstance>& a, const std::weak_ptr<IStorageItemInstance>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

void BaseStorageItem::Bind(StorageKeyPtr storageKey, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance) {
  sk_ = std::move(storageKey);
  version_ = storageItemVersion;
  if (engineState_ == EngineState::kOwn) {
    engine_.own = storageItemInstance;
    return;
  }
  std::weak_ptr<IStorageItemInstance>& shared = *engine_.block;
  const std::weak_ptr<IStorageItemInstance> none;
  // The block's first row bound to an engine gives the block that engine,
  // which stays the block's.
  if (SameEngine(shared, none) && !SameEngine(storageItemInstance, none)) shared = storageItemInstance;
  if (!SameEngine(shared, none) && SameEngine(shared, storageItemInstance)) {
    engineState_ = EngineState::kBlock;
    return;
  }
  // Bound to no engine or to another than its block's: the row holds its own.
  new (&engine_.own) std::weak_ptr<IStorageItemInstance>(storageItemInstance);
  engineState_ = EngineState::kOwn;
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, RowBytes bytes, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance, StorageLoggerPtr log) {
  const bool ok = DataTypesToBytesBinder::Init(std::move(bytes), std::move(log));
  // Keyed and bound even when the bytes were refused.
  Bind(std::move(storageKey), storageItemVersion, storageItemInstance);
  return ok;
}

bool BaseStorageItem::Init(StorageKeyPtr storageKey, int32_t storageItemVersion,
                           const std::weak_ptr<IStorageItemInstance>& storageItemInstance, StorageLoggerPtr log) {
  const bool ok = DataTypesToBytesBinder::Init(std::move(log));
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
