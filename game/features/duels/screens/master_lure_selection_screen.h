/*
 * Declares the parts of the pick as components that refer to each other through shared pointers
 * set in the layout, with one screen controller holding them in slots. A card announces a pick
 * through its Selected event, and the controller's OnCardSelected takes the same card pointer.
 * Outside code drives the screen through ILureSelectionScreenController and gets the countdown and
 * the timer bar from it as interfaces too. The components write their own copy constructor and
 * OnCloned, so a new field has to be added to the copy by hand, and to OnCloned as well if it
 * refers to an object inside the cloned layout.
 */
#pragma once
// The Master duel's lure pick: a row of the player's cards, the opponent's
// cards face down opposite, a countdown with its bar, hints over the lures
// not yet unlocked, and the presentation of the two chosen cards.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/features/duels/states/lure_selection_screen_controllers.h"
#include "game/ui/cards/clickable_card_controller.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"

namespace platform::ui {
// Forward declarations are enough while this header only holds shared pointers to these types. A
// source file that calls their methods needs the full definitions.
class Animator;
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class BaseCardView;
class IHintService;
}  // namespace game::ui

namespace game::features::duels {

class LureSelectionStateSettings;

// A card of the player's row: a tap picks it unless the pick is locked.
class SelectableCardController final : public ui::ClickableCardController {
 public:
  SelectableCardController() = default;
  SelectableCardController(const SelectableCardController& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  // Carries the card itself rather than a slot index, so a listener needs no knowledge of the
  // row's order.
  platform::Event<player_state::LureCardPtr> Selected;

  void SetData(const player_state::LureCardPtr& card);
  const player_state::LureCardPtr& Card() const { return _card; }
  void AllowClickable();
  void Select();
  void Deselect();
  void AssignSelectionMarker(const std::shared_ptr<platform::engine::GameObject>& marker);
  // Only stores the flag. Locking does not by itself deselect the card or move its marker.
  void ToggleSelectionLock(bool locked) { _selectionLocked = locked; }
  bool SelectionLocked() const { return _selectionLocked; }
  void SelectWithEvent();
  void OnPointerClick(platform::ui::PointerEventData& data) override;

  // Scales for the two states of the card. With the defaults a selected card is 20% larger than
  // one at rest.
  float _selectedCardScale = 1.2f;
  float _defaultCardScale = 1;
  std::shared_ptr<platform::engine::Transform> _selectionMarkerParent;
  // The card view on the same object.
  std::shared_ptr<ui::BaseCardView> _controller;

 private:
  // Card() returns a reference to this field, so a caller that must keep the card after the field
  // changes should copy the pointer.
  player_state::LureCardPtr _card;
  bool _selectionLocked = false;
};

class LureSelectionOpponentCard final : public platform::engine::Component {
 public:
  LureSelectionOpponentCard() = default;
  LureSelectionOpponentCard(const LureSelectionOpponentCard& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void ToggleSelection(bool on);

  std::shared_ptr<platform::engine::GameObject> _selectionRoot;
  std::shared_ptr<platform::ui::Image> _selectionTint;
  // By default both colours are white and differ only in alpha, 1 when selected against 0.5 when
  // not.
  platform::engine::Color _selectedColor{1, 1, 1, 1};
  platform::engine::Color _deselectedColor{1, 1, 1, 0.5f};
};

// A label with an inline icon before or after the text.
class TextWithIcon final : public platform::engine::Component {
 public:
  // Both formats number their arguments alike, so one argument list serves either: {0} is the
  // text, {1} the sprite and {2} the size in percent. Text "120" with sprite 3 at size 80 gives
  // "<size=80%><sprite=3></size> 120" here, and the icon after the text in the other format.
  static constexpr const char* TextFormatWithIconOnTheLeft = "<size={2}%><sprite={1}></size> {0}";
  static constexpr const char* TextFormatWithIconOnTheRight = "{0} <size={2}%><sprite={1}></size>";

  TextWithIcon() = default;
  TextWithIcon(const TextWithIcon& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void SetText(const std::string& text);

  std::shared_ptr<platform::ui::Text> _text;
  // Limited to 0 to 255. A uint8_t goes into a standard stream as a character, so convert it to
  // int before printing it as a number.
  uint8_t _spriteId = 0;
  float _iconSizePercentage = 100;
  bool _iconBeforeText = true;
};

// The lure's best catch: shown only with both points and stars.
class CardMiscDataController final : public platform::engine::Component {
 public:
  static constexpr const char* PointsFormat = "{0}";
  static constexpr const char* StarsFormat = "{0}";

