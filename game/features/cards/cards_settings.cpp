/*
 * Parses card settings from JSON and answers lookups by rarity. FromJson fills plain lists of
 * pairs, which the colour and sprite lookups search from the front. The order of the rarity
 * colours carries meaning too: it becomes the sort index, built on first request and then kept.
 */
#include "game/features/cards/cards_settings.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/features/cards/settings_file.h"

#include "libs/game_utils/template_factories.h"
#include "platform/system/exceptions.h"

namespace game::features::cards {

namespace {
// The name must match an enum member exactly, including case. An unknown name throws, so a typo
// stops the load and isn't silently skipped.
ItemRarity RarityOf(const nlohmann::json& pair) {
  const auto name = pair.at("Rarity").get<std::string>();
  for (const auto& member : Orvendal::EnumInfo<ItemRarity>().Members)
    if (member.Name == name) return member.Value;
  throw platform::FormatException("Unknown rarity \"" + name + "\".");
}

// Needs an array of at least four numbers, passed on in their order; a shorter one makes at()
// throw.
platform::engine::Color ColorFrom(const nlohmann::json& values) {
  return {values.at(0).get<float>(), values.at(1).get<float>(), values.at(2).get<float>(), values.at(3).get<float>()};
}

std::vector<RarityColorPair> Colors(const nlohmann::json& values, const char* key) {
  std::vector<RarityColorPair> pairs;
  // A missing key yields an empty list, but a pair that is present must have both its fields.
  for (const auto& pair : values.value(key, nlohmann::json::array())) pairs.push_back({RarityOf(pair), ColorFrom(pair.at("Color"))});
  return pairs;
}

// The "Color" field is read as a string here and wrapped in a reference; no sprite is loaded while
// parsing.
std::vector<RaritySpritePair> Sprites(const nlohmann::json& values, const char* key) {
  std::vector<RaritySpritePair> pairs;
  for (const auto& pair : values.value(key, nlohmann::json::array()))
    pairs.push_back({RarityOf(pair), std::make_shared<platform::assets::AssetReferenceSprite>(pair.at("Color").get<std::string>())});
  return pairs;
}
}  // namespace

std::shared_ptr<CardsSettings> CardsSettings::FromJson(const nlohmann::json& values) {
  auto settings = std::make_shared<CardsSettings>();
  settings->_rarityColors = Colors(values, "RarityColors");
  settings->_rarityTextColors = Colors(values, "RarityTextColors");
  settings->_raritySprites = Sprites(values, "RaritySprites");
  settings->_rarityBackSprites = Sprites(values, "RarityBackSprites");
  settings->_rarityBgSprites = Sprites(values, "RarityBgSprites");
  if (values.contains("RodCardColor")) settings->_rodCardColor = ColorFrom(values.at("RodCardColor"));
  if (values.contains("RodCardSprite"))
    settings->_rodCardSprite = std::make_shared<platform::assets::AssetReferenceSprite>(values.at("RodCardSprite").get<std::string>());
  // Without the key, locked items stay at full opacity, 1.
  settings->_itemLockedAlpha = values.value("ItemLockedAlpha", 1.0f);
  return settings;
}

std::shared_ptr<CardsSettings> CardsSettings::Load(const std::filesystem::path& file) {
  return LoadSettingsFile(file, [](const nlohmann::json& values) { return FromJson(values); });
}

// Maps each rarity to its position in the colour list: three entries get 0, 1 and 2. The map is
// built in a local first, so a duplicate rarity throws with the cache still unset, and the next
// call throws again.
const std::map<ItemRarity, int32_t>& CardsSettings::RarityIndex() {
  if (!_rarityIndex) {
    std::map<ItemRarity, int32_t> index;
    for (size_t i = 0; i < _rarityColors.size(); ++i)
      if (!index.emplace(_rarityColors[i].Rarity, static_cast<int32_t>(i)).second)
        throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                              Orvendal::EnumToString(_rarityColors[i].Rarity),
                                          "key");
    _rarityIndex = std::move(index);
  }
  return *_rarityIndex;
}

int32_t CardsSettings::OrderIndex(ItemRarity rarity) {
  const auto& index = RarityIndex();
  const auto found = index.find(rarity);
  // An unlisted rarity gets the largest int32_t, which puts it after all listed ones in ascending
  // order.
  return found == index.end() ? std::numeric_limits<int32_t>::max() : found->second;
}

std::shared_ptr<platform::engine::Sprite> CardsSettings::RodCardSprite() {
  return _rodCardSprite ? Quellbay::Utils::AssetCatalogUtils::GetOrLoadSync(*_rodCardSprite) : nullptr;
}

// The first matching pair wins. A rarity without one gets all zeros, which is fully transparent,
// so a missing entry shows as nothing rather than as an error.
platform::engine::Color CardsSettings::ColorOf(const std::vector<RarityColorPair>& pairs, ItemRarity rarity) {
  for (const auto& pair : pairs)
    if (pair.Rarity == rarity) return pair.Color;
  return {0, 0, 0, 0};
}

// Loads synchronously, so the first request for a sprite may hold up the calling thread. The
// reference is dereferenced without a check, which relies on Sprites creating one for every pair.
std::shared_ptr<platform::engine::Sprite> CardsSettings::SpriteOf(const std::vector<RaritySpritePair>& pairs, ItemRarity rarity) {
  for (const auto& pair : pairs)
    if (pair.Rarity == rarity) return Quellbay::Utils::AssetCatalogUtils::GetOrLoadSync(*pair.Color);
  return nullptr;
}

}  // namespace game::features::cards
