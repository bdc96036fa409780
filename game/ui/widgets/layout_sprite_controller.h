#pragma once
// An image that shows an item's picture placed as its layout set says: the
// picture and the stored layout of its atlas come together, and the layout
// goes on the image's frame.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/layout_definitions_pack.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"
#include "shared_model/structs/item_keys.h"

namespace game::ui {

struct RectTransformStructExtension {
  // Position, anchored position, rotation, size offset, scale, pivot and anchors, in that order.
  static void ApplyRectTransform(platform::engine::RectTransform& rect, const services::dynamic_assets::RectTransformStruct& snapshot);
};

class LayoutSpriteController final : public platform::engine::Component {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  // The item-sprite layout provider: (layout set, item) to the sprite and its layout.
  using ILayoutSpriteProvider =
      services::dynamic_assets::IAssetProvider<std::pair<std::shared_ptr<platform::engine::Sprite>, services::dynamic_assets::LayoutDefinition>,
                                               std::pair<std::string, ItemTypeItemId>>;

  LayoutSpriteController() = default;
  LayoutSpriteController(const LayoutSpriteController& other);

  std::string _layoutDefinitions;
  std::shared_ptr<platform::engine::RectTransform> _imageContainer;
  std::shared_ptr<platform::ui::Image> _image;

  const std::string& LayoutDefinitions() const { return _layoutDefinitions; }
  void Setup(std::shared_ptr<ILayoutSpriteProvider> itemSpriteLayoutDefinitionProvider) {
    _itemSpriteLayoutDefinitionProvider = std::move(itemSpriteLayoutDefinitionProvider);
  }
  // Fire and forget; a failed load leaves the image as it was (the failure
  // goes to the error log).
  void SetSpriteWithLayout(ItemTypeItemId item, std::optional<std::string> layoutDefinitionsOverride = std::nullopt);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<ILayoutSpriteProvider> _itemSpriteLayoutDefinitionProvider;
};

}  // namespace game::ui
