/*
 * Builds the lure selection screen's object tree in code as a hidden template and registers the
 * builder under the asset address. Children are created and wired straight into the screen's
 * fields, with designer values replacing the default counts, scales, durations and curves where
 * they are given. The installer on the root then binds that screen into the container. Clones
 * start with the template's pointers, so each type's OnCloned has to redirect them.
 */
#include "game/features/duels/screens/master_lure_selection_layout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/duels/screens/master_lure_selection_screen.h"
#include "game/features/duels/screens/participants_info.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace engine = platform::engine;
using engine::GameObject;
using fishing::layouts::Child;
using fishing::layouts::Part;

namespace {

std::shared_ptr<engine::RectTransform> RectOf(const std::shared_ptr<GameObject>& object) {
  return object->GetComponent<engine::RectTransform>();
}

// The icon text and the Text it writes to share one object. TextWithIcon::SetText does nothing
// without _text, so it is wired here.
std::shared_ptr<TextWithIcon> IconText(GameObject& parent, const char* name, uint8_t sprite) {
  auto object = Child(parent, name);
  auto text = object->AddComponent<TextWithIcon>();
  text->_text = object->AddComponent<platform::ui::Text>();
  text->_spriteId = sprite;
  return text;
}

}  // namespace

void LureSelectionScreenInstaller::InstallBindings() {
  // Stops a badly built layout at install time, before a null screen can be bound.
  if (!_screen) throw platform::InvalidOperationException("LureSelectionScreenInstaller: '_screen' is not set.");
  // One existing object is bound under both the class and the interface, so asking for either
  // gives the same screen.
  Container().Bind<LureSelectionScreenController, ILureSelectionScreenController>().FromInstance(_screen);
}

// The copy constructor leaves _screen pointing at the template's screen. Without this a clone
// would bind the template instead of its own screen.
void LureSelectionScreenInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_screen); }

