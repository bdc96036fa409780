#pragma once
// The static facade: the engine every table class reads through, and the
// storage language. The language is local to the asynchronous flow (a task
// starts with its starter's language and may set its own); a flow without one
// takes the default language on its first read and keeps it.
#include <cstdint>
#include <memory>
#include <string>

#include "libs/storage/storage_item_instance.h"

namespace Orvendal::BalanceStorage {

class Storage {
 public:
  Storage() = delete;

  // Throws "Storage: StorageInstance not set." while unset.
  static std::shared_ptr<IStorageItemInstance> StorageInstance();
  static void SetStorageInstance(std::shared_ptr<IStorageItemInstance> storageInstance);
  // 0 in every flow: nothing sets it.
  static int32_t Version();
  // Throws InvalidOperationException "Default Language not set" when neither
  // the flow nor the facade has one.
  static std::string Language();
  static void SetLanguage(std::string language);
  static void Init(std::shared_ptr<IStorageItemInstance> storageInstance, std::string defaultLanguage);

  // The shared instance of a table class, from the engine's item cache.
  template <class T>
  static std::shared_ptr<T> GetGrid() {
    return StorageInstance()->template GetGrid<T>(Version());
  }
};

}  // namespace Orvendal::BalanceStorage
