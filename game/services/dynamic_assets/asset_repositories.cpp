/*
 * Turns designer JSON into asset packs and answers look-ups of sprites and layouts by key.
 * RegisterAssetPackClasses hands Addressables one factory per pack class; a factory only fills the
 * pack's list, and Load must then run to build the map that look-ups read. Malformed JSON surfaces
 * as a FormatException naming the pack, while empty or repeated keys are found later, by Load. A
 * missing sprite comes back as null, a missing layout as the pack's default.
 */
#include <nlohmann/json.hpp>

#include "game/services/dynamic_assets/direct_repositories.h"
#include "game/services/dynamic_assets/layout_definitions_pack.h"

namespace game::services::dynamic_assets {

using platform::assets::Addressables;

namespace {

// Changes only the letters A to Z, whatever the locale; bytes outside ASCII pass unchanged.
std::string AsciiLower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

template <size_t N>
void ReadFloats(const nlohmann::json& layout, const char* field, std::array<float, N>& into) {
  // An absent field keeps the default already in the struct. A field that is present must be an
  // array of at least N numbers: null or a shorter array throws a json exception, which the pack
  // readers turn into a FormatException.
  if (!layout.contains(field)) return;
  into = layout.at(field).get<std::array<float, N>>();
}

RectTransformStruct ReadLayout(const nlohmann::json& layout) {
  RectTransformStruct out;
  ReadFloats(layout, "Position", out.Position);
  ReadFloats(layout, "AnchoredPosition", out.AnchoredPosition);
  ReadFloats(layout, "RotationEuler", out.RotationEuler);
  ReadFloats(layout, "SizeDelta", out.SizeDelta);
  ReadFloats(layout, "Scale", out.Scale);
  ReadFloats(layout, "Pivot", out.Pivot);
  ReadFloats(layout, "AnchorMin", out.AnchorMin);
  ReadFloats(layout, "AnchorMax", out.AnchorMax);
  return out;
}

// Packs read their entries; the pack's own Load checks the keys.
template <class TPack, class MakeAsset>
std::shared_ptr<TPack> ReadPack(const std::string& name, const nlohmann::json& values, MakeAsset make) {
  auto pack = std::make_shared<TPack>(name);
  try {
    // A missing "_assets" gives an empty pack. An entry without "Key" gets the empty key, which is
    // accepted here and refused by Load; one without "Asset" still gets an asset, made from an
    // empty object.
    for (const auto& entry : values.value("_assets", nlohmann::json::array()))
      pack->_assets.emplace_back(entry.value("Key", std::string()), make(entry.value("Asset", nlohmann::json::object())));
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException(std::string(TPack::TypeName) + " '" + name + "' is malformed: " + e.what());
  }
  return pack;
}

}  // namespace

std::shared_ptr<Sprite> LowercaseSpriteAtlasRepository::Find(const std::string& key) const {
  const auto lower = AsciiLower(key);
  auto sprite = _atlas->GetSprite(lower);
  // For "Lure_7" this asks for "lure_7" and then "Lure_7"; for "lure_7" a second look-up would
  // repeat the first and is skipped.
  if (!sprite && lower != key) sprite = _atlas->GetSprite(key);
  return sprite;
}

platform::async::Task<std::shared_ptr<Sprite>> LowercaseSpriteAtlasRepository::GetAssetAsync(std::string key) {
  return platform::async::Task<std::shared_ptr<Sprite>>::FromResult(Find(key));
}

void LayoutDefinitionsPack::Load() {
  std::map<std::string, LayoutDefinition> map;
  for (const auto& definition : _layouts) {
    if (!definition.Repository || definition.Repository->empty())
      throw platform::InvalidOperationException("The pack " + name() + " has a layout without a repository.");
    if (!map.emplace(*definition.Repository, definition).second)
      throw platform::InvalidOperationException("The pack " + name() + " has the repository '" + *definition.Repository +
                                                "' twice.");
  }
  // Replaced only after the whole list has passed, so a throw above leaves the earlier map in use.
  _layoutsMap = std::move(map);
}

LayoutDefinition LayoutDefinitionsPack::GetAsset(const std::string& key) const {
  if (_layoutsMap)
    if (auto it = _layoutsMap->find(key); it != _layoutsMap->end()) return it->second;
  // Reached for an unlisted key and also before the first successful Load. The unset Repository
  // lets a caller tell the default from a listed layout.
  return LayoutDefinition{std::nullopt, _defaultLayout};
}

std::shared_ptr<LayoutDefinitionsPack> LayoutDefinitionsPack::FromDesignerValues(const std::string& name,
                                                                                 const nlohmann::json& values) {
  auto pack = std::make_shared<LayoutDefinitionsPack>(name);
  try {
    pack->_defaultLayout = ReadLayout(values.value("_defaultLayout", nlohmann::json::object()));
    for (const auto& layout : values.value("_layouts", nlohmann::json::array())) {
      LayoutDefinition definition;
      // Missing and null both leave Repository unset, which reading accepts and Load later
      // rejects.
      if (layout.contains("Repository") && !layout.at("Repository").is_null())
        definition.Repository = layout.at("Repository").get<std::string>();
      definition.Layout = ReadLayout(layout.value("Layout", nlohmann::json::object()));
      pack->_layouts.push_back(std::move(definition));
    }
  } catch (const nlohmann::json::exception& e) {
    throw platform::FormatException("LayoutDefinitionsPack '" + name + "' is malformed: " + e.what());
  }
  return pack;
}

void RegisterAssetPackClasses() {
  Addressables::RegisterAssetClass<AudioPack>("AudioPack", [](const std::string& name, const nlohmann::json& values) {
    return ReadPack<AudioPack>(name, values, [](const nlohmann::json& asset) {
      return std::make_shared<AudioClip>(asset.value("name", std::string()), asset.value("length", 0.0f));
    });
  });
  Addressables::RegisterAssetClass<MaterialsPack>("MaterialsPack", [](const std::string& name, const nlohmann::json& values) {
    return ReadPack<MaterialsPack>(name, values, [](const nlohmann::json& asset) {
      auto material = std::make_shared<Material>(asset.value("name", std::string()));
      for (const auto& [property, value] : asset.value("floats", nlohmann::json::object()).items())
        material->SetFloat(property, value.get<float>());
      return material;
    });
  });
  // This pack has its own reader because it holds a default layout beside its list, which ReadPack
  // does not handle.
  Addressables::RegisterAssetClass<LayoutDefinitionsPack>("LayoutDefinitionsPack", &LayoutDefinitionsPack::FromDesignerValues);
}

}  // namespace game::services::dynamic_assets
