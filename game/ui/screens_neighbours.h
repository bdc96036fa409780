#pragma once
// What the menu pages use of subsystems built later, as small interfaces
// and models: the scene's visibility (declared with its proxy), the shop's
// requested category, the area selector's model.
#include "game/ui/scene_mono_controller.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::ui {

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
