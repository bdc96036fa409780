/*
 * Picks the icon of a chest contents line: GetAssetIdentifier turns the key's kind into a sprite
 * name and one atlas, and GetAssetAsync searches that atlas for the name. Names come from the
 * designer table that FromJson reads, from the card utilities, from the currency enum or from a
 * booster's row. A table, currency or booster name that is not found goes on as empty text and is
 * left to the search, while a kind without an icon throws before an atlas is loaded.
 */
#include "game/services/dynamic_assets/chest_info_sprite_provider.h"

#include <nlohmann/json.hpp>

#include "game/player_state/cards/card_data_utils.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::dynamic_assets {

namespace {

namespace ChestInfoEnums = ::Common::Base::Types::Enums;

// The kind as a failure names it: its member's name, or the number of a
// value no member has.
std::string ChestInfoIconTypeText(ChestInfoIconType type) {
  // GetAssetIdentifier asks only for None or a number without a member, since the other eight
  // kinds return from its switch; a kind of 9 therefore reads "9".
  if (type == ChestInfoIconType::None) return "None";
  return std::to_string(static_cast<int32_t>(type));
}

// The member's name of a currency id; empty for an id that names no
// currency, which the search then fails to find.
std::string ChestInfoCurrencyName(int16_t id) {
  // Ids outside 0 to 255, such as -1 or 256, stop here before the cast; an id inside the range
  // that no member has gets its empty name from value_or below.
  if (id < 0 || id > 255) return {};
  return std::string(Orvendal::EnumName(static_cast<ChestInfoEnums::CurrencyItemType>(id)).value_or(""));
}

// A booster without a row reads the table's default row, whose sprite id is empty.
std::string ChestInfoBoosterSpriteId(int16_t id) {
  const auto row = ::Common::Storage::GridStorageItems::BoosterGSI::Instance()->Get(
      ::Common::Base::Types::Structs::ItemTypeItemId(ChestInfoEnums::ItemType::Boosters, id));
  return row ? row->SpriteId() : std::string();
}

int32_t ChestInfoElementNumber(const nlohmann::json& element, const char* field, size_t index) {
  const auto found = element.find(field);
  // Integers only: 3 passes, while 3.0 and "3" are refused. The index goes into the message, as in
  // "Elements[2].Rarity is not a number".
  if (found == element.end() || !found->is_number_integer())
    throw platform::FormatException("Elements[" + std::to_string(index) + "]." + field + " is not a number");
  return found->get<int32_t>();
}

}  // namespace

std::string ChestInfoSpriteNameProvider::GetSpriteName(ChestInfoIconType iconType,
                                                       ::Common::Base::Types::Enums::ItemRarity rarity) const {
  // Both fields must match exactly, as no rarity acts as a wildcard. If the only row is kind 5
  // with rarity 3, a key of kind 5 with rarity 4 gets the error line and an empty name.
  for (const auto& element : Elements)
    if (element.IconType == iconType && element.Rarity == rarity) return element.Name;
  platform::engine::EngineLog::LogError("No such sprite name exist.");
  return {};
}

std::shared_ptr<ChestInfoSpriteNameProvider> ChestInfoSpriteNameProvider::FromJson(const nlohmann::json& values) {
  auto table = std::make_shared<ChestInfoSpriteNameProvider>();
  if (!values.is_object()) throw platform::FormatException("the chest info sprite names are not an object");
  const auto elements = values.find("Elements");
  if (elements == values.end()) return table;
  if (!elements->is_array()) throw platform::FormatException("Elements is not an array");
  for (size_t i = 0; i < elements->size(); ++i) {
    const auto& element = (*elements)[i];
    if (!element.is_object()) throw platform::FormatException("Elements[" + std::to_string(i) + "] is not an object");
    SpriteKeyToName entry;
    // Cast without a check against the members, so a row with an unknown kind still loads.
    // GetAssetIdentifier asks the table only for kinds 1, 3, 5 and 8; it takes no name from rows
    // of other kinds.
    entry.IconType = static_cast<ChestInfoIconType>(ChestInfoElementNumber(element, "IconType", i));
    entry.Rarity = static_cast<ChestInfoEnums::ItemRarity>(ChestInfoElementNumber(element, "Rarity", i));
    const auto name = element.find("Name");
    if (name == element.end() || !name->is_string())
      throw platform::FormatException("Elements[" + std::to_string(i) + "].Name is not a text");
    entry.Name = name->get<std::string>();
    // Appended in the order of the JSON, which decides the winner when two rows share kind and
    // rarity.
    table->Elements.push_back(std::move(entry));
  }
  return table;
}

AssetIdentifier ChestInfoSpriteProvider::GetAssetIdentifier(const ChestInfoSpriteKey& key) const {
  using Utils = player_state::CardDataUtils;
  switch (key.IconType) {
    case ChestInfoIconType::TotalCards:
    case ChestInfoIconType::TotalRods:
    case ChestInfoIconType::CardsByRarity:
    case ChestInfoIconType::RodsByRarity:
      return AssetIdentifier(_chestInfoSpriteNameProvider->GetSpriteName(key.IconType, key.Rarity), {ChestInfoIconsAtlas});
    case ChestInfoIconType::TotalRodParts:
      // Same part type as in the RodParts case, but another name helper and atlas; the two must
      // not be swapped, or the name is searched in the wrong atlas.
      return AssetIdentifier(Utils::ToTotalRodPartStringId(key.ItemType.ItemType), {ChestInfoIconsAtlas});
    case ChestInfoIconType::RodParts:
      return AssetIdentifier(Utils::ToRodPartStringId(key.ItemType.ItemType), {RodPartsBigAtlas});
    case ChestInfoIconType::Currency:
      return AssetIdentifier(ChestInfoCurrencyName(key.ItemType.ItemId), {CurrenciesAtlas});
    case ChestInfoIconType::Boosters:
      return AssetIdentifier(ChestInfoBoosterSpriteId(key.ItemType.ItemId), {BoostersAtlas});
    // Listed instead of a default label, so a compiler that checks switches can report a new kind
    // without a case. A number without a member matches no case and reaches the same throw.
    case ChestInfoIconType::None:
      break;
  }
  throw platform::InvalidOperationException("Can not produce sprite for ChestInfoIconType: " + ChestInfoIconTypeText(key.IconType));
}

Task<std::shared_ptr<Sprite>> ChestInfoSpriteProvider::GetAssetAsync(ChestInfoSpriteKey key) {
  // Built here, inside the task: a bad key fails the task, and nothing is loaded.
  auto identifier = GetAssetIdentifier(key);
  co_return co_await SearchByIdentifier<LowercaseSpriteAtlasRepository, Sprite>(_lowercaseSpriteAtlasRepositoryLoader,
                                                                                std::move(identifier));
}

Task<> ChestInfoSpriteProvider::PreloadAsync(std::vector<ChestInfoSpriteKey>) {
  // These are the four atlases GetAssetIdentifier can name. An atlas added there must be added
  // here too, or its first icon has to wait for the load.
  return PreloadRepositoriesInTurn(_lowercaseSpriteAtlasRepositoryLoader,
                                   std::vector<std::string>{CurrenciesAtlas, BoostersAtlas, RodPartsBigAtlas, ChestInfoIconsAtlas});
}

}  // namespace game::services::dynamic_assets
