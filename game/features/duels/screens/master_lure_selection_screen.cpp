/*
 * Runs the screen where the player picks a lure, then stages the two chosen cards. Construct
 * subscribes to each card; a click raises the card's Selected event, which OnCardSelected passes
 * on as CardSelected, and SelectCardInUI shows the choice. Show restores the starting layout, so
 * it belongs before SetUpCards, which fills the map that selection looks cards up in.
 * PresentSelectedCards then works from the two indices stored by SelectCardInUI and
 * SelectOpponentCard.
 */
#include "game/features/duels/screens/master_lure_selection_screen.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/features/duels/screens/participants_info.h"
#include "game/features/duels/states/lure_selection_state_settings.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/cards/base_card_view.h"
#include "game/ui/toolkit/hints.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace engine = platform::engine;
using engine::Routine;
using engine::Vector3;

namespace {

// Lets callers toggle optional parts without checking them for null first.
void SetActive(const std::shared_ptr<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Toggles the whole object the component sits on, so its children go with it, not just the
// component.
template <class T>
void SetActive(const std::shared_ptr<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

// `root` from where it is to the target's world position and (s, s, 1) scale,
// along `curve` over `duration` unscaled seconds.
Routine MoveTo(std::shared_ptr<engine::RectTransform> root, CardTarget target, engine::AnimationCurve curve, float duration) {
  // Ends at once when there is nothing to move, so a caller can start and wait on it even if no
  // card was picked. The arguments are taken by value because the routine outlives the call.
  if (!root || !target.Position) co_return;
  // Start and end are read once. Each frame interpolates from the same start, so no error builds
  // up, and a target that moves later is not followed.
  const Vector3 startPosition = root->position();
  const Vector3 startScale = root->localScale();
  const Vector3 endPosition = target.Position->position();
  const Vector3 endScale{target.Scale, target.Scale, 1};
  // The first pass runs at zero elapsed time, before any wait. With a duration of 0.5 and frames
  // of 0.2, p goes 0, 0.4, 0.8 and then 1, as 0.6 / 0.5 is cut to 1. Unscaled time keeps the cards
  // moving even when game time is slowed or paused.
  for (float elapsed = 0;; elapsed += engine::Time::unscaledDeltaTime()) {
    // A duration of zero or less gives 1 right away, so the card jumps to its target and nothing
    // is divided by zero.
    const float p = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    // The clamp cuts off any overshoot in the curve. The end point depends on the curve's value at
    // 1: a curve ending at 0.9 leaves the card nine tenths of the way.
    const float a = std::clamp(curve.Evaluate(p), 0.0f, 1.0f);
    root->SetPosition(startPosition + (endPosition - startPosition) * a);
    // Going from scale 1 to 1.5 with a at 0.4 gives 1.2.
    root->SetLocalScale(startScale + (endScale - startScale) * a);
    // Checked after the write, so the final position and scale are applied before the routine
    // ends.
    if (p >= 1) co_return;
    co_yield engine::WaitForNextFrame{};
  }
}

// Paced like MoveTo, but the clamped curve value is itself the alpha, so whatever alpha the group
// had before plays no part.
Routine FadeIn(std::shared_ptr<platform::ui::CanvasGroup> group, engine::AnimationCurve curve, float duration) {
  if (!group) co_return;
  for (float elapsed = 0;; elapsed += engine::Time::unscaledDeltaTime()) {
    const float p = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
    group->SetAlpha(std::clamp(curve.Evaluate(p), 0.0f, 1.0f));
    if (p >= 1) co_return;
    co_yield engine::WaitForNextFrame{};
  }
}

}  // namespace

// ---- the player's cards ----

SelectableCardController::SelectableCardController(const SelectableCardController& other)
    : ClickableCardController(other),
      _selectedCardScale(other._selectedCardScale),
      _defaultCardScale(other._defaultCardScale),
      _selectionMarkerParent(other._selectionMarkerParent),
      _controller(other._controller) {}

// The copy constructor takes the template's pointers, and this swaps them for the clone's own
// parts. The card data is not copied, so a clone needs its own SetData.
void SelectableCardController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_selectionMarkerParent);
  map.Remap(_controller);
}

