/*
 * Plays the lure picks once per frame by feeding pointer events to the screens' own handlers, so
 * the game reacts as to a finger. Each frame tries the Master table first, then the Simple wheel.
 * A swipe stores how many animator triggers each card had, and later frames compare against those
 * counts to find the card that came to rest.
 */
#include "apps/client/lure_wheel_watch.h"

#include <string>

#include "game/features/duels/screens/master_lure_selection_screen.h"
#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/ui/cards/base_card_view.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace client {

namespace fd = game::features::duels;

void LureWheelWatch::Update() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  if (!scene || !scene->HasRun() || !scene->Container()) return;
  auto& container = *scene->Container();
  PickOnTheMasterTable();
  const auto screen = container.TryResolve<fd::SimpleLureSelectionScreenController>();
  if (!screen || !screen->Swipes()) return;
  auto& swipes = *screen->Swipes();
  // The stop is looked for only while the swipe area is hidden; hiding also ends the press, so the
  // next showing starts with a fresh pointer down.
  if (!swipes.gameObject().activeInHierarchy()) {
    pressed_ = false;
    if (spinning_) WatchTheStop();
    return;
  }
  platform::ui::PointerEventData data;
  if (!pressed_) {
    pressed_ = true;
    swipes.OnPointerDown(data);
  }
  // A finger's drag the way the wheel asks (any way when it asks none).
  const auto way = swipes._swipeDirection;
  // The asked direction is scaled by 40: (0, 1) drags by (0, 40), and no direction drags by (-40,
  // 0).
  data.delta = (way.x == 0 && way.y == 0) ? platform::engine::Vector2{-1, 0} * 40 : way * 40;
  bool swiped = false;
  // The handler writes to a local by reference, so it must be disposed before this call returns.
  const auto heard = swipes.SwipeDetected.Add([&swiped](platform::engine::Vector2) { swiped = true; });
  swipes.OnDrag(data);
  heard->Dispose();
  // With no swipe detected, pressed_ stays set and the next frame drags again without a second
  // press.
  if (!swiped) return;
  player_.Line("duel: the player swipes the lure wheel");
  spinning_ = true;
  triggersAtSwipe_.clear();
  if (const auto cards = container.TryResolve<fd::LureSelectionCardsSelectController>())
    for (const auto& card : cards->_cards) triggersAtSwipe_.push_back(card->_animator->TriggerHistory().size());
}

void LureWheelWatch::PickOnTheMasterTable() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  const auto table = scene->Container()->TryResolve<fd::LureSelectionScreenController>();
  if (!table || !table->gameObject().activeInHierarchy()) {
    picked_ = false;
    return;
  }
  // One tap per showing: picked_ clears only once the table is gone or inactive. A card not ready
  // yet leaves it unset, so later frames retry.
  if (picked_ || table->_cards.empty()) return;
  const auto& card = table->_cards.front().Card;
  if (!card || !card->gameObject().activeInHierarchy() || card->SelectionLocked() || !card->Card()) return;
  picked_ = true;
  platform::ui::PointerEventData data;
  card->OnPointerClick(data);
  player_.Line("duel: the player picks lure " + std::to_string(card->Card()->ItemId));
}

void LureWheelWatch::WatchTheStop() {
  auto* scene = platform::engine::SceneContextComponent::Active();
  const auto cards = scene->Container()->TryResolve<fd::LureSelectionCardsSelectController>();
  if (!cards) return;
  for (size_t i = 0; i < cards->_cards.size() && i < triggersAtSwipe_.size(); ++i) {
    const auto& card = cards->_cards[i];
    const auto& triggers = card->_animator->TriggerHistory();
    // An older "Center" doesn't count: with 4 triggers at the swipe, the card needs a different
    // count now and "Center" as its last.
    if (triggers.size() == triggersAtSwipe_[i] || triggers.back() != "Center") continue;
    const auto& lure = card->_card ? card->_card->BaseCardData() : nullptr;
    player_.Line("duel: the lure wheel stopped on lure " + (lure ? std::to_string(lure->ItemId) : std::string("?")));
    spinning_ = false;
    return;
  }
}

}  // namespace client