  CardMiscDataController() = default;
  CardMiscDataController(const CardMiscDataController& other);
  void OnCloned(const platform::engine::CloneMap& map) override;

  void SetData(const player_state::LureCardPtr& card);

  std::shared_ptr<platform::engine::GameObject> _content;
  std::shared_ptr<TextWithIcon> _pointsText;
  std::shared_ptr<TextWithIcon> _starsText;
};

// The remaining whole seconds as a filled share.
class LureSelectionTimerProgressBar final : public platform::engine::Component, public ILureSelectionTimerProgressBar {
 public:
  LureSelectionTimerProgressBar() = default;
  // Copies the fill image but neither number, so a clone starts again with a maximum and a
  // progress of 0 until both setters have been called on it.
  LureSelectionTimerProgressBar(const LureSelectionTimerProgressBar& other) : Component(other), _fill(other._fill) {}
  void OnCloned(const platform::engine::CloneMap& map) override;

  // Each setter stores its value and redraws at once, so the order of the two calls does not
  // change the final state. The redraw in between uses the old value of the other: SetProgress(7)
  // on a new bar runs Apply with a maximum of 0. Neither value is clamped, and Progress() returns
  // exactly what was last set.
  void SetMaxProgress(int32_t value) override { _max = value; Apply(); }
  void SetProgress(int32_t value) override { _progress = value; Apply(); }
  int32_t Progress() const { return _progress; }

  std::shared_ptr<platform::ui::Image> _fill;

 private:
  void Apply();
  int32_t _max = 0;
  int32_t _progress = 0;
};

// One slot of the player's row. Copying the struct copies only the pointers, so a copied list
// still refers to the source's objects until every element has been remapped.
struct PlayerCardRootPair {
  std::shared_ptr<platform::engine::RectTransform> Root;
  std::shared_ptr<SelectableCardController> Card;
  std::shared_ptr<CardMiscDataController> MiscData;
  std::shared_ptr<platform::engine::RectTransform> HintRoot;
};
struct OpponentCardRootPair {
  std::shared_ptr<platform::engine::RectTransform> Root;
  std::shared_ptr<LureSelectionOpponentCard> Card;
};
// Unlike the face-down slots, this one has a full card view, so it can show a real card, and a
// canvas group through which the whole card can be faded at once.
struct SelectedOpponentCardRootPair {
  std::shared_ptr<platform::engine::RectTransform> Root;
  std::shared_ptr<ui::BaseCardView> Card;
  std::shared_ptr<platform::ui::CanvasGroup> CanvasGroup;
};
// A target of the presentation: where a card flies and the scale it takes.
struct CardTarget {
  std::shared_ptr<platform::engine::RectTransform> Position;
  float Scale = 1;
};

class LureSelectionScreenController final : public ui::BaseViewController, public ILureSelectionScreenController {
 public:
  // The keys are the English phrases themselves, so rewording one also changes the key.
  static constexpr const char* LureSelectionTextKey = "CHOOSE YOUR LURE:";
  static constexpr const char* RivalTextKey = "RIVAL";

  using Localisation = services::localisation::LocalisationDataProvider;
  using Dependencies = platform::di::Deps<LureSelectionStateSettings, Localisation,
      services::app_services::IVibrationSystem, ui::IHintService>;

  LureSelectionScreenController() = default;
  LureSelectionScreenController(const LureSelectionScreenController& other);
  ~LureSelectionScreenController() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Takes the same four types in the same order as Dependencies. Keep the two lists in step when a
  // service is added.
  void Construct(std::shared_ptr<LureSelectionStateSettings> settings, std::shared_ptr<Localisation> localisation,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                 std::shared_ptr<ui::IHintService> hintService);