void SelectableCardController::SetData(const player_state::LureCardPtr& card) {
  // Stored here even without a view, because the Selected event sends this card.
  _card = card;
  if (_controller) _controller->SetData(card);
}

void SelectableCardController::AllowClickable() {
  if (_controller) _controller->AllowClickable();
}

void SelectableCardController::Select() {
  // Scales the card itself, not the slot root that MoveTo scales, so the two multiply: a card
  // selected at 1.2 in a root moved to 1.5 shows at 1.8.
  transform().SetLocalScale({_selectedCardScale, _selectedCardScale, _selectedCardScale});
}

void SelectableCardController::Deselect() {
  // Sets an absolute scale instead of undoing a factor, so deselecting a card twice does no harm.
  transform().SetLocalScale({_defaultCardScale, _defaultCardScale, _defaultCardScale});
}

void SelectableCardController::AssignSelectionMarker(const std::shared_ptr<engine::GameObject>& marker) {
  if (!marker) return;
  auto& markerTransform = marker->transform();
  // Falls back to the card's own transform when the layout gave no marker parent.
  markerTransform.SetParent(_selectionMarkerParent ? _selectionMarkerParent.get() : &transform(), false);
  markerTransform.SetAsFirstSibling();
  // Has to follow the reparenting, since a local position is relative to the current parent. Zero
  // puts the marker on the new parent's origin.
  markerTransform.SetLocalPosition({});
  // Show hides the marker, so it is switched on again once it is in place.
  marker->SetActive(true);
}

// Does what a click leads to, but from code: it scales the card as well and does not look at
// _selectionLocked.
void SelectableCardController::SelectWithEvent() {
  Select();
  Selected(_card);
}

void SelectableCardController::OnPointerClick(platform::ui::PointerEventData& data) {
  // Checked before the base handler, so a locked card gives neither the base click response nor
  // the event.
  if (_selectionLocked) return;
  ClickableCardController::OnPointerClick(data);
  // A click only reports the card. The scale and the marker change when SelectCardInUI is called.
  Selected(_card);
}

// ---- the opponent's cards and the small parts ----

LureSelectionOpponentCard::LureSelectionOpponentCard(const LureSelectionOpponentCard& other)
    : Component(other),
      _selectionRoot(other._selectionRoot),
      _selectionTint(other._selectionTint),
      _selectedColor(other._selectedColor),
      _deselectedColor(other._deselectedColor) {}

void LureSelectionOpponentCard::OnCloned(const engine::CloneMap& map) {
  map.Remap(_selectionRoot);
  map.Remap(_selectionTint);
}

// Either part may be missing, and the other still shows the state.
void LureSelectionOpponentCard::ToggleSelection(bool on) {
  SetActive(_selectionRoot, on);
  if (_selectionTint) _selectionTint->SetColor(on ? _selectedColor : _deselectedColor);
}

TextWithIcon::TextWithIcon(const TextWithIcon& other)
    : Component(other),
      _text(other._text),
      _spriteId(other._spriteId),
      _iconSizePercentage(other._iconSizePercentage),
      _iconBeforeText(other._iconBeforeText) {}

void TextWithIcon::OnCloned(const engine::CloneMap& map) { map.Remap(_text); }

void TextWithIcon::SetText(const std::string& text) {
  if (!_text) return;
  // Both formats get the same three arguments in the same order: text, sprite id, icon size. The
  // sprite id is widened first because uint8_t is a character type and could be printed as a
  // letter.
  _text->SetText(platform::FormatText(_iconBeforeText ? TextFormatWithIconOnTheLeft : TextFormatWithIconOnTheRight, text,
                                      static_cast<int32_t>(_spriteId), _iconSizePercentage));
}

