/*
 * Builds sprite atlases, materials and palettes from the parsed JSON of a catalogue entry, and
 * resolves an entry's file to a path inside the catalogue folder. KindServes and MakeKindAsset
 * branch on the same entry-type strings, so a new kind has to go into both: the maker treats
 * whatever is neither an atlas nor a material as a palette. Malformed values leave as
 * FormatException and stray paths as IOException, both with the entry's address in the message.
 */
#include "platform/assets/asset_kinds.h"

#include <array>

#include <nlohmann/json.hpp>

#include "platform/assets/asset_types.h"
#include "platform/system/exceptions.h"

namespace platform::assets {

std::shared_ptr<engine::Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

std::optional<engine::Color> ColorPalette::GetColor(const std::string& name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

namespace detail {

namespace {

// Four numbers; missing ones keep `fallback`'s.
std::array<float, 4> Four(const nlohmann::json& value, std::array<float, 4> fallback) {
  // A short array is topped up: [1, 0.5] with {0, 0, 0, 1} gives {1, 0.5, 0, 1}. Elements past the
  // fourth are ignored.
  for (size_t i = 0; i < 4 && i < value.size(); ++i) fallback[i] = value.at(i).get<float>();
  return fallback;
}

// Hands out a reference, so the fallback is a static object that outlives the call. An absent
// section therefore just gives the loops in MakeKindAsset nothing to iterate.
const nlohmann::json& Member(const nlohmann::json& values, const char* name) {
  static const nlohmann::json empty = nlohmann::json::object();
  if (!values.is_object() || !values.contains(name)) return empty;
  return values.at(name);
}

}  // namespace

std::optional<std::type_index> KindServes(const std::string& entryType) {
  if (entryType == "spriteatlas") return std::type_index(typeid(SpriteAtlas));
  if (entryType == "material") return std::type_index(typeid(Material));
  if (entryType == "colorpalette") return std::type_index(typeid(ColorPalette));
  return std::nullopt;
}

std::shared_ptr<engine::Object> MakeKindAsset(const std::string& entryType, const std::string& address,
                                              const nlohmann::json& values) {
  try {
    if (entryType == "spriteatlas") {
      auto atlas = std::make_shared<SpriteAtlas>(address);
      for (const auto& [name, size] : Member(values, "sprites").items())
        atlas->Add(std::make_shared<engine::Sprite>(
            name, engine::Vector2{size.value("width", 0.0f), size.value("height", 0.0f)}));
      return atlas;
    }
    if (entryType == "material") {
      auto material = std::make_shared<Material>(address);
      for (const auto& [name, value] : Member(values, "floats").items()) material->SetFloat(name, value.get<float>());
      for (const auto& [name, value] : Member(values, "vectors").items()) {
        const auto v = Four(value, {0, 0, 0, 0});
        material->SetVector(name, {v[0], v[1], v[2], v[3]});
      }
      return material;
    }
    auto palette = std::make_shared<ColorPalette>(address);
    for (const auto& [name, value] : Member(values, "colors").items()) {
      // Alpha falls back to 1, so three numbers are enough for a full color.
      const auto c = Four(value, {0, 0, 0, 1});
      palette->SetColor(name, {c[0], c[1], c[2], c[3]});
    }
    return palette;
  } catch (const nlohmann::json::exception& e) {
    throw FormatException("Asset '" + address + "' has malformed values: " + e.what());
  }
}

std::filesystem::path EntryPath(const std::filesystem::path& folder, const std::string& file, const std::string& address) {
  namespace fs = std::filesystem;
  const fs::path relative(file);
  std::error_code error;
  auto root = fs::weakly_canonical(folder, error).lexically_normal();
  if (root.filename().empty()) root = root.parent_path();
  // Follows links in the part of the path that exists, so a link out of the folder shows up at its
  // target.
  const auto resolved = fs::weakly_canonical(folder / relative, error);
  bool inside = !relative.is_absolute() && !error;
  if (inside) {
    const auto rest = resolved.lexically_relative(root);
    inside = !rest.empty() && *rest.begin() != ".." && *rest.begin() != ".";
  }
  if (!inside)
    throw IOException("The file '" + file + "' of entry '" + address + "' lies outside the asset catalogue folder.");
  return resolved;
}

}  // namespace detail
}  // namespace platform::assets
