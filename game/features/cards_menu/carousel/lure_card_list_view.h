#pragma once
// The lure carousel of the lures tab: its cards may show the not-owned shade,
// and the list itself is a card layout handle that can fill its parent.
#include <memory>

#include "game/features/cards_menu/carousel/card_list_controller.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/cards/card_controller.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/default_card_layout.h"
#include "game/ui/cards/lure_card_view.h"

namespace game::features::cards_menu {

class LureCardListView final : public CardListController<ui::LureCardView, player_state::LureCardData>,
                               public ui::ICardController {
 public:
  // The pool the cards installer binds for lure cards.
  using LureCardPool = ui::BottomPivotCardPool<ui::LureCardView>;

  LureCardListView() = default;
  LureCardListView(const LureCardListView& other) : CardListController(other) {}

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;

  platform::async::Task<> BindCardAsync(ViewPtr cardView, DataPtr cardData) override;

  // The first call keeps the list's layout as its default.
  std::shared_ptr<platform::engine::RectTransform> RectTransform() override { return _defaultLayout.Capture(*this); }
  void FixRect() override;
  void ResetToDefault() override { _defaultLayout.Restore(); }

 private:
  void ConstructFromContainer(std::shared_ptr<ICardsFader> cardsFader, std::shared_ptr<LureCardPool> pool) {
    Construct(std::move(cardsFader), std::move(pool));
  }

  ui::DefaultCardLayout _defaultLayout;
};

}  // namespace game::features::cards_menu