CardMiscDataController::CardMiscDataController(const CardMiscDataController& other)
    : Component(other), _content(other._content), _pointsText(other._pointsText), _starsText(other._starsText) {}

void CardMiscDataController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_content);
  map.Remap(_pointsText);
  map.Remap(_starsText);
}

// The card must not be null, as it is read without a check.
void CardMiscDataController::SetData(const player_state::LureCardPtr& card) {
  const auto& best = card->HighScoresInfo;
  // Either value at zero hides the whole block, so 120 points with no stars shows nothing.
  if (best.BiggestFishPoints == 0 || best.BiggestFishStars == 0) {
    SetActive(_content, false);
    return;
  }
  // Switched back on explicitly, because the same slot may have been hidden for an earlier card.
  SetActive(_content, true);
  if (_pointsText) _pointsText->SetText(platform::FormatText(PointsFormat, best.BiggestFishPoints));
  if (_starsText) _starsText->SetText(platform::FormatText(StarsFormat, static_cast<int32_t>(best.BiggestFishStars)));
}

void LureSelectionTimerProgressBar::OnCloned(const engine::CloneMap& map) { map.Remap(_fill); }

void LureSelectionTimerProgressBar::Apply() {
  // The casts come before the division to keep the fraction: 3 of 4 fills 0.75 of the bar, where
  // whole numbers would give 0. A maximum of zero or less shows an empty bar.
  if (_fill) _fill->SetFillAmount(_max > 0 ? static_cast<float>(_progress) / static_cast<float>(_max) : 0.0f);
}

// ---- the screen ----

LureSelectionScreenController::LureSelectionScreenController(const LureSelectionScreenController& other)
    : BaseViewController(other),
      _animator(other._animator),
      _participantsInfo(other._participantsInfo),
      _locationRoot(other._locationRoot),
      _locationText(other._locationText),
      _countdownRoot(other._countdownRoot),
      _countdownFinishedMessage(other._countdownFinishedMessage),
      _countdownController(other._countdownController),
      _timerProgressBar(other._timerProgressBar),
      _lureSelectionText(other._lureSelectionText),
      _rivalText(other._rivalText),
      _cards(other._cards),
      _opponentCards(other._opponentCards),
      _selectionMarker(other._selectionMarker),
      _selectedOpponentCard(other._selectedOpponentCard),
      _playerCardCenterPosition(other._playerCardCenterPosition),
      _playerCardPresentationPosition(other._playerCardPresentationPosition),
      _opponentCardCenterPosition(other._opponentCardCenterPosition),
      _opponentCardPresentationPosition(other._opponentCardPresentationPosition),
      _playerCardsLayoutGroup(other._playerCardsLayoutGroup),
      _opponentCardsLayoutGroup(other._opponentCardsLayoutGroup),
      _cardsRoot(other._cardsRoot),
      _itemMovementToCenterCurve(other._itemMovementToCenterCurve),
      _animationMovementToCenterDuration(other._animationMovementToCenterDuration),
      _itemMovementToPositionCurve(other._itemMovementToPositionCurve),
      _animationMovementToPositionDuration(other._animationMovementToPositionDuration),
      _opponentCardFadeInCurve(other._opponentCardFadeInCurve),
      _opponentCardFadeInDuration(other._opponentCardFadeInDuration) {}

// The subscriptions hold a raw pointer to this screen, so a card that outlives it would otherwise
// call into a destroyed object.
LureSelectionScreenController::~LureSelectionScreenController() { Unsubscribe(); }

