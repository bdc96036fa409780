#pragma once
// What the menu pages use of subsystems built later, as small interfaces
// and models: the scene's visibility, the shop's requested category, the
// area selector's model.
#include "shared_model/enums/shop_item_type.h"

namespace game::ui {

// Shows or hides the location, the rod preload root and the fishing HUD
// together.
class ISceneMonoController {
 public:
  virtual ~ISceneMonoController() = default;
  virtual void SetGameSceneVisibility(bool visible) = 0;
};

// The shop category; None means no request.
struct ShopCategory {
  ::Common::Base::Types::Enums::ShopItemType Type = ::Common::Base::Types::Enums::ShopItemType::None;
  bool operator==(const ShopCategory&) const = default;
};

// The category the shop opens on; the fishing screen's hub opens the shop
// when one is set.
class IShopModel {
 public:
  virtual ~IShopModel() = default;
  virtual ShopCategory InitialCategory() const = 0;
  virtual void SetInitialCategory(ShopCategory category) = 0;
};

// The area selector popup's model.
struct AreaSelectorParams {
  bool ShowLures = false;
  bool operator==(const AreaSelectorParams&) const = default;
};

}  // namespace game::ui
