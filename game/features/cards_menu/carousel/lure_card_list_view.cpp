/*
 * Lets the base list bind a card, then allows the upgrade indicator on that card, and can stretch
 * the list over its parent.
 */
#include "game/features/cards_menu/carousel/lure_card_list_view.h"

#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

void LureCardListView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  platform::engine::InjectMethod(*this, &LureCardListView::ConstructFromContainer, container, arguments);
}

platform::async::Task<> LureCardListView::BindCardAsync(ViewPtr cardView, DataPtr cardData) {
  // cardView is moved into the base call, so this copy is what reaches the card after the await.
  auto view = cardView;
  co_await CardListController::BindCardAsync(std::move(cardView), std::move(cardData));
  view->AllowUpgradeIndicator();
}

void LureCardListView::FixRect() {
  if (auto rect = RectTransform()) ui::FillParent(*rect);
}

}  // namespace game::features::cards_menu