// Every object pointer taken by the copy constructor needs a line here, or the clone would drive
// the template's parts. Services and subscriptions are not copied; a clone gets its own when it is
// injected.
void LureSelectionScreenController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_participantsInfo);
  map.Remap(_locationRoot);
  map.Remap(_locationText);
  map.Remap(_countdownRoot);
  map.Remap(_countdownFinishedMessage);
  map.Remap(_countdownController);
  map.Remap(_timerProgressBar);
  map.Remap(_lureSelectionText);
  map.Remap(_rivalText);
  // The copied list has its own slots, but the pointers inside still lead to the template. The
  // loop takes each slot by reference so that the change reaches the stored one.
  for (auto& slot : _cards) {
    map.Remap(slot.Root);
    map.Remap(slot.Card);
    map.Remap(slot.MiscData);
    map.Remap(slot.HintRoot);
  }
  for (auto& slot : _opponentCards) {
    map.Remap(slot.Root);
    map.Remap(slot.Card);
  }
  map.Remap(_selectionMarker);
  map.Remap(_selectedOpponentCard.Root);
  map.Remap(_selectedOpponentCard.Card);
  map.Remap(_selectedOpponentCard.CanvasGroup);
  // Goes through addresses, so that the members themselves are remapped and not copies of them.
  for (auto* target : {&_playerCardCenterPosition, &_playerCardPresentationPosition, &_opponentCardCenterPosition,
                       &_opponentCardPresentationPosition})
    map.Remap(target->Position);
  map.Remap(_playerCardsLayoutGroup);
  map.Remap(_opponentCardsLayoutGroup);
  map.Remap(_cardsRoot);
}

void LureSelectionScreenController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // The null pointer is passed only for its type, which lists the dependencies to resolve.
  engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &LureSelectionScreenController::Construct, container,
                           arguments);
}

void LureSelectionScreenController::Construct(std::shared_ptr<LureSelectionStateSettings> settings,
                                              std::shared_ptr<Localisation> localisation,
                                              std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                                              std::shared_ptr<ui::IHintService> hintService) {
  // Settings, vibration and hints may be null, as each is checked where it is used. The
  // localisation must be present whenever one of the two texts below exists.
  _settings = std::move(settings);
  _localisationDataProvider = std::move(localisation);
  _vibrationSystem = std::move(vibrationSystem);
  _hintService = std::move(hintService);
  Subscribe();
  if (_lureSelectionText) _lureSelectionText->SetText(_localisationDataProvider->GetLocalisedKey(LureSelectionTextKey));
  if (_rivalText) _rivalText->SetText(_localisationDataProvider->GetLocalisedKey(RivalTextKey));
}

void LureSelectionScreenController::Subscribe() {
  // Drops the old subscriptions first, so a second Construct does not make each click arrive
  // twice. This empties the card map as well, so SetUpCards has to come after it.
  Unsubscribe();
  for (const auto& slot : _cards)
    if (slot.Card)
      _subscriptions.push_back(slot.Card->Selected.Add({this, &LureSelectionScreenController::OnCardSelected}));
}

void LureSelectionScreenController::Unsubscribe() {
  // Disposed before the list is cleared: the handlers must be detached from the cards, not merely
  // forgotten here.
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
  _cardModelControllers.clear();
}

void LureSelectionScreenController::OnCardSelected(player_state::LureCardPtr card) { CardSelected(std::move(card)); }

// Prepares the screen but does not start its animation; StartPresentation does that separately.
void LureSelectionScreenController::Show() {
  BaseViewController::Show();
  SetActive(_selectionMarker, false);
  SetActive(_lureSelectionText, true);
  SetActive(_rivalText, true);
  if (_participantsInfo) _participantsInfo->Show();
  ResetPresentation();
}

