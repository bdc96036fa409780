#pragma once
// What the red dots of the cards menu read of its card lists: which record
// each card view shows, and when that changes; and the card lists of the
// open lures and rods menus. The card carousel implements the list, the
// menus the popups.
#include <memory>
#include <utility>
#include <vector>

#include "game/player_state/cards/base_card_data.h"
#include "platform/system/event.h"

namespace game::ui {

class BaseCardView;

// The records and the views that show them, in the row's order.
using CardViewBinding =
    std::vector<std::pair<std::shared_ptr<const player_state::BaseCardData>, std::shared_ptr<BaseCardView>>>;

class ICardListViews {
 public:
  virtual ~ICardListViews() = default;
  // Raised with the new binding each time the list binds its records to
  // its views anew.
  platform::Event<const CardViewBinding&> OnCardListViewsUpdated;
  virtual CardViewBinding Binding() const = 0;

 protected:
  ICardListViews() = default;
  // A copied list starts without listeners.
  ICardListViews(const ICardListViews&) {}
  ICardListViews& operator=(const ICardListViews&) { return *this; }
};

class ICardsMenuPopups {
 public:
  virtual ~ICardsMenuPopups() = default;
  // Null while that menu is not open.
  virtual std::shared_ptr<ICardListViews> LuresMenuCardList() const = 0;
  virtual std::shared_ptr<ICardListViews> RodsMenuCardList() const = 0;
};

}  // namespace game::ui
