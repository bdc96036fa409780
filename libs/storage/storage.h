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

  // The shared instance of a table class, from the engine's item cache. The
  // table found last on this thread is handed out again, without the engine,
  // until the item cache drops or replaces an item or the facade is pointed
  // at another engine. The reference stays valid for the calling statement
  // (recent_items.h); copy it to keep the table.
  template <class T>
  static const std::shared_ptr<T>& GetGrid() {
    const Slot<T>& slot = SlotOf<T>();
    if (slot.generation == ItemCacheGeneration::Current()) return *slot.table;
    return Refill<T>();
  }

  // GetGrid's way to the engine, when the slot is stale: compiled with the
  // table's family (storage_code.h), not in every reader. A table read from
  // a program that links no family of the table fails to link, naming it.
  template <class T>
  static const std::shared_ptr<T>& Refill();

 private:
  // Plain data, so that a reader's slot needs no thread-exit destructor of
  // its own: the table it points to is held by Refill's thread-local place.
  template <class T>
  struct Slot {
    uint64_t generation = 0;
    const std::shared_ptr<T>* table = nullptr;
  };
  template <class T>
  static Slot<T>& SlotOf() {
    thread_local Slot<T> slot;
    return slot;
  }

  // The table of class t from the engine, with the generation read before
  // it was asked for and whether the item cache holds it.
  struct Fetched {
    std::shared_ptr<IBaseStorageItem> table;
    uint64_t generation = 0;
    bool cached = false;
  };
  static Fetched FetchGrid(const StorageTypeInfo& t);
};

}  // namespace Orvendal::BalanceStorage
