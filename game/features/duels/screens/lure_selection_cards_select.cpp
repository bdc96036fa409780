/*
 * Fills a wheel of lure cards, spins it, stops it at a chosen lure and then gives each visible
 * card its place relative to that lure. SetCards has to run first: it builds the id to index map
 * that StopAtLure and PresentSelected look up through IndexOf. The turning is left to the
 * scroller, which is told indices and not lure ids.
 */
#include "game/features/duels/screens/lure_selection_cards_select.h"

#include <string>

#include "game/features/duels/screens/masked_image.h"
#include "game/ui/cards/base_card_view.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"

namespace game::features::duels {

namespace engine = platform::engine;

CardsSelectElement::CardsSelectElement(const CardsSelectElement& other)
    : Component(other), _card(other._card), _animator(other._animator), _fishIcon(other._fishIcon) {}

// The copy constructor leaves the pointers on the source's children; each is moved here to its
// counterpart in the clone.
void CardsSelectElement::OnCloned(const engine::CloneMap& map) {
  map.Remap(_card);
  map.Remap(_animator);
  map.Remap(_fishIcon);
}

void CardsSelectElement::SetData(const player_state::LureCardPtr& card) {
  if (_card) _card->SetData(card);
  // Runs after SetData because the mask takes its bounds from the sprite the image holds at this
  // moment.
  if (_fishIcon) _fishIcon->ConfigureMask();
}

void CardsSelectElement::Show() {
  if (_animator) _animator->SetTrigger("Show");
}

void CardsSelectElement::Present(CardsSelectPosition position) {
  const char* trigger = nullptr;
  switch (position) {
    case CardsSelectPosition::Before: trigger = "Before"; break;
    case CardsSelectPosition::Center: trigger = "Center"; break;
    case CardsSelectPosition::After: trigger = "After"; break;
  }
  // No case matched. This is checked before the animator, so a bad value throws even on a card
  // that has none.
  if (!trigger)
    throw platform::ArgumentException(std::to_string(static_cast<int32_t>(position)) + " is not a card position", "position");
  if (_animator) _animator->SetTrigger(trigger);
}

LureSelectionCardsSelectController::LureSelectionCardsSelectController(const LureSelectionCardsSelectController& other)
    : BaseViewController(other), _cards(other._cards), _cardScroller(other._cardScroller) {}

void LureSelectionCardsSelectController::OnCloned(const engine::CloneMap& map) {
  BaseViewController::OnCloned(map);
  for (auto& card : _cards) map.Remap(card);
  // The member is an interface pointer, so the concrete scroller is needed for the lookup; without
  // a copy in the map the source's scroller stays.
  if (auto* scroller = dynamic_cast<CardScroller*>(_cardScroller.get()))
    if (auto copy = map.Find(scroller)) _cardScroller = std::move(copy);
}

void LureSelectionCardsSelectController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  if (_cardScroller) _cardScroller->StopSpin();
}

void LureSelectionCardsSelectController::SetCards(const std::vector<player_state::LureCardPtr>& cards) {
  _lureIdToIndex.clear();
  for (size_t i = 0; i < cards.size(); ++i) {
    // Lures past the last card get no map entry, so IndexOf later reports them and answers 0.
    if (i >= _cards.size()) {
      engine::EngineLog::LogError(platform::FormatText("There's not enough cards for models. Cards count {0}, models count {1}",
                                                       _cards.size(), cards.size()));
      break;
    }
    _cards[i]->SetData(cards[i]);
    _lureIdToIndex[cards[i]->ItemId] = static_cast<int32_t>(i);
  }
  _cardScroller->SetCardsCount(static_cast<int32_t>(cards.size()));
}

void LureSelectionCardsSelectController::ShowCards() {
  _cardScroller->ArrangeInStartingPositions();
  for (const auto& card : _cards)
    if (card->gameObject().activeInHierarchy()) card->Show();
}

void LureSelectionCardsSelectController::Spin(SpinDirection direction) {
  _cardScroller->Spin(static_cast<int16_t>(direction));
}

int32_t LureSelectionCardsSelectController::IndexOf(int16_t lureId) const {
  const auto found = _lureIdToIndex.find(lureId);
  if (found != _lureIdToIndex.end()) return found->second;
  engine::EngineLog::LogError(platform::FormatText("The lure {0} has no card on the wheel", lureId));
  return 0;
}

engine::Routine LureSelectionCardsSelectController::StopAtLure(int16_t lureId) {
  co_yield _cardScroller->StopAtIndex(IndexOf(lureId));
}

CardsSelectPosition LureSelectionCardsSelectController::GetPosition(int32_t index, int32_t centerIndex, int32_t count) {
  if (index == centerIndex) return CardsSelectPosition::Center;
  // Offset from the centre, wrapped round the wheel; adding count keeps it from going negative.
  // With 5 cards and centre 1, index 2 gives 1 and is Before, while index 0 gives 4, above 5 / 2 =
  // 2, and is After. With 4 cards the opposite one has offset 2, not above 2, and is Before.
  const int32_t r = (count + index - centerIndex) % count;
  return r > count / 2 ? CardsSelectPosition::After : CardsSelectPosition::Before;
}

void LureSelectionCardsSelectController::PresentSelected(int16_t lureId) {
  // This is an index into _cards, while the loop below counts active cards only; both name the
  // same card as long as no inactive card comes before it.
  const int32_t selected = IndexOf(lureId);
  std::vector<std::shared_ptr<CardsSelectElement>> active;
  for (const auto& card : _cards)
    if (card->gameObject().activeInHierarchy()) active.push_back(card);
  const auto count = static_cast<int32_t>(active.size());
  for (int32_t i = 0; i < count; ++i) active[static_cast<size_t>(i)]->Present(GetPosition(i, selected, count));
}

}  // namespace game::features::duels
