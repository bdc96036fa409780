/*
 * Builds two object templates in code, the lure selection screen and the wheel of lure cards,
 * using tuning values from designer JSON. Each builder creates a root, adds child objects and
 * components, stores pointers to them in the main controller, adds an installer that refers to
 * that controller, and returns the root inactive. The installers later bind the controllers to
 * their interfaces in a container. RegisterSimpleLureSelectionLayouts ties each builder to its
 * address and has to run before a layout is requested by that address.
 */
#include "game/features/duels/screens/simple_lure_selection_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/duels/screens/card_scroller.h"
#include "game/features/duels/screens/layout_parts.h"
#include "game/features/duels/screens/lure_selection_cards_select.h"
#include "game/features/duels/screens/masked_image.h"
#include "game/features/duels/screens/participants_info.h"
#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace engine = platform::engine;
using engine::GameObject;
using fishing::layouts::Child;
using fishing::layouts::Part;

namespace {

using screens::parts::Section;

// Adds the RectTransform straight away, so the root has one before children are created under it.
std::shared_ptr<GameObject> LayoutRoot(const char* name) {
  auto root = GameObject::CreateTemplate(name);
  root->AddComponent<engine::RectTransform>();
  return root;
}

// The card's animation: "Show" brings it in, the three positions place it.
std::shared_ptr<platform::ui::Animator> CardAnimator(GameObject& card) {
  auto animator = card.AddComponent<platform::ui::Animator>();
  // Each trigger has the same name as the state it leads to, so a card can go from Hidden straight
  // to a position without passing through Show.
  for (const char* trigger : {"Show", "Before", "Center", "After"}) animator->AddTransition("Hidden", trigger, trigger);
  // Four source states times three targets give twelve transitions, self-transitions such as
  // Center to Center included. Together with the four from Hidden that makes sixteen. None leads
  // back to Hidden, and Show can be entered only from Hidden.
  for (const char* from : {"Show", "Before", "Center", "After"})
    for (const char* to : {"Before", "Center", "After"}) animator->AddTransition(from, to, to);
  return animator;
}

}  // namespace

void SimpleLureSelectionScreenInstaller::InstallBindings() {
  // Stops at installation with a message naming the field, rather than binding a null controller
  // that would fail later at its first use.
  if (!_screen) throw platform::InvalidOperationException("SimpleLureSelectionScreenInstaller: '_screen' is not set.");
  Container().Bind<SimpleLureSelectionScreenController, ISimpleLureSelectionScreenController>().FromInstance(_screen);
}

// Points the cloned installer at the clone's controller; otherwise its container would hand out
// the controller of the template.
void SimpleLureSelectionScreenInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_screen); }

void LureSelectionCardsSelectInstaller::InstallBindings() {
  // The same early check as in the screen's installer: binding needs a controller that has already
  // been wired.
  if (!_cardsSelect) throw platform::InvalidOperationException("LureSelectionCardsSelectInstaller: '_cardsSelect' is not set.");
  Container().Bind<LureSelectionCardsSelectController, ILureSelectionCardsSelectController>().FromInstance(_cardsSelect);
}

void LureSelectionCardsSelectInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_cardsSelect); }

// Builds the screen around a single controller on the root. The controller's pointers are set
// while the tree is being built, so the names used here and the fields they fill have to be
// changed together.
std::shared_ptr<GameObject> MakeSimpleLureSelectionScreenLayout(const nlohmann::json& designerValues) {
  const services::balancing::AssetReader reader("SimpleLureSelectionScreen");
  const nlohmann::json& values = designerValues;
  auto root = LayoutRoot("SimpleLureSelectionScreen");
  auto screen = root->AddComponent<SimpleLureSelectionScreenController>();
  screen->_participantsInfo = AddParticipantsInfo(*root);
  screen->_locationText = Part<platform::ui::Text>(*root, "LocationText");
  auto countdown = Child(*root, "Countdown");
  screen->_countdownController = countdown->AddComponent<CountdownController>();
  screen->_countdownController->_timeText = Part<platform::ui::Text>(*countdown, "Time");
  // The countdown starts hidden; its controller and text are wired first, so it only has to be
  // activated later.
  countdown->SetActive(false);
  auto swipe = Child(*root, "SwipeArea");
  swipe->AddComponent<platform::ui::Image>();
  screen->_swipeTracker = swipe->AddComponent<SwipeTracker>();
  screen->_swipeTracker->_swipeDirection = reader.Vector2(values, "_swipeDirection", "the layout");
  // The reader writes into the field passed to it, here directly on the tracker, and takes the
  // layout name for context.
  reader.Float(values, "_threshold", "the layout", screen->_swipeTracker->_threshold);
  reader.Float(values, "_minTime", "the layout", screen->_swipeTracker->_minTime);
  // The swipe prompt is part of the area: hidden until the wheel may spin.
  Part<platform::ui::Text>(*swipe, "SwipePrompt");
  swipe->SetActive(false);
  // Only the transform is kept, because the spot marks a place and has no content of its own.
  screen->_selectedCardSpot = Child(*root, "SelectedCardSpot")->GetComponent<engine::RectTransform>();
  root->AddComponent<SimpleLureSelectionScreenInstaller>()->_screen = screen;
  // Switched off last, once everything is wired, so the template itself is not left active.
  root->SetActive(false);
  return root;
}

