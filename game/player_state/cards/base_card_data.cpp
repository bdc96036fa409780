/*
 * Supplies the equality, hash and text of the fields all cards share, as building blocks for
 * derived records. BaseEquals and BaseHash cover the same eight fields and must stay in step, or
 * equal cards could hash differently.
 */
#include "game/player_state/cards/base_card_data.h"

#include <functional>
#include <typeindex>

#include "platform/system/format.h"

namespace game::player_state {

std::string TagData::ToString() const { return platform::FormatText("TagData {{ Id = {0}, Text = {1} }}", Id, Text); }

// Does not compare the concrete types; Equals checks them before calling this.
bool BaseCardData::BaseEquals(const BaseCardData& other) const {
  return ItemId == other.ItemId && RarityEnum == other.RarityEnum && IconPath == other.IconPath &&
         ItemName == other.ItemName && Description == other.Description && Rarity == other.Rarity &&
         Equipped == other.Equipped && ItemLocked == other.ItemLocked;
}

size_t BaseCardData::BaseHash() const {
  // The class is polymorphic, so typeid gives the derived type even when called from here, and
  // cards of different types start from different seeds.
  size_t seed = std::hash<std::type_index>()(std::type_index(typeid(*this)));
  seed = HashCombine(seed, std::hash<int16_t>()(ItemId));
  seed = HashCombine(seed, std::hash<int>()(static_cast<int>(RarityEnum)));
  for (const auto* text : {&IconPath, &ItemName, &Description, &Rarity}) seed = HashCombine(seed, std::hash<std::string>()(*text));
  seed = HashCombine(seed, std::hash<bool>()(Equipped));
  return HashCombine(seed, std::hash<bool>()(ItemLocked));
}

size_t BaseCardData::Hash() const { return BaseHash(); }

// Leaves out the type name and braces so that a derived record can add its own fields.
std::string BaseCardData::BaseFields() const {
  return platform::FormatText("ItemId = {0}, RarityEnum = {1}, IconPath = {2}, ItemName = {3}, Description = {4}, Rarity = {5}, "
                          "Equipped = {6}, ItemLocked = {7}",
                          ItemId, ::Common::Base::Types::Enums::ToString(RarityEnum), IconPath, ItemName, Description, Rarity,
                          Equipped ? "True" : "False", ItemLocked ? "True" : "False");
}

std::string BaseCardData::ToString() const { return "BaseCardData { " + BaseFields() + " }"; }

}  // namespace game::player_state
