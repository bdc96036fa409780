#pragma once
// Where an image places a sprite of one repository (atlas) inside its
// frame: a pack of layouts per repository key, with one default layout for
// every other key, and the repository that answers from it.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/dynamic_assets/asset_repositories.h"
#include "platform/di/dependencies.h"
#include "platform/engine/object.h"

namespace game::services::dynamic_assets {

// A stored rectangle layout, copied whole; nothing here reads its fields.
struct RectTransformStruct {
  std::array<float, 3> Position{};
  std::array<float, 3> AnchoredPosition{};
  std::array<float, 3> RotationEuler{};
  std::array<float, 2> SizeDelta{};
  std::array<float, 3> Scale{1, 1, 1};
  std::array<float, 2> Pivot{0.5f, 0.5f};
  std::array<float, 2> AnchorMin{0.5f, 0.5f};
  std::array<float, 2> AnchorMax{0.5f, 0.5f};
  bool operator==(const RectTransformStruct&) const = default;
};

struct LayoutDefinition {
  // None for the default layout.
  std::optional<std::string> Repository;
  RectTransformStruct Layout;
  bool operator==(const LayoutDefinition&) const = default;
};

class LayoutDefinitionsPack final : public platform::engine::Object {
 public:
  static constexpr std::string_view TypeName = "LayoutDefinitionsPack";
  explicit LayoutDefinitionsPack(std::string name) : Object(std::move(name)) {}

  RectTransformStruct _defaultLayout;
  std::vector<LayoutDefinition> _layouts;

  RectTransformStruct DefaultLayout() const { return _defaultLayout; }
  const std::vector<LayoutDefinition>& Layouts() const { return _layouts; }
  // InvalidOperationException, naming the pack, for a definition without a
  // repository or two of one; the earlier map stays.
  void Load();
  // The stored definition of exactly that key, else the default layout with no repository.
  LayoutDefinition GetAsset(const std::string& key) const;

  // { "_defaultLayout": {..}, "_layouts": [ { "Repository", "Layout": {..} } ] }, a
  // layout { "Position": [x, y, z], "SizeDelta": [w, h], ... }; FormatException naming `name`.
  static std::shared_ptr<LayoutDefinitionsPack> FromDesignerValues(const std::string& name, const nlohmann::json& values);

 private:
  std::optional<std::map<std::string, LayoutDefinition>> _layoutsMap;
};

class LayoutDefinitionsPackRepository final : public AssetRepositoryBase<LayoutDefinition, std::string> {
 public:
  static constexpr std::string_view TypeName = "LayoutDefinitionsPackRepository";
  static constexpr std::string_view BackingTypeName = LayoutDefinitionsPack::TypeName;
  explicit LayoutDefinitionsPackRepository(std::shared_ptr<LayoutDefinitionsPack> layoutDefinitionsPack)
      : _layoutDefinitionsPack(std::move(layoutDefinitionsPack)) {}
  platform::async::Task<std::shared_ptr<LayoutDefinition>> GetAssetAsync(std::string key) override {
    return platform::async::Task<std::shared_ptr<LayoutDefinition>>::FromResult(
        std::make_shared<LayoutDefinition>(_layoutDefinitionsPack->GetAsset(key)));
  }

 private:
  std::shared_ptr<LayoutDefinitionsPack> _layoutDefinitionsPack;
};

class LayoutDefinitionsPackRepositoryLoader final
    : public PackRepositoryLoader<LayoutDefinitionsPack, LayoutDefinitionsPackRepository, LayoutDefinition> {};

}  // namespace game::services::dynamic_assets
