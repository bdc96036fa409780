/*
 * Turns the inventory's count writes into reactive values. ValueAdded and ValueChanged ask
 * ObservesItem first and pass a match to the protected hooks, which store the item with its new
 * count in one property. Two of the trackers differ only in what they match, one exact identity or
 * a whole item type; the third also mirrors the matching items into a dictionary.
 */
#pragma once
// Trackers: the last announced value of the items they observe. The
// inventory hands every count write to every tracker; a tracker ignores the
// identities it does not observe. Deleted items are never announced to them.
#include <memory>
#include <optional>

#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class UserInventoryTracker : public platform::IDisposable {
 public:
  UserInventoryTracker() = default;
  UserInventoryTracker(const UserInventoryTracker&) = delete;
  UserInventoryTracker& operator=(const UserInventoryTracker&) = delete;

  // The reference points into the tracker, so a caller must not keep it longer than the tracker
  // lives.
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<ItemValue>>& ReactiveProperty() const {
    return ReactivePropertyInternal;
  }

  void Dispose() override { ReactivePropertyInternal.Dispose(); }
  virtual bool ObservesItem(const ItemTypeItemId& id) const = 0;

  void ValueAdded(const ItemTypeItemId& id, int32_t value) {
    if (ObservesItem(id)) OnValueAdded(id, value);
  }
  void ValueChanged(const ItemTypeItemId& id, int32_t value, bool notify) {
    if (ObservesItem(id)) OnValueChanged(id, value, notify);
  }

 protected:
  virtual void OnValueAdded(const ItemTypeItemId& id, int32_t value) {
    ReactivePropertyInternal.SetValue(ItemValue(id.ItemType, id.ItemId, value));
  }
  virtual void OnValueChanged(const ItemTypeItemId& id, int32_t value, bool notify) {
    // With notify the forcing setter is used, so a write that repeats the current count, such as 5
    // over 5, still reaches the subscribers.
    if (notify) ReactivePropertyInternal.SetValueAndForceNotify(ItemValue(id.ItemType, id.ItemId, value));
    else ReactivePropertyInternal.SetValue(ItemValue(id.ItemType, id.ItemId, value));
  }
  virtual void OnValueRemoved(const ItemTypeItemId& /*id*/) { ReactivePropertyInternal.SetValue(std::nullopt); }

  // Empty until the first observed write, which keeps "nothing announced yet" apart from a count
  // of 0.
  platform::reactive::ReactiveProperty<std::optional<ItemValue>> ReactivePropertyInternal{std::nullopt};
};

class ItemTracker final : public UserInventoryTracker {
 public:
  explicit ItemTracker(ItemTypeItemId id) : id_(id) {}
  bool ObservesItem(const ItemTypeItemId& id) const override { return id == id_; }

 private:
  ItemTypeItemId id_;
};

// The property holds the last written item of the type, not a sum: a write of 10 for one id and
// then 3 for another leaves the second id with 3.
class ItemTypeTracker final : public UserInventoryTracker {
 public:
  explicit ItemTypeTracker(ItemType type) : type_(type) {}
  bool ObservesItem(const ItemTypeItemId& id) const override { return id.ItemType == type_; }

 private:
  ItemType type_;
};

class ItemTypeDictionaryTracker final : public UserInventoryTracker {
 public:
  using Dictionary = platform::reactive::ReactiveDictionary<ItemTypeItemId, ItemValue>;

  explicit ItemTypeDictionaryTracker(ItemType type) : type_(type) {}
  bool ObservesItem(const ItemTypeItemId& id) const override { return id.ItemType == type_; }
  // Shared by every caller; it lives as long as the tracker.
  const std::shared_ptr<Dictionary>& Items() const { return items_; }

  // Callers may still hold the pointer from Items(); it stays valid, but the dictionary behind it
  // is disposed.
  void Dispose() override {
    UserInventoryTracker::Dispose();
    items_->Dispose();
  }

 protected:
  // The base sets the property before the dictionary changes, so code that runs inside the
  // property's notification does not find the new entry in Items() yet.
  void OnValueAdded(const ItemTypeItemId& id, int32_t value) override {
    UserInventoryTracker::OnValueAdded(id, value);
    items_->Add(id, ItemValue(id.ItemType, id.ItemId, value));
  }
  void OnValueChanged(const ItemTypeItemId& id, int32_t value, bool notify) override {
    UserInventoryTracker::OnValueChanged(id, value, notify);
    // The dictionary is written whether or not notify is set; the flag only affects the property.
    items_->Set(id, ItemValue(id.ItemType, id.ItemId, value));
  }
  void OnValueRemoved(const ItemTypeItemId& id) override {
    UserInventoryTracker::OnValueRemoved(id);
    items_->Remove(id);
  }

 private:
  ItemType type_;
  std::shared_ptr<Dictionary> items_ = std::make_shared<Dictionary>();
};

}  // namespace game::player_state