// Undoes what PresentSelectedCards changes. It switches every slot on, including those without a
// card, so it has to run before SetUpCards hides the spare ones.
void LureSelectionScreenController::ResetPresentation() {
  // With the layout groups enabled again, the rows place their cards themselves, which is why only
  // the scale is reset below and not the position.
  if (_playerCardsLayoutGroup) _playerCardsLayoutGroup->SetEnabled(true);
  if (_opponentCardsLayoutGroup) _opponentCardsLayoutGroup->SetEnabled(true);
  SetActive(_selectedOpponentCard.Root, false);
  // Zero alpha on top of the inactive object, so that when PresentSelectedCards activates it the
  // card is still invisible.
  if (_selectedOpponentCard.CanvasGroup) _selectedOpponentCard.CanvasGroup->SetAlpha(0);
  SetActive(_locationRoot, true);
  SetActive(_countdownRoot, true);
  for (const auto& slot : _cards) {
    SetActive(slot.Root, true);
    // MoveTo leaves the chosen root at its target's scale, which the layout group is not relied on
    // to undo.
    if (slot.Root) slot.Root->SetLocalScale({1, 1, 1});
  }
  for (const auto& slot : _opponentCards) {
    SetActive(slot.Root, true);
    if (slot.Root) slot.Root->SetLocalScale({1, 1, 1});
    if (slot.Card) slot.Card->ToggleSelection(false);
  }
}

void LureSelectionScreenController::StartPresentation() {
  if (_animator) _animator->SetTrigger("Show");
}

// Toggles the countdown alone. The progress bar and the finished message are its siblings under
// _countdownRoot and stay as they are.
void LureSelectionScreenController::ShowCountdown() { SetActive(_countdownController, true); }
void LureSelectionScreenController::HideCountdown() { SetActive(_countdownController, false); }
void LureSelectionScreenController::ShowCountdownFinishedMessage() { SetActive(_countdownFinishedMessage, true); }
void LureSelectionScreenController::HideCountdownFinishedMessage() { SetActive(_countdownFinishedMessage, false); }

void LureSelectionScreenController::SetLocationName(int32_t locationId) {
  if (_locationText && _localisationDataProvider)
    _locationText->SetText(_localisationDataProvider->GetLocalisedLocationName(locationId));
}

void LureSelectionScreenController::ToggleCards(bool on) { SetActive(_cardsRoot, on); }

void LureSelectionScreenController::SetUpCards(const std::vector<player_state::LureCardPtr>& cards) {
  // Cards from an earlier setup must not be found by a later selection.
  _cardModelControllers.clear();
  for (size_t i = 0; i < _cards.size(); ++i) {
    const auto& slot = _cards[i];
    // With four slots and three cards, slots 0 to 2 are filled and slot 3 is hidden. With five
    // cards, the fifth is not shown.
    if (i < cards.size()) {
      SetActive(slot.Card, true);
      slot.Card->AllowClickable();
      slot.Card->SetData(cards[i]);
      // Lets SelectCardInUI get from a card to its controller. If the same card is passed twice,
      // the later slot replaces the earlier one in the map.
      _cardModelControllers[cards[i]] = slot.Card;
    } else {
      // Hides the whole slot, including the best catch and the hint root. The branch above does
      // not switch the root back on; ResetPresentation does.
      SetActive(slot.Root, false);
    }
  }
}

// Matches by index, so it needs the same list in the same order as SetUpCards, or a best catch
// would appear under another card.
void LureSelectionScreenController::SetUpMiscData(const std::vector<player_state::LureCardPtr>& cards) {
  for (size_t i = 0; i < _cards.size(); ++i) {
    if (!_cards[i].MiscData) continue;
    if (i < cards.size())
      _cards[i].MiscData->SetData(cards[i]);
    else
      SetActive(_cards[i].MiscData, false);
  }
}

void LureSelectionScreenController::DeselectAllCards() {
  // Covers only cards in the map, so slots left empty by SetUpCards are not touched.
  for (const auto& [card, controller] : _cardModelControllers) controller->Deselect();
}

// Goes through the slots rather than the map, so the lock also holds for cards set up afterwards
// in any of them.
void LureSelectionScreenController::ToggleSelectionLock(bool locked) {
  for (const auto& slot : _cards)
    if (slot.Card) slot.Card->ToggleSelectionLock(locked);
}

