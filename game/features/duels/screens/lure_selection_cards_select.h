#pragma once
// The Simple wheel's cards: each lure on a card of its own, the wheel that
// turns them, and the presentation of the won card between its neighbours.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/features/duels/screens/card_scroller.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class Animator;
}
namespace game::ui {
class BaseCardView;
}

namespace game::features::duels {

class MaskedImage;

enum class CardsSelectPosition : int32_t { Before = 0, Center = 1, After = 2 };

class CardsSelectElement final : public platform::engine::Component {
 public:
  CardsSelectElement() = default;
  CardsSelectElement(const CardsSelectElement& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void SetData(const player_state::LureCardPtr& card);
  void Show();
  // Any value but the three positions is an invalid argument.
  void Present(CardsSelectPosition position);

  std::shared_ptr<ui::BaseCardView> _card;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<MaskedImage> _fishIcon;
};

class LureSelectionCardsSelectController final : public ui::BaseViewController,
                                                 public ILureSelectionCardsSelectController {
 public:
  LureSelectionCardsSelectController() = default;
  LureSelectionCardsSelectController(const LureSelectionCardsSelectController& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void Show() override { BaseViewController::Show(); }
  void Deactivate() override { BaseViewController::Deactivate(); }
  void Hide(bool skipAnimation) override;
  void SetCards(const std::vector<player_state::LureCardPtr>& cards) override;
  void ShowCards() override;
  void Spin(SpinDirection direction) override;
  platform::engine::Routine StopAtLure(int16_t lureId) override;
  void PresentSelected(int16_t lureId) override;

  static CardsSelectPosition GetPosition(int32_t index, int32_t centerIndex, int32_t count);

  std::vector<std::shared_ptr<CardsSelectElement>> _cards;
  std::shared_ptr<ICardScroller> _cardScroller;

 private:
  // The card of the lure; an unknown lure writes an error and takes the first.
  int32_t IndexOf(int16_t lureId) const;

  std::map<int16_t, int32_t> _lureIdToIndex;
};

}  // namespace game::features::duels
