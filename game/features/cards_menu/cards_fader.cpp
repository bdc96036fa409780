/*
 * Sets each carousel card's opacity from the designer's fade curve.
 */
#include "game/features/cards_menu/cards_fader.h"

#include <cmath>

#include "game/ui/cards/base_card_view.h"

namespace game::features::cards_menu {

void CardsFader::Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>& cardsRightToLeft, float activeIndex) {
  // With activeIndex 1.5, cards 1 and 2 are both 0.5 away and get equal opacity; null entries
  // still take up a position.
  for (size_t i = 0; i < cardsRightToLeft.size(); ++i)
    if (const auto& card = cardsRightToLeft[i])
      card->SetAlpha(_settings->FadeCurve.Evaluate(std::abs(static_cast<float>(i) - activeIndex)));
}

}  // namespace game::features::cards_menu
