/*
 * Keeps an inventory in memory that tests change through its setters. Items sit in one map from
 * type and id to a shared reactive property. Amount queries look the map up and never add to it,
 * while setting or viewing an item first creates a missing entry with value 0. A subscriber gets a
 * read-only property built over the stored one, so later sets reach it through that source.
 */
#pragma once
// Small stand-ins the daily challenge's tests share: an inventory of items
// set by hand, each item's view current at once.
#include <map>
#include <memory>
#include <utility>

#include "game/player_state/user_inventory.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::daily_challenge::testing {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using PersonalItemType = player_state::PersonalItemType;

class ItemsInventory final : public player_state::IUserInventoryReader {
 public:
  void Set(ItemType type, int16_t id, int32_t value) { View({type, id})->SetValue(player_state::ItemValue{type, id, value}); }
  void SetPersonal(PersonalItemType item, int32_t value) { Set(ItemType::Personal, static_cast<int16_t>(item), value); }

  int32_t GetAvatarId() const override { return Amount({ItemType::Personal, static_cast<int16_t>(PersonalItemType::AvatarId)}); }
  bool TryGetItemAmount(const player_state::ItemTypeItemId& id, int32_t& value) const override {
    const auto found = items_.find(Key(id));
    // An item never set or viewed reports false and leaves value untouched, which is why Amount
    // starts from 0. Once GetReactive has been called for it, the same item is found with 0.
    if (found == items_.end()) return false;
    value = found->second->Value().Value;
    return true;
  }
  bool TryGetItemAmount(ItemType type, int16_t id, int32_t& value) const override { return TryGetItemAmount({type, id}, value); }
  // A view of its own for each caller, as the inventory gives: dropping it
  // ends what was subscribed through it.
  std::shared_ptr<player_state::ItemValueView> GetReactive(const player_state::ItemTypeItemId& id) override {
    return std::make_shared<platform::reactive::ReadOnlyReactiveProperty<player_state::ItemValue>>(*View(id));
  }
  // Views of a whole type are not offered: both calls give null, which a caller must not
  // dereference.
  std::shared_ptr<player_state::ItemValueView> GetReactiveType(ItemType) override { return nullptr; }
  std::shared_ptr<player_state::ItemValueDictionary> GetReactiveTypeDictionary(ItemType) override { return nullptr; }

 private:
  using Item = platform::reactive::ReactiveProperty<player_state::ItemValue>;
  static std::pair<int, int> Key(const player_state::ItemTypeItemId& id) { return {static_cast<int>(id.ItemType), id.ItemId}; }
  int32_t Amount(const player_state::ItemTypeItemId& id) const {
    int32_t value = 0;
    TryGetItemAmount(id, value);
    return value;
  }
  std::shared_ptr<Item> View(const player_state::ItemTypeItemId& id) {
    // A new key gets a null pointer here and its property on the next line. Later calls must
    // return that same instance, or existing views would miss later sets.
    auto& item = items_[Key(id)];
    if (!item) item = std::make_shared<Item>(player_state::ItemValue{id.ItemType, id.ItemId, 0});
    return item;
  }
  std::map<std::pair<int, int>, std::shared_ptr<Item>> items_;
};

}  // namespace game::features::daily_challenge::testing
