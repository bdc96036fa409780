#include "game/features/shop/views/shop_tab_content.h"

#include "game/player_state/shop_items.h"
#include "platform/engine/container_contexts.h"

namespace game::features::shop {

ShopTabContent::ShopTabContent(const ShopTabContent& other)
    : ShopTabContentBase(other),
      _itemViewTemplate(other._itemViewTemplate),
      _detailsWindowTemplate(other._detailsWindowTemplate) {}

void ShopTabContent::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Arg<std::vector<ModelPtr>>, ShopItemView::PlaceholderFactory,
                                  ShopDetailsWindow::PlaceholderFactory>;
  platform::engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &ShopTabContent::Construct, container,
                                     arguments);
}

void ShopTabContent::Construct(std::vector<ModelPtr> items,
                               std::shared_ptr<ShopItemView::PlaceholderFactory> itemViewFactory,
                               std::shared_ptr<ShopDetailsWindow::PlaceholderFactory> detailsWindowFactory) {
  ShopTabContentBase::Construct(std::move(items));
  _itemViewFactory = std::move(itemViewFactory);
  _detailsWindowFactory = std::move(detailsWindowFactory);
}

void ShopTabContent::OnCloned(const platform::engine::CloneMap& map) {
  ShopTabContentBase::OnCloned(map);
  map.Remap(_itemViewTemplate);
  map.Remap(_detailsWindowTemplate);
}

std::shared_ptr<ShopItemView> ShopTabContent::CreateView(const ModelPtr& item) {
  auto view = _itemViewFactory->Create(_itemViewTemplate, item);
  view->gameObject().SetActive(true);
  return view;
}

std::shared_ptr<ShopDetailsWindow> ShopTabContent::CreateDetailsWindow() {
  if (!_detailsWindowTemplate || !_detailsWindowFactory) return nullptr;
  auto window = _detailsWindowFactory->Create(_detailsWindowTemplate);
  _windowSubscriptions.push_back(window->BuyButtonClicked.Add([this](ModelPtr item) { BuyButtonClicked(item); }));
  _windowSubscriptions.push_back(
      window->PlusButtonClicked.Add([this](CurrencyItemType currency) { PlusButtonClicked(currency); }));
  return window;
}

void ShopTabContent::OnDestroy() {
  if (_detailsWindow) {
    for (const auto& subscription : std::exchange(_windowSubscriptions, {})) subscription->Dispose();
    if (_detailsWindow->HasOwner() && !_detailsWindow->gameObject().IsDestroyed())
      platform::engine::Object::Destroy(&_detailsWindow->gameObject());
  }
  ShopTabContentBase::OnDestroy();
}

}  // namespace game::features::shop