void LureSelectionScreenController::InitHints() {
  if (!_hintService) return;
  // One hint object is shared by every card shown below; only the root it is attached to differs.
  auto hint = std::make_shared<ui::HintData>();
  hint->Text = _localisationDataProvider->GetLocalisedKey(ui::HintConstants::LureInfoChestLocalization);
  hint->Position = ui::TextPosition::Center;
  hint->AnchorPosition = ui::TextAnchorPosition::Down;
  hint->HintType = ui::HintType::Light;
  hint->FontSize = 25;
  hint->TextAlign = platform::ui::TextAlignment::Bottom;
  hint->SizeDelta = ui::HintConstants::LureInfoChestSize;
  hint->ArrowEnable = true;
  hint->ArrowPosition = ui::ArrowPosition::Up;
  for (const auto& slot : _cards) {
    // SetUpCards marks a spare slot by switching off its root but leaves the card it held before,
    // so the active check keeps a stale card from getting a hint. Run this after SetUpCards.
    if (!slot.Card || !slot.HintRoot || !slot.Root || !slot.Root->gameObject().activeSelf()) continue;
    const auto& card = slot.Card->Card();
    // Only cards at level 0 get the hint.
    if (card && card->IntLevel == 0) _hintService->ShowHint(slot.HintRoot, hint);
  }
}

void LureSelectionScreenController::HideAllHints() {
  if (_hintService) _hintService->HideAllHints(std::numeric_limits<int>::max());
}

void LureSelectionScreenController::SelectCardInUI(player_state::LureCardPtr card) {
  DeselectAllCards();
  const auto found = _cardModelControllers.find(card);
  // Reset before the lookup: for an unknown card no card is enlarged and the marker stays put, but
  // the stored index becomes 0, so slot 0 is the one presented.
  _selectedCardIndex = 0;
  if (found == _cardModelControllers.end()) return;
  found->second->Select();
  found->second->AssignSelectionMarker(_selectionMarker);
  // Turns the controller back into a slot index, which PresentSelectedCards and GetSelectedCards
  // use to find the root.
  for (size_t i = 0; i < _cards.size(); ++i)
    if (_cards[i].Card == found->second) _selectedCardIndex = static_cast<int32_t>(i);
}

// An index that matches no slot, such as -1, deselects all of them. It is stored unchanged, and
// the presentation then has no opponent slot to move.
void LureSelectionScreenController::SelectOpponentCard(int32_t index) {
  for (size_t i = 0; i < _opponentCards.size(); ++i)
    if (_opponentCards[i].Card) _opponentCards[i].Card->ToggleSelection(static_cast<int32_t>(i) == index);
  _selectedOpponentCardIndex = index;
}

// For the opponent this gives the revealed card, not the slot in the row, so the pair fits the
// screen once PresentSelectedCards has put one in place of the other. The player's part is null if
// the index is out of range.
std::pair<std::shared_ptr<engine::RectTransform>, std::shared_ptr<engine::RectTransform>>
LureSelectionScreenController::GetSelectedCards() const {
  std::shared_ptr<engine::RectTransform> player;
  if (_selectedCardIndex >= 0 && static_cast<size_t>(_selectedCardIndex) < _cards.size())
    player = _cards[static_cast<size_t>(_selectedCardIndex)].Root;
  return {player, _selectedOpponentCard.Root};
}

void LureSelectionScreenController::Haptic() {
  if (_vibrationSystem) _vibrationSystem->Haptic(services::app_services::HapticType::Medium);
}

