#pragma once
// Stand-ins for what the red dots of the hub and the cards menu read of
// subsystems built later (the subsystem in each comment): the buttons they
// sit on, the counts and flags that decide them, the card lists of the cards
// menu, and the screen dimming of the tutorial toolkit. Each holds what a
// test sets and raises its events when told; each goes when its subsystem
// lands.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::stand_ins {

// Fish collections: the main screen's collections button.
class ICollectionsButtonView {
 public:
  virtual ~ICollectionsButtonView() = default;
  platform::engine::RectTransform* Rect = nullptr;
  bool RedDotActive = false;
};

// Quest events: the main screen's quest-events button.
class IQuestEventsButtonView {
 public:
  virtual ~IQuestEventsButtonView() = default;
  platform::engine::RectTransform* Rect = nullptr;
  bool ButtonActive = false;
  bool RedDotActive = false;
  // Raised by a press of the button.
  platform::Event<> Clicked;
};

// UI toolkit: the tutorial's dimming around one target.
enum class ArrowPosition : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };
class TutorialScreenDimmingMechanics {
 public:
  virtual ~TutorialScreenDimmingMechanics() = default;
  virtual void Start(platform::engine::RectTransform* /*target*/, ArrowPosition /*arrowPosition*/,
                     bool /*showArrowImmediately*/, bool /*showPoint*/, bool /*applyRotation*/) {}
  virtual void Stop(bool /*skipAnimation*/) {}
};

// Cards menu: one card of a list and its view.
enum class CardKind : int32_t { Lure = 0, Rod = 1, Other = 2 };
struct CardData {
  int16_t ItemId = 0;
  CardKind Kind = CardKind::Other;
};
struct BaseCardView {
  platform::engine::RectTransform RectTransform;
  // Where the card's red dot sits; the card's own rectangle when null.
  platform::engine::RectTransform* RedDotTarget = nullptr;
};
using CardViewBinding = std::vector<std::pair<std::shared_ptr<const CardData>, std::shared_ptr<BaseCardView>>>;
// A card list of the lures or rods menu: raised with its new binding.
class CardListView {
 public:
  virtual ~CardListView() = default;
  platform::Event<const CardViewBinding&> OnCardListViewsUpdated;
  CardViewBinding Binding;
};
// The open lures and rods menus' card lists, as the popup service finds
// them (null while the menu is not open).
class ICardsMenuPopups {
 public:
  virtual ~ICardsMenuPopups() = default;
  virtual std::shared_ptr<CardListView> LuresMenuCardList() const { return nullptr; }
  virtual std::shared_ptr<CardListView> RodsMenuCardList() const { return nullptr; }
};

}  // namespace game::stand_ins
