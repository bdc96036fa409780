#pragma once
// The cards menu's card dots as the tests of its card lists read them: the
// menu open with one list, and which dots the player sees on which card.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/fishing/hub/card_menu_red_dot_strategies.h"
#include "game/ui/cards/card_list_faces.h"
#include "game/ui/testing/red_dot_doubles.h"

namespace game::features::cards_menu::dots_testing {

class OpenCardsMenu final : public ui::ICardsMenuPopups {
 public:
  static std::shared_ptr<OpenCardsMenu> Lures(std::shared_ptr<ui::ICardListViews> list) {
    auto menu = std::make_shared<OpenCardsMenu>();
    menu->lures = std::move(list);
    return menu;
  }
  static std::shared_ptr<OpenCardsMenu> Rods(std::shared_ptr<ui::ICardListViews> list) {
    auto menu = std::make_shared<OpenCardsMenu>();
    menu->rods = std::move(list);
    return menu;
  }
  std::shared_ptr<ui::ICardListViews> LuresMenuCardList() const override { return lures; }
  std::shared_ptr<ui::ICardListViews> RodsMenuCardList() const override { return rods; }
  std::shared_ptr<ui::ICardListViews> lures;
  std::shared_ptr<ui::ICardListViews> rods;
};

using ShownDots = std::vector<std::pair<int16_t, platform::engine::RectTransform*>>;

// The visible dots by item id, with the rectangle each sits on; the dots come
// from a KeepingRedDotService.
inline ShownDots Shown(const fishing::CardsRedDotCardMenuStateStrategy& strategy) {
  ShownDots shown;
  for (const auto& [id, dot] : strategy.Dots())
    if (ui::testing::Visible(*dot)) shown.emplace_back(id, ui::testing::Fake(dot).parent);
  return shown;
}

}  // namespace game::features::cards_menu::dots_testing