  void Show() override;
  // Hiding without an argument means Hide(false) on the base. Declaring this overload would hide
  // the base's other Hide overloads by name, which is why the using line below brings them back.
  void Hide() override { BaseViewController::Hide(false); }
  using BaseViewController::Hide;
  void ResetPresentation();
  void SetLocationName(int32_t locationId) override;
  void ToggleCards(bool on) override;
  void SetUpCards(const std::vector<player_state::LureCardPtr>& cards) override;
  void SetUpMiscData(const std::vector<player_state::LureCardPtr>& cards) override;
  void DeselectAllCards() override;
  void ToggleSelectionLock(bool locked) override;
  void StartPresentation() override;
  void ShowCountdown() override;
  void HideCountdown() override;
  void ShowCountdownFinishedMessage();
  void HideCountdownFinishedMessage() override;
  void InitHints() override;
  void HideAllHints() override;
  void SelectCardInUI(player_state::LureCardPtr card) override;
  // Counts the slots set in the layout, not cards dealt. Valid indices for SelectOpponentCard run
  // from 0 to one less than this: 0 to 2 for three slots, and none when the list is empty.
  int32_t OpponentCardsCount() const override { return static_cast<int32_t>(_opponentCards.size()); }
  void SelectOpponentCard(int32_t index) override;
  // The card is taken by value because a routine can go on after the call that started it, when a
  // reference to the caller's pointer might no longer be valid.
  platform::engine::Routine PresentSelectedCards(player_state::LureCardPtr opponentCard) override;
  // Gives out the layout's own component, not a new one, so the result is null when that field is
  // not set. TimerProgressBar works the same way.
  std::shared_ptr<ILureSelectionCountdown> Countdown() override { return _countdownController; }
  std::shared_ptr<ILureSelectionTimerProgressBar> TimerProgressBar() override { return _timerProgressBar; }
  // The selected player slot's root and the selected-opponent card's root.
  std::pair<std::shared_ptr<platform::engine::RectTransform>, std::shared_ptr<platform::engine::RectTransform>> GetSelectedCards()
      const;
  void Haptic();

  // Set in the layout. The location's name is a plain label.
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<ParticipantsInfo> _participantsInfo;
  std::shared_ptr<platform::engine::GameObject> _locationRoot;
  std::shared_ptr<platform::ui::Text> _locationText;
  std::shared_ptr<platform::engine::GameObject> _countdownRoot;
  std::shared_ptr<platform::engine::GameObject> _countdownFinishedMessage;
  std::shared_ptr<CountdownController> _countdownController;
  std::shared_ptr<LureSelectionTimerProgressBar> _timerProgressBar;
  std::shared_ptr<platform::ui::Text> _lureSelectionText;
  std::shared_ptr<platform::ui::Text> _rivalText;
  std::vector<PlayerCardRootPair> _cards;
  std::vector<OpponentCardRootPair> _opponentCards;
  // A single marker for the screen rather than one per card. AssignSelectionMarker takes such an
  // object, and each card has its own _selectionMarkerParent.
  std::shared_ptr<platform::engine::GameObject> _selectionMarker;
  SelectedOpponentCardRootPair _selectedOpponentCard;
  // Each side has a centre target and a presentation target. Every target has its own scale, so
  // the two cards may differ in size at either stage.
  CardTarget _playerCardCenterPosition;
  CardTarget _playerCardPresentationPosition;
  CardTarget _opponentCardCenterPosition;
  CardTarget _opponentCardPresentationPosition;
  std::shared_ptr<platform::ui::HorizontalLayoutGroup> _playerCardsLayoutGroup;
  std::shared_ptr<platform::ui::HorizontalLayoutGroup> _opponentCardsLayoutGroup;
  std::shared_ptr<platform::engine::GameObject> _cardsRoot;
  // The default curves run from 0 to 1 over inputs from 0 to 1, not over seconds. Elapsed time
  // must therefore be divided by the matching duration before sampling: 0.15 s of 0.3 s is input
  // 0.5, which a linear curve maps to 0.5.
  platform::engine::AnimationCurve _itemMovementToCenterCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _animationMovementToCenterDuration = 0.3f;
  platform::engine::AnimationCurve _itemMovementToPositionCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _animationMovementToPositionDuration = 0.3f;
  platform::engine::AnimationCurve _opponentCardFadeInCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  float _opponentCardFadeInDuration = 0.3f;

 private:
  void OnCardSelected(player_state::LureCardPtr card);
  void Subscribe();
  void Unsubscribe();

  // Keys compare as pointers, not by card contents, so a lookup needs the same card object that
  // was stored. Prefer find to operator[], which would insert a null controller for an unknown
  // card.
  std::map<player_state::LureCardPtr, std::shared_ptr<SelectableCardController>> _cardModelControllers;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::shared_ptr<LureSelectionStateSettings> _settings;
  std::shared_ptr<Localisation> _localisationDataProvider;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  std::shared_ptr<ui::IHintService> _hintService;
  // Zero is also the index of the first slot, so neither index can tell "nothing picked yet" from
  // "first card picked".
  int32_t _selectedCardIndex = 0;
  int32_t _selectedOpponentCardIndex = 0;
};

}  // namespace game::features::duels
