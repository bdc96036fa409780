/*
 * Reads the shop's designer table and answers questions about it: the order of the categories and
 * the templates for each. The reader validates names and types and builds the settings from plain
 * addresses, which the constructor wraps in asset references. Templates are resolved when a getter
 * asks for one, and the order map is built on first use and then kept. A key left out of the table
 * leaves its part empty, while a value of the wrong kind is refused.
 */
#include "game/fishing/states/shop_state_settings.h"

#include <nlohmann/json.hpp>

#include "libs/serializer/enum_decl.h"
#include "platform/system/exceptions.h"

namespace game::fishing {

using nlohmann::json;
using ShopItemType = ShopStateSettings::ShopItemType;

namespace {

// Only wraps the addresses; resolving them to objects is left to Load.
std::map<ShopItemType, platform::assets::AssetReferenceGameObject> References(
    const std::map<ShopItemType, std::string>& addresses) {
  std::map<ShopItemType, platform::assets::AssetReferenceGameObject> references;
  for (const auto& [category, address] : addresses) references.emplace(category, address);
  return references;
}

std::shared_ptr<platform::engine::GameObject> Load(
    std::map<ShopItemType, platform::assets::AssetReferenceGameObject>& prefabs, ShopItemType category) {
  // Uses find because operator[] would add an empty reference for each category that has no
  // template.
  const auto found = prefabs.find(category);
  if (found == prefabs.end()) return nullptr;
  return Quellbay::Utils::AssetCatalogUtils::GetOrLoadSync(found->second);
}

}  // namespace

ShopStateSettings::ShopStateSettings(std::map<ShopItemType, std::string> viewPrefabs,
                                     std::map<ShopItemType, std::string> contentPrefabs,
                                     std::vector<ShopItemType> availableCategories, std::string failedPurchaseMessage)
    : _viewPrefabs(References(viewPrefabs)),
      _contentPrefabs(References(contentPrefabs)),
      _availableCategories(std::move(availableCategories)),
      _failedPurchaseMessage(std::move(failedPurchaseMessage)) {}

// Maps each category to its place in the designer's list, so a list of Lures, Offers gives Lures 0
// and Offers 1. The map is filled as a local and stored once complete, so a duplicate throws and
// leaves the cache empty, and the next call throws again.
const std::map<ShopStateSettings::ShopItemType, int32_t>& ShopStateSettings::CategoriesIndex() const {
  if (!_categoriesIndex) {
    std::map<ShopItemType, int32_t> index;
    for (size_t i = 0; i < _availableCategories.size(); ++i) {
      if (!index.emplace(_availableCategories[i], static_cast<int32_t>(i)).second)
        throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                          Orvendal::EnumToString(_availableCategories[i]));
    }
    _categoriesIndex = std::move(index);
  }
  return *_categoriesIndex;
}

// The fallback is the largest int32_t, so an unlisted category compares greater than any real
// position.
int32_t ShopStateSettings::OrderIndex(ShopItemType category) const {
  const auto& index = CategoriesIndex();
  const auto found = index.find(category);
  return found == index.end() ? NotShownOrder : found->second;
}

namespace {

[[noreturn]] void Refuse(const std::string& at, const char* expected) {
  throw platform::FormatException("ShopStateSettings: " + at + " is not " + expected);
}

// Matches member names exactly, case included, and refuses anything else with the path where it
// stood.
ShopItemType Category(const std::string& text, const std::string& at) {
  for (const auto& member : Orvendal::EnumInfo<ShopItemType>().Members)
    if (member.Name == text) return member.Value;
  Refuse(at, "a shop category");
}

// An absent table gives an empty map, and the getters then return null for its categories. A table
// that is present but null is refused, since null is not an object.
std::map<ShopItemType, std::string> Prefabs(const json& values, const char* name) {
  std::map<ShopItemType, std::string> prefabs;
  const auto found = values.find(name);
  if (found == values.end()) return prefabs;
  const std::string at = std::string("the asset.") + name;
  if (!found->is_object()) Refuse(at, "an object");
  for (const auto& [key, value] : found->items()) {
    if (!value.is_string()) Refuse(at + "." + key, "a text");
    prefabs[Category(key, at + "." + key)] = value.get<std::string>();
  }
  return prefabs;
}

}  // namespace

std::shared_ptr<platform::engine::GameObject> ShopStateSettings::GetPrefab(ShopItemType category) {
  return Load(_viewPrefabs, category);
}

std::shared_ptr<platform::engine::GameObject> ShopStateSettings::GetContentPrefab(ShopItemType category) {
  auto content = Load(_contentPrefabs, category);
  // Acts on the template itself and is repeated on every call, so a template switched on in
  // between is off again before it is copied.
  if (content) content->SetActive(false);
  return content;
}

// The values are the table itself, not a document with a named section around it.
ShopStateSettings ReadShopStateSettings(const json& designerValues) {
  if (!designerValues.is_object()) Refuse("the asset", "an object");
  std::vector<ShopItemType> categories;
  if (const auto found = designerValues.find("_availableCategories"); found != designerValues.end()) {
    if (!found->is_array()) Refuse("the asset._availableCategories", "an array");
    for (size_t i = 0; i < found->size(); ++i) {
      const std::string at = "the asset._availableCategories[" + std::to_string(i) + "]";
      if (!(*found)[i].is_string()) Refuse(at, "a text");
      const auto category = Category((*found)[i].get<std::string>(), at);
      // Catching a repeat here names the offending element at load. Otherwise it would surface
      // only when CategoriesIndex is first built.
      for (const auto seen : categories)
        if (seen == category) Refuse(at, "a category not listed before");
      categories.push_back(category);
    }
  }
  std::string message;
  if (const auto found = designerValues.find("_failedPurchaseMessage"); found != designerValues.end()) {
    if (!found->is_string()) Refuse("the asset._failedPurchaseMessage", "a text");
    message = found->get<std::string>();
  }
  // The order in which the two tables are read is up to the compiler, so when both hold a mistake
  // either one may be reported.
  return ShopStateSettings(Prefabs(designerValues, "_viewPrefabs"), Prefabs(designerValues, "_contentPrefabs"),
                           std::move(categories), std::move(message));
}

}  // namespace game::fishing
