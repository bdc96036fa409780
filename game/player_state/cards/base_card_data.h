#pragma once
// What every lure and rod card record shares. Records are immutable once
// published and compare by value: scalars and texts by content, collections
// by identity (two separately built tag arrays never compare equal, a copy
// that shares one does), and only records of the same concrete type are
// equal. A change publishes an edited copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "shared_model/enums/item_type.h"

namespace game::player_state {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

struct TagData {
  int16_t Id = 0;
  std::string Text;
  bool operator==(const TagData&) const = default;
  std::string ToString() const;
};
// Shared between copies of a card; compared by pointer.
using TagList = std::shared_ptr<const std::vector<TagData>>;

class BaseCardData {
 public:
  BaseCardData(int16_t itemId, ItemRarity rarityEnum, std::string iconPath, std::string itemName, std::string description,
               std::string rarity, bool equipped, bool itemLocked)
      : ItemId(itemId),
        RarityEnum(rarityEnum),
        IconPath(std::move(iconPath)),
        ItemName(std::move(itemName)),
        Description(std::move(description)),
        Rarity(std::move(rarity)),
        Equipped(equipped),
        ItemLocked(itemLocked) {}
  virtual ~BaseCardData() = default;

  int16_t ItemId = 0;
  ItemRarity RarityEnum{};
  std::string IconPath;
  std::string ItemName;
  std::string Description;
  std::string Rarity;
  bool Equipped = false;
  bool ItemLocked = false;

  // Same concrete type and every field equal, base fields first.
  virtual bool Equals(const BaseCardData& other) const { return typeid(*this) == typeid(other) && BaseEquals(other); }
  virtual size_t Hash() const;
  // "Type { Field = value, ... }", base fields first.
  virtual std::string ToString() const;

  friend bool operator==(const BaseCardData& a, const BaseCardData& b) { return a.Equals(b); }

 protected:
  BaseCardData(const BaseCardData&) = default;
  BaseCardData& operator=(const BaseCardData&) = default;
  bool BaseEquals(const BaseCardData& other) const;
  size_t BaseHash() const;
  std::string BaseFields() const;
};

// Record equality through pointers: null equals only null.
template <class T>
bool SameCard(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

// Mixes one more value into a running hash.
inline size_t HashCombine(size_t seed, size_t value) { return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2)); }

}  // namespace game::player_state