// Builds the wheel as a scroller with a number of slots, each with its own card. The scroller
// holds the slots and the select controller holds the card elements.
std::shared_ptr<GameObject> MakeCardsLureSelectLayout(const nlohmann::json& designerValues) {
  const services::balancing::AssetReader reader("CardsLureSelect");
  auto root = LayoutRoot("CardsLureSelect");
  auto select = root->AddComponent<LureSelectionCardsSelectController>();
  auto wheel = Child(*root, "CardScroller");
  auto scroller = wheel->AddComponent<CardScroller>();
  const auto& scrollerValues = Section(designerValues, "_cardScroller");
  reader.Float(scrollerValues, "_trajectoryRadius", "_cardScroller", scroller->_trajectoryRadius);
  reader.Float(scrollerValues, "_cardsInterval", "_cardScroller", scroller->_cardsInterval);
  reader.Float(scrollerValues, "_spinSpeed", "_cardScroller", scroller->_spinSpeed);
  reader.Float(scrollerValues, "_spinStopSpeed", "_cardScroller", scroller->_spinStopSpeed);
  reader.Float(scrollerValues, "_spinSpeedSmoothness", "_cardScroller", scroller->_spinSpeedSmoothness);
  reader.Integer(scrollerValues, "_cardsBeforeStop", "_cardScroller", scroller->_cardsBeforeStop);
  reader.Float(scrollerValues, "_visibleCardsCount", "_cardScroller", scroller->_visibleCardsCount);
  const auto& slotValues = Section(designerValues, "_cardSlot");
  // Ten slots is the starting value, and it stands when the designer values are not a JSON object.
  // A configured count of zero or less makes the loop add no slots at all.
  int32_t count = 10;
  if (designerValues.is_object()) reader.Integer(designerValues, "_cardsCount", "the layout", count);
  for (int32_t i = 0; i < count; ++i) {
    // The index makes each name unique under the wheel: CardSlot0 to CardSlot9 with ten slots.
    auto slotObject = Child(*wheel, "CardSlot" + std::to_string(i));
    auto slot = slotObject->AddComponent<PolarPositionController>();
    slot->_canvas = slotObject->AddComponent<platform::ui::Canvas>();
    slot->_canvasGroup = slotObject->AddComponent<platform::ui::CanvasGroup>();
    auto pivot = Child(*slotObject, "RotationPivot");
    // The slot gets the pivot child, not its own transform, so the pivot can be turned separately
    // from the slot that carries it.
    slot->_rotationPivot = engine::SharedOf(pivot->transform());
    slot->_yRotationCurve = reader.Curve(slotValues, "_yRotationCurve", "_cardSlot");
    // Scale and alpha pass a constant curve as a fallback, while the rotation and sorting order
    // curves are read without one.
    slot->_scaleCurve = reader.Curve(slotValues, "_scaleCurve", "_cardSlot", engine::AnimationCurve::Constant(-1, 1, 1));
    slot->_sortingOrderCurve = reader.Curve(slotValues, "_sortingOrderCurve", "_cardSlot");
    slot->_alphaCurve = reader.Curve(slotValues, "_alphaCurve", "_cardSlot", engine::AnimationCurve::Constant(-1, 1, 1));
    scroller->_cardSlots.push_back(slot);

    // The element, its animator, the card and the fish icon all sit on or under the pivot, so they
    // follow the pivot's rotation together.
    auto element = pivot->AddComponent<CardsSelectElement>();
    element->_animator = CardAnimator(*pivot);
    element->_card = ui::BuildLureCardView(*Child(*pivot, "LureCard"));
    auto fishIcon = Child(*pivot, "FishIcon");
    fishIcon->AddComponent<platform::ui::Image>();
    element->_fishIcon = fishIcon->AddComponent<MaskedImage>();
    // Appended in the same pass as the slot above, so index i in _cards and index i in _cardSlots
    // belong to the same slot object. Skipping one of the two would break that pairing.
    select->_cards.push_back(element);
  }
  select->_cardScroller = scroller;
  root->AddComponent<LureSelectionCardsSelectInstaller>()->_cardsSelect = select;
  root->SetActive(false);
  return root;
}

// Registers the builder functions, not finished objects, so this call itself creates no layout.
void RegisterSimpleLureSelectionLayouts() {
  platform::assets::Addressables::RegisterTemplate(SimpleLureSelectionScreenLayoutAddress, MakeSimpleLureSelectionScreenLayout);
  platform::assets::Addressables::RegisterTemplate(CardsLureSelectLayoutAddress, MakeCardsLureSelectLayout);
}

}  // namespace game::features::duels
