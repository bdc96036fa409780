#pragma once
// One shop tab's page: a tile per item, made from the section's item template,
// and the tab's one details window, made from its window template. It relays
// the window's buy and plus presses.
#include <memory>
#include <vector>

#include "game/features/shop/views/shop_details_window.h"
#include "game/features/shop/views/shop_item_view.h"
#include "game/ui/widgets/tabs.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::features::shop {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using ShopTabContentBase =
    ui::TabContent<ShopItemType, std::shared_ptr<player_state::ShopItemModel>, ShopItemView, ShopDetailsWindow>;

class ShopTabContent : public ShopTabContentBase {
 public:
  using ModelPtr = std::shared_ptr<player_state::ShopItemModel>;
  using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;

  // Set in the layout.
  std::shared_ptr<platform::engine::GameObject> _itemViewTemplate;
  std::shared_ptr<platform::engine::GameObject> _detailsWindowTemplate;

  platform::Event<ModelPtr> BuyButtonClicked;
  platform::Event<CurrencyItemType> PlusButtonClicked;

  ShopTabContent() = default;
  // A copy (Instantiate) keeps the layout's parts and templates, and no items or listeners.
  ShopTabContent(const ShopTabContent& other);

  // The tab's items come as the instantiation's extra argument.
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::vector<ModelPtr> items, std::shared_ptr<ShopItemView::PlaceholderFactory> itemViewFactory,
                 std::shared_ptr<ShopDetailsWindow::PlaceholderFactory> detailsWindowFactory);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
  void OnDestroy() override;
  std::shared_ptr<ShopItemView> CreateView(const ModelPtr& item) override;
  std::shared_ptr<ShopDetailsWindow> CreateDetailsWindow() override;

 private:
  std::shared_ptr<ShopItemView::PlaceholderFactory> _itemViewFactory;
  std::shared_ptr<ShopDetailsWindow::PlaceholderFactory> _detailsWindowFactory;
  std::vector<platform::DisposablePtr> _windowSubscriptions;
};

}  // namespace game::features::shop