// The opponent's card is taken by value because it is not used until after several waits, when the
// caller's own copy may be gone.
Routine LureSelectionScreenController::PresentSelectedCards(player_state::LureCardPtr opponentCard) {
  // Without settings the wait is zero seconds, and the sequence still runs in the same order.
  co_yield engine::WaitForSeconds{_settings ? _settings->OpponentLureFlipTime : 0.0f};
  // Must happen before any card is hidden or moved. An active layout group would close the gaps
  // left by hidden cards and pull the moving ones back into the row.
  if (_playerCardsLayoutGroup) _playerCardsLayoutGroup->SetEnabled(false);
  if (_opponentCardsLayoutGroup) _opponentCardsLayoutGroup->SetEnabled(false);
  SetActive(_lureSelectionText, false);
  SetActive(_rivalText, false);
  const auto pick = [](const auto& slots, int32_t index) -> std::shared_ptr<engine::RectTransform> {
    // Gives null for an index outside the list, which MoveTo and SetActive both accept.
    return index >= 0 && static_cast<size_t>(index) < slots.size() ? slots[static_cast<size_t>(index)].Root : nullptr;
  };
  // Hides whole slots, leaving only the chosen one on each side. If the index fits no slot, the
  // entire row goes.
  for (size_t i = 0; i < _cards.size(); ++i)
    if (static_cast<int32_t>(i) != _selectedCardIndex) SetActive(_cards[i].Root, false);
  for (size_t i = 0; i < _opponentCards.size(); ++i)
    if (static_cast<int32_t>(i) != _selectedOpponentCardIndex) SetActive(_opponentCards[i].Root, false);
  const auto player = pick(_cards, _selectedCardIndex);
  const auto opponent = pick(_opponentCards, _selectedOpponentCardIndex);

  {
    // Each move is a routine of its own so that they overlap: two moves of 0.4 seconds take about
    // 0.4 together, not 0.8.
    auto toPlayerCenter = StartRoutine(MoveTo(player, _playerCardCenterPosition, _itemMovementToCenterCurve,
                                              _animationMovementToCenterDuration));
    auto toOpponentCenter = StartRoutine(MoveTo(opponent, _opponentCardCenterPosition, _itemMovementToCenterCurve,
                                                _animationMovementToCenterDuration));
    // Both run at once; waiting on one, then the other, ends with the later.
    co_yield toPlayerCenter;
    co_yield toOpponentCenter;
  }
  // Comes after both waits, so the heavy pulse falls when the two cards have reached the centre.
  if (_vibrationSystem) _vibrationSystem->Haptic(services::app_services::HapticType::Heavy);
  co_yield engine::WaitForSeconds{_settings ? _settings->SelectedLureOverviewTime : 0.0f};

  // Hides the root, which takes the countdown, the progress bar and the finished message away
  // together.
  SetActive(_countdownRoot, false);
  SetActive(_selectionMarker, false);
  {
    // MoveTo reads its start when it runs, so this leg continues from the centre, at the scale the
    // first leg ended on.
    auto toPlayerPlace = StartRoutine(MoveTo(player, _playerCardPresentationPosition, _itemMovementToPositionCurve,
                                             _animationMovementToPositionDuration));
    auto toOpponentPlace = StartRoutine(MoveTo(opponent, _opponentCardPresentationPosition, _itemMovementToPositionCurve,
                                               _animationMovementToPositionDuration));
    co_yield toPlayerPlace;
    co_yield toOpponentPlace;
  }

  // Filled before the card is activated, so it never appears with old data.
  if (_selectedOpponentCard.Card) _selectedOpponentCard.Card->SetData(opponentCard);
  if (_selectedOpponentCard.Root) {
    // Read after the move has ended, so the revealed card lands exactly where the opponent's slot
    // came to rest.
    if (opponent) _selectedOpponentCard.Root->SetPosition(opponent->position());
    const float s = _playerCardPresentationPosition.Scale;
    _selectedOpponentCard.Root->SetLocalScale({s, s, 1});
    _selectedOpponentCard.Root->gameObject().SetActive(true);
  }
  // The slot goes only now, because its position was needed just above. The revealed card fades in
  // at the same spot.
  SetActive(opponent, false);
  SetActive(_locationRoot, false);
  // Waits for the fade to finish, so the last overview time counts from a fully revealed card.
  // Without a canvas group the fade ends at once.
  co_yield FadeIn(_selectedOpponentCard.CanvasGroup, _opponentCardFadeInCurve, _opponentCardFadeInDuration);
  co_yield engine::WaitForSeconds{_settings ? _settings->FinalLureOverviewTime : 0.0f};
}

}  // namespace game::features::duels
