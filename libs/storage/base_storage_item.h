#pragma once
// Storage items: tables, rows and localised texts, each bound to its storage
// key, its item version and the engine that made it. An item holds its engine
// weakly: items and rows may outlive a reload, and then only their localised
// lookups fail.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/storage/data_types_to_bytes_binder.h"
#include "libs/storage/storage_key.h"
#include "libs/storage/storage_type.h"

namespace Orvendal::BalanceStorage {

class IStorageItemInstance;

class IBaseStorageItem {
 public:
  virtual ~IBaseStorageItem() = default;
  virtual bool Init(StorageKeyPtr storageKey, RowBytes bytes, int32_t storageItemVersion,
                    const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) = 0;
  virtual bool Init(StorageKeyPtr storageKey, int32_t storageItemVersion,
                    const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) = 0;
  virtual void PreLoad() = 0;
  // The item as a table, or null: what a cast across the class graph would
  // find, without its search (the engine asks it for every table it hands out).
  virtual IGridStorageItem* AsGridItem() { return nullptr; }
};

class IGridStorageItem : public virtual IBaseStorageItem {
 public:
  virtual std::shared_ptr<const IGridStorageKey> GridSK() const = 0;
  IGridStorageItem* AsGridItem() final { return this; }
};

// Marks a row type.
class IGridRowStorageItem : public virtual IBaseStorageItem {};

class BaseStorageItem : public DataTypesToBytesBinder, public virtual IBaseStorageItem {
  ORV_STORAGE_ABSTRACT_CLASS(BaseStorageItem, "Orvendal.BalanceStorage", void)

  ~BaseStorageItem() override;

  // "<desc>" = <value>; for each column in index order, localised ones in the current language.
  virtual std::string ToString() const;
  // The text of a localised column in the storage's current language; the
  // empty text for a column that is not localised or a missing translation.
  std::string GetLocalized(uint8_t index) const override;

  bool Init(StorageKeyPtr storageKey, RowBytes bytes, int32_t storageItemVersion,
            const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) final;
  bool Init(StorageKeyPtr storageKey, int32_t storageItemVersion,
            const std::weak_ptr<IStorageItemInstance>& storageItemInstance, const StorageLoggerPtr& log) final;
  void PreLoad() override { DataTypesToBytesBinder::PreLoad(); }

  // For the maker of a block of rows only, before the row is used or
  // shared: the rows bound to the engine the block keeps in `shared` refer
  // to it instead of each holding the engine (SharedInBlock).
  void UseEngineOfBlock(std::weak_ptr<IStorageItemInstance>* shared) { engine_.UseBlock(engineState_, shared); }

  // Throws "BaseStorageItem is not initialized! SK is null" before Init.
  const StorageKeyPtr& SK() const;
  int32_t Version() const { return version_; }
  const std::vector<std::string>& Descriptions() const;

 protected:
  BaseStorageItem() = default;
  std::string StorageKeyString() const override;
  // Throws "BaseStorageItem is not initialized! StorageItemInstance is null"
  // before Init and once the engine is gone.
  std::shared_ptr<IStorageItemInstance> StorageItemInstance() const;
  std::string GetLocalized(uint8_t index, const std::string& langCode, std::optional<int32_t> storageItemVersion) const;
  void SetSK(StorageKeyPtr sk) { sk_ = std::move(sk); }
  // None while a row of a block is not bound yet.
  const std::weak_ptr<IStorageItemInstance>& Engine() const { return engine_.Get(engineState_); }

 private:
  using DataTypesToBytesBinder::Init;
  void Bind(StorageKeyPtr storageKey, int32_t storageItemVersion,
            const std::weak_ptr<IStorageItemInstance>& storageItemInstance);

  StorageKeyPtr sk_;
  int32_t version_ = 0;
  SharedInBlockState engineState_ = SharedInBlockState::kOwn;
  SharedInBlock<std::weak_ptr<IStorageItemInstance>> engine_;
};

// The base of every row type of the balance tables.
class GridRowStorageItem : public BaseStorageItem, public IGridRowStorageItem {
  ORV_STORAGE_ABSTRACT_CLASS(GridRowStorageItem, "Orvendal.BalanceStorage", BaseStorageItem)

 protected:
  GridRowStorageItem() = default;
};

// One localised text of a row, in one language.
class LocalizedSI final : public BaseStorageItem {
  ORV_STORAGE_CLASS(LocalizedSI, "Orvendal.BalanceStorage", BaseStorageItem, (Text, 0, "Text", std::string))

 private:
  LocalizedSI() = default;
};

}  // namespace Orvendal::BalanceStorage
