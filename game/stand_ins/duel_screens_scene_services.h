#pragma once
// Stand-ins for the location scene's part of the duel screens subsystem,
// which replaces them with the in-duel lure switcher. They only exist to be bound, unless a lesson reads them.
#include <cstdint>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::stand_ins {

// The Master duel's switcher between the duel's two lure cards.
class InGameLureSelectionController final : public platform::engine::Component {
 public:
  // The card area and the two card views, scene-set.
  std::shared_ptr<platform::engine::RectTransform> cardsContent;
  std::shared_ptr<platform::engine::RectTransform> firstCard;
  std::shared_ptr<platform::engine::RectTransform> secondCard;
  // 0 while the first card is selected, 1 for the second.
  int32_t SelectedCardIndex = 0;
  // With the first card selected, shakes the second one (counted here).
  void SecondCardShaking() {
    if (SelectedCardIndex == 0) ++SecondCardShakes;
  }
  int32_t SecondCardShakes = 0;
};

}  // namespace game::stand_ins
