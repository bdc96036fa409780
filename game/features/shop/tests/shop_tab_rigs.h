#pragma once
// Tab pages made the way the shop's screen makes them: a template with an
// items list and a tile template that carries a timer view, copied and
// injected by a container that holds what the tiles and timers need.
#include <memory>
#include <vector>

#include "game/features/chests/views/layout_parts.h"
#include "game/features/shop/views/offer_tracking_timer.h"
#include "game/features/shop/views/shop_details_window.h"
#include "game/features/shop/views/shop_item_view.h"
#include "game/features/shop/views/shop_tab_content.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::player_state {
class UserInventory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::shop::testing {

// Binds the inventory, the localisation and the routine host, and the tile and window factories.
std::shared_ptr<platform::di::DiContainer> TabContainer(
    std::shared_ptr<player_state::UserInventory> inventory,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> host);

// An inactive template of a TContent page and the tile template it names,
// which lies outside it as the templates of the screen's settings do.
struct TabTemplates {
  std::shared_ptr<platform::engine::GameObject> page;
  std::shared_ptr<platform::engine::GameObject> tile;
  void Destroy() const {
    for (const auto& object : {page, tile})
      if (object && !object->IsDestroyed()) platform::engine::Object::Destroy(object.get());
  }
};

template <class TContent>
TabTemplates TabTemplate(std::shared_ptr<TContent>* content = nullptr) {
  using chests::layout::PartOn;
  using chests::layout::UiObject;
  TabTemplates made;
  made.page = UiObject("Tab", nullptr, false);
  auto page = made.page->template AddComponent<TContent>();
  page->_itemsParent = UiObject("Items", &made.page->transform())->template GetComponent<platform::engine::RectTransform>();
  made.tile = UiObject("Tile", nullptr, false);
  auto view = made.tile->AddComponent<ShopItemView>();
  view->_selectButton = PartOn<platform::ui::Button>("Select", &made.tile->transform());
  view->_buyButton = PartOn<platform::ui::Button>("Buy", &made.tile->transform());
  auto timer = PartOn<OfferTrackingTimer>("Timer", &made.tile->transform(), false);
  timer->_timerText = PartOn<platform::ui::Text>("Text", &timer->transform());
  page->_itemViewTemplate = made.tile;
  if (content) *content = page;
  return made;
}

template <class TContent>
std::shared_ptr<TContent> MakeTab(platform::di::DiContainer& container, const platform::engine::GameObject& tabTemplate,
                                  std::vector<std::shared_ptr<player_state::ShopItemModel>> items) {
  return platform::engine::InstantiatePrefabForComponent<TContent>(container, tabTemplate, nullptr, std::move(items));
}

inline std::shared_ptr<OfferTrackingTimer> TimerOf(const ShopItemView& view) {
  return view.gameObject().GetComponentInChildren<OfferTrackingTimer>(true);
}

}  // namespace game::features::shop::testing