// Values that are not a JSON object, null included, are skipped everywhere below, and the built-in
// defaults stay.
std::shared_ptr<GameObject> MakeLureSelectionScreenLayout(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("LureSelectionScreen");
  const std::string at = "the layout";
  auto root = GameObject::CreateTemplate("LureSelectionScreen");
  root->AddComponent<engine::RectTransform>();
  auto screen = root->AddComponent<LureSelectionScreenController>();
  screen->_animator = root->AddComponent<platform::ui::Animator>();
  // StartPresentation sets the "Show" trigger on this animator, so the name here and the one there
  // must change together.
  screen->_animator->AddTransition("Hidden", "Show", "Show");

  screen->_participantsInfo = AddParticipantsInfo(*root);
  screen->_locationRoot = Child(*root, "Location");
  screen->_locationText = Part<platform::ui::Text>(*screen->_locationRoot, "LocationText");
  screen->_countdownRoot = Child(*root, "CountdownRoot");
  auto countdown = Child(*screen->_countdownRoot, "Countdown");
  screen->_countdownController = countdown->AddComponent<CountdownController>();
  screen->_countdownController->_timeText = Part<platform::ui::Text>(*countdown, "Time");
  auto bar = Child(*screen->_countdownRoot, "TimerProgressBar");
  screen->_timerProgressBar = bar->AddComponent<LureSelectionTimerProgressBar>();
  screen->_timerProgressBar->_fill = Part<platform::ui::Image>(*bar, "Fill");
  screen->_countdownFinishedMessage = Child(*screen->_countdownRoot, "TimeIsUp");
  // Starts hidden and is switched on by ShowCountdownFinishedMessage when the time has run out.
  screen->_countdownFinishedMessage->SetActive(false);
  screen->_lureSelectionText = Part<platform::ui::Text>(*root, "LureSelectionText");
  screen->_rivalText = Part<platform::ui::Text>(*root, "RivalText");

  // Defaults of four cards a side and a scale of 1.2, which the reader can overwrite through its
  // reference arguments. A count of zero or less builds no slots, since the loops below then never
  // run.
  int32_t playerCards = 4;
  int32_t opponentCards = 4;
  float selectedScale = 1.2f;
  if (values.is_object()) {
    reader.Integer(values, "_playerCardsCount", at, playerCards);
    reader.Integer(values, "_opponentCardsCount", at, opponentCards);
    reader.Float(values, "_selectedCardScale", at, selectedScale);
  }
  screen->_cardsRoot = Child(*root, "Cards");
  auto playerRow = Child(*screen->_cardsRoot, "PlayerCards");
  screen->_playerCardsLayoutGroup = playerRow->AddComponent<platform::ui::HorizontalLayoutGroup>();
  // The slot count caps how many cards SetUpCards can show. With the default four, the slots are
  // PlayerCard0 to PlayerCard3.
  for (int32_t i = 0; i < playerCards; ++i) {
    auto slotObject = Child(*playerRow, "PlayerCard" + std::to_string(i));
    PlayerCardRootPair slot;
    slot.Root = RectOf(slotObject);
    auto cardObject = Child(*slotObject, "LureCard");
    // The view and the selectable controller share one object: the controller takes the clicks and
    // passes card data on to the view.
    auto view = ui::BuildLureCardView(*cardObject);
    slot.Card = cardObject->AddComponent<SelectableCardController>();
    slot.Card->_controller = view;
    slot.Card->_selectedCardScale = selectedScale;
    // A child of its own for the marker, so that AssignSelectionMarker can move the one shared
    // marker from card to card.
    slot.Card->_selectionMarkerParent = engine::SharedOf(Child(*cardObject, "SelectionMarkerParent")->transform());
    auto misc = Child(*slotObject, "BestCatch");
    slot.MiscData = misc->AddComponent<CardMiscDataController>();
    slot.MiscData->_content = Child(*misc, "Content");
    slot.MiscData->_pointsText = IconText(*slot.MiscData->_content, "Points", 19);
    slot.MiscData->_starsText = IconText(*slot.MiscData->_content, "Stars", 1);
    slot.HintRoot = RectOf(Child(*slotObject, "HintRoot"));
    // The slot is copied into the list, so its fields must be filled before this line. Its place
    // in the list is the index that the selection code stores.
    screen->_cards.push_back(slot);
  }
  auto opponentRow = Child(*screen->_cardsRoot, "OpponentCards");
  screen->_opponentCardsLayoutGroup = opponentRow->AddComponent<platform::ui::HorizontalLayoutGroup>();
  for (int32_t i = 0; i < opponentCards; ++i) {
    auto slotObject = Child(*opponentRow, "OpponentCard" + std::to_string(i));
    OpponentCardRootPair slot;
    slot.Root = RectOf(slotObject);
    // Opponent cards have no lure view, only a selection object and a tint. The opponent's real
    // lure appears on the separate card built further down.
    slot.Card = slotObject->AddComponent<LureSelectionOpponentCard>();
    slot.Card->_selectionRoot = Child(*slotObject, "Selection");
    slot.Card->_selectionTint = Part<platform::ui::Image>(*slotObject, "Tint");
    screen->_opponentCards.push_back(slot);
  }
  screen->_selectionMarker = Child(*root, "SelectionMarker");
  auto selected = Child(*root, "SelectedOpponentCard");
  // Sits outside the row, so it can be placed over the chosen opponent slot and faded in there
  // through its own canvas group.
  screen->_selectedOpponentCard.Root = RectOf(selected);
  screen->_selectedOpponentCard.Card = ui::BuildLureCardView(*Child(*selected, "LureCard"));
  screen->_selectedOpponentCard.CanvasGroup = selected->AddComponent<platform::ui::CanvasGroup>();

  const auto target = [&](const char* name, CardTarget& into) {
    into.Position = RectOf(Child(*root, name));
    // The key is the target's name plus "Scale", such as "_playerCardCenterPositionScale". The
    // temporary string lives until the call returns, so the pointer from c_str stays valid for the
    // read.
    if (values.is_object()) reader.Float(values, (std::string(name) + "Scale").c_str(), at, into.Scale);
  };
  target("_playerCardCenterPosition", screen->_playerCardCenterPosition);
  target("_playerCardPresentationPosition", screen->_playerCardPresentationPosition);
  target("_opponentCardCenterPosition", screen->_opponentCardCenterPosition);
  target("_opponentCardPresentationPosition", screen->_opponentCardPresentationPosition);
  if (values.is_object()) {
    // Curve is given the current curve and its result is assigned, while Float writes through its
    // last argument.
    screen->_itemMovementToCenterCurve = reader.Curve(values, "_itemMovementToCenterCurve", at, screen->_itemMovementToCenterCurve);
    reader.Float(values, "_animationMovementToCenterDuration", at, screen->_animationMovementToCenterDuration);
    screen->_itemMovementToPositionCurve =
        reader.Curve(values, "_itemMovementToPositionCurve", at, screen->_itemMovementToPositionCurve);
    reader.Float(values, "_animationMovementToPositionDuration", at, screen->_animationMovementToPositionDuration);
    screen->_opponentCardFadeInCurve = reader.Curve(values, "_opponentCardFadeInCurve", at, screen->_opponentCardFadeInCurve);
    reader.Float(values, "_opponentCardFadeInDuration", at, screen->_opponentCardFadeInDuration);
  }
  root->AddComponent<LureSelectionScreenInstaller>()->_screen = screen;
  // The template is stored inactive, so the screen does not appear before it is shown.
  root->SetActive(false);
  return root;
}

void RegisterLureSelectionScreenLayout() {
  // Registers the function, not a built tree, so nothing is created at this point.
  platform::assets::Addressables::RegisterTemplate(LureSelectionScreenLayoutAddress, MakeLureSelectionScreenLayout);
}

}  // namespace game::features::duels
