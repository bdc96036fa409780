/*
 * Builds the object tree of the chest opening screen in code and gives the view pointers to the
 * parts it drives. Both ways in, one for a view under a parent and one for a template, run the
 * same layout function, which fills the view's fields and calls helpers for the card slots, the
 * reward panels and the rod ceremony. Animator states, transitions and clip ends are wired here,
 * but no trigger is fired during the layout. Sizes, steps and clip lengths come from one tuning
 * value, read from the designer's JSON or left at its defaults.
 */
#include "game/features/chests/opening/chest_reward_layout.h"

#include <nlohmann/json.hpp>

#include "game/features/chests/opening/chest_reward_panels_view.h"
#include "game/features/chests/opening/chest_reward_view.h"
#include "game/features/chests/opening/turn_rod_into_parts_view.h"
#include "game/ui/rewards_claim/card_panels.h"
#include "game/ui/rewards_claim/claim_panel_layouts.h"
#include "libs/game_utils/scene_components.h"
#include "game/features/chests/views/layout_parts.h"
#include "platform/assets/addressables.h"
#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::features::chests {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;
using layout::PartOn;
using layout::TunedValue;
using layout::UiObject;
using View = ChestRewardView;

std::shared_ptr<engine::RectTransform> RectOf(GameObject& object) { return object.GetComponent<engine::RectTransform>(); }

// A clip that ends with the "OnComplete" event of the object's animation
// events, then holds `next` (or its own last frame); none for length 0.
void CompletingClip(widgets::Animator& animator, const std::string& state, float length, const std::string& next = {}) {
  // A length of 0 also drops `next`: without a clip the state neither reports its end nor moves
  // on, and stays until a trigger leaves it.
  if (length <= 0) {
    animator.AddState(state);
    return;
  }
  widgets::Animator::Clip clip;
  clip.length = length;
  // The event sits at the clip's very end, at 0.6 seconds for the default fall.
  clip.events.push_back({length, "OnComplete"});
  clip.next = next;
  animator.SetClip(state, clip);
}

// Falls in by itself, opens on "Open".
void LayOutChestModel(GameObject& model, const ChestRewardLayoutTuning& tuning) {
  auto animator = model.AddComponent<widgets::Animator>();
  // With a clip the fall passes to Chest_Idle by itself. The open clip names no next state, so the
  // chest stays open on its last frame.
  CompletingClip(*animator, View::ChestFallingState, tuning.ChestFallLength, "Chest_Idle");
  animator->AddState("Chest_Idle");
  CompletingClip(*animator, View::ChestOpenState, tuning.ChestOpenLength);
  // Two transitions answer the same trigger, so the chest opens both while it is still falling and
  // once it rests.
  animator->AddTransition(View::ChestFallingState, View::ChestOpenState, View::OpenTrigger);
  animator->AddTransition("Chest_Idle", View::ChestOpenState, View::OpenTrigger);
  model.AddComponent<Quellbay::Utils::AnimationEvents>();
  model.AddComponent<widgets::Image>();
  UiObject("Lid", &model.transform())->AddComponent<widgets::Image>();
}

// The slot animator's flip shows what its holder holds, as the flip clip does.
class CardSlotFlipReveal final : public engine::Component {
 public:
  CardSlotFlipReveal() = default;
  // The subscription is left out of the copy: a clone starts without one and subscribes for itself
  // in Awake.
  CardSlotFlipReveal(const CardSlotFlipReveal& other) : Component(other), _animator(other._animator), _holder(other._holder) {}
  std::shared_ptr<widgets::Animator> _animator;
  std::shared_ptr<Transform> _holder;

 protected:
  // Dereferences _animator, so it must not run before that field is set. LayOutSlot sets it only
  // after AddComponent, which is why the slots have to be laid out on an object that has not woken
  // yet.
  void Awake() override {
    _subscription = _animator->OnStateEnter.Add([this](int32_t state) {
      // States are compared by hash, the form in which the animator reports them. A card put into
      // the holder after this moment is not switched on until the next flip.
      if (state != widgets::Animator::StringToHash("Flipping")) return;
      for (int i = 0; i < _holder->childCount(); ++i) _holder->GetChild(i).gameObject().SetActive(true);
    });
  }
  // The handler captures this, so it has to be dropped before the component goes. A component that
  // never woke has no subscription.
  void OnDestroy() override {
    if (_subscription) _subscription->Dispose();
  }
  // The copied pointers still name the source's animator and holder. Without the remap a clone
  // would react to the template's flips and reveal the template's cards.
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(_animator);
    map.Remap(_holder);
  }

 private:
  platform::DisposablePtr _subscription;
};

// Slots count from the upper left, row by row. With the default steps slot 5 is column 1 of the
// lower row, at x (1 - 1.5) * 200 = -100 and y -0.5 * 270 = -135. The grid holds eight: an index
// of 8 would land on slot 4.
CardSlot LayOutSlot(int index, Transform* deck, const ChestRewardLayoutTuning& tuning) {
  const int column = index % 4;
  const bool upper = index < 4;
  auto area = UiObject("CardArea" + std::to_string(index), deck);
  auto areaRect = RectOf(*area);
  areaRect->SetSizeDelta({tuning.CardWidth, tuning.CardHeight});
  areaRect->SetAnchoredPosition({(static_cast<float>(column) - 1.5f) * tuning.ColumnStep, (upper ? 0.5f : -0.5f) * tuning.RowStep});
  auto vfxObject = UiObject("SlotVFX", &area->transform());
  RectOf(*vfxObject)->SetSizeDelta({tuning.CardWidth, tuning.CardHeight});
  auto vfx = vfxObject->AddComponent<widgets::Animator>();
  vfx->AddState("Hidden");
  vfx->AddState("Flipping");
  vfx->AddState("Flipped");
  vfx->AddState("CounterHidden");
  // None of these states has a clip, so a slot moves on only by triggers, and whoever flips a card
  // must also report it flipped.
  vfx->AddTransition("Hidden", "Flipping", View::FlipTrigger);
  vfx->AddTransition("Flipping", "Flipped", View::FlippedTrigger);
  vfx->AddTransition("Flipped", "CounterHidden", View::CounterHideTrigger);
  // The slot deals again in the next pack.
  vfx->AddTransition("Flipped", "Flipping", View::FlipTrigger);
  auto holder = UiObject("CardHolder", &vfxObject->transform());
  auto reveal = vfxObject->AddComponent<CardSlotFlipReveal>();
  reveal->_animator = vfx;
  reveal->_holder = engine::SharedOf(holder->transform());
  return {engine::SharedOf(holder->transform()), vfx, "Card" + std::to_string(index)};
}

std::shared_ptr<ChestRewardPanelsView> LayOutPanels(Transform* parent) {
  auto root = UiObject("RewardPanels", parent);
  auto panels = root->AddComponent<ChestRewardPanelsView>();
  // Gives a panel a target holder with two child objects of its own. The lure and rod panels both
  // use it, so neither shares a target with the other.
  const auto targets = [](GameObject& panelObject) {
    auto holder = panelObject.AddComponent<ui::CardPanelTargetHolder>();
    holder->_panelTarget = UiObject("PanelTarget", &panelObject.transform());
    holder->_centerTarget = UiObject("CenterTarget", &panelObject.transform());
    return holder;
  };

  auto lureObject = UiObject("LurePanel", &root->transform());
  panels->_lurePanel = lureObject->AddComponent<ui::LureCardPanel>();
  auto currentLure = UiObject("CurrentLure", &lureObject->transform());
  // One controller stands for the current lure. Both showers get this same pointer, so they act on
  // one card object.
  auto currentLureView = currentLure->AddComponent<ui::BaseViewController>();
  auto shower = lureObject->AddComponent<ui::LureCardPanelShower>();
  shower->_currentLureCardView = currentLureView;
  panels->_lurePanel->_shower = shower;
  auto objectShower = lureObject->AddComponent<ui::LureCardPanelObjectShower>();
  objectShower->_currentLureCardView = currentLureView;
  panels->_lurePanel->_objectShower = objectShower;
  auto lureGlow = lureObject->AddComponent<ui::LureCardPanelHighlighter>();
  lureGlow->_highlightAnimator = lureObject->AddComponent<widgets::Animator>();
  panels->_lurePanel->_highlighter = lureGlow;
  auto updater = lureObject->AddComponent<ui::LureCardPanelUpdater>();
  updater->_currentLureCardView = currentLure->AddComponent<ui::LureCardView>();
  panels->_lurePanel->_updater = updater;
  auto imageGlow = lureObject->AddComponent<ui::LureCardImageHighlighter>();
  imageGlow->_highlightImage = PartOn<widgets::Image>("Glow", &lureObject->transform());
  panels->_lurePanel->_imageHighlighter = imageGlow;
  panels->_lurePanel->_targetHolder = targets(*lureObject);

  auto rodObject = UiObject("RodPanel", &root->transform());
  panels->_rodPanel = rodObject->AddComponent<ui::RodCardPanel>();
  // The shower and the highlighter hold the same animator, so a state or trigger changed for one
  // affects the other.
  auto rodButton = PartOn<widgets::Animator>("RodButton", &rodObject->transform());
  auto rodShower = rodObject->AddComponent<ui::RodCardPanelShower>();
  rodShower->_rodButton = rodButton;
  panels->_rodPanel->_shower = rodShower;
  auto rodGlow = rodObject->AddComponent<ui::RodCardPanelHighlighter>();
  rodGlow->_rodButton = rodButton;
  panels->_rodPanel->_highlighter = rodGlow;
  panels->_rodPanel->_targetHolder = targets(*rodObject);
  // The currencies' target holder gets the scene's resources bar from the scene.
  panels->_currenciesPanel = ui::BuildCurrenciesPanel(*root, {});
  panels->_boostersPanel = ui::BuildBoostersPanel(*root, {});
  return panels;
}

std::shared_ptr<TurnRodIntoPartsView> LayOutCeremony(Transform* parent, const ChestRewardLayoutTuning& tuning) {
  // Laid out inactive, so the overlay stays out of sight until it is switched on.
  auto object = UiObject("TurnRodIntoParts", parent, false);
  auto ceremony = object->AddComponent<TurnRodIntoPartsView>();
  ceremony->_rodCardTransform = engine::SharedOf(UiObject("RodCard", &object->transform())->transform());
  for (int i = 0; i < 4; ++i) {
    auto place = UiObject("PartCard" + std::to_string(i), &object->transform());
    // The four places form a centred row: x is -300, -100, 100 and 300 with the default column
    // step, and y is -270, one row step below the middle.
    RectOf(*place)->SetAnchoredPosition({(static_cast<float>(i) - 1.5f) * tuning.ColumnStep, -tuning.RowStep});
    ceremony->_partCards.push_back(engine::SharedOf(place->transform()));
  }
  ceremony->_animator = object->AddComponent<widgets::Animator>();
  // Playing gets no clip, so nothing in this layout ends it.
  ceremony->_animator->AddTransition("Idle", "Playing", TurnRodIntoPartsView::PlayTrigger);
  return ceremony;
}

// Fills the fields of a view that already sits on its root object. The children are made from back
// to front, so moving a block changes what covers what and which part receives a tap.
void LayOutChestRewardView(View& view, const ChestRewardLayoutTuning& tuning) {
  auto& root = view.gameObject();
  // The children's rects are placed relative to the root's, so the root needs one too. The
  // template brings its own, hence the check.
  if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
  auto* at = &root.transform();
  UiObject("Background", at)->AddComponent<widgets::Image>();

  // The whole screen answers taps; the buttons above it take theirs.
  view._continueButton = PartOn<widgets::Button>("ContinueButton", at);

  view._chest3dSection = UiObject("Chest3dSection", at);
  view._3dObjAnimator = view._chest3dSection->AddComponent<widgets::Animator>();
  // The section, the mover, the chest models and the deck all use the open trigger, but each on
  // its own animator, so each has to be triggered separately.
  view._3dObjAnimator->AddTransition("Idle", "Opened", View::OpenTrigger);
  auto move = UiObject("ChestMove", &view._chest3dSection->transform());
  view._chestMoveAnimator = move->AddComponent<widgets::Animator>();
  view._chestMoveAnimator->AddState("Centre");
  // No next state is given: the chest holds the last frame of the move until the hide trigger
  // sends it to ChestHidden.
  CompletingClip(*view._chestMoveAnimator, View::ChestMoveLeftState, tuning.ChestMoveLength);
  view._chestMoveAnimator->AddState("ChestHidden");
  view._chestMoveAnimator->AddTransition("Centre", View::ChestMoveLeftState, View::OpenTrigger);
  view._chestMoveAnimator->AddTransition(View::ChestMoveLeftState, "ChestHidden", View::HideTrigger);
  view._chestMoveEvents = move->AddComponent<Quellbay::Utils::AnimationEvents>();
  // Models start inactive and are stored with their key in the tuning's order. That order matters,
  // because the first model serves for unknown pictures.
  for (const auto& key : tuning.ChestModels) {
    auto model = UiObject(key, &move->transform(), false);
    LayOutChestModel(*model, tuning);
    view._chest3dModelInstances.push_back({key, model});
  }

  auto deck = UiObject("Deck", at);
  view._cardsAnimator = deck->AddComponent<widgets::Animator>();
  view._cardsAnimator->AddState(View::CardsIdleState);
  CompletingClip(*view._cardsAnimator, View::ShowCardsState, tuning.DeckShowLength);
  // Once hidden, the deck returns to idle, the only state the open trigger leaves, so the next
  // pack can be dealt. With a length of 0 it stays in HideCards until the caller moves it.
  CompletingClip(*view._cardsAnimator, "HideCards", tuning.DeckHideLength, tuning.DeckHideLength > 0 ? View::CardsIdleState : "");
  view._cardsAnimator->AddTransition(View::CardsIdleState, View::ShowCardsState, View::OpenTrigger);
  view._cardsAnimator->AddTransition(View::ShowCardsState, "HideCards", View::HideTrigger);
  view._cardsEvents = deck->AddComponent<Quellbay::Utils::AnimationEvents>();
  for (int i = 0; i < 8; ++i) view._cardsInDeckContainers.push_back(LayOutSlot(i, &deck->transform(), tuning));

  // The pool object is inactive, so cards parked under it are hidden whatever their own active
  // flag says.
  view._cardsPollObjectTransform = engine::SharedOf(UiObject("CardsPool", at, false)->transform());

  auto scroll = PartOn<widgets::ScrollRect>("CardsScroll", at);
  auto viewport = UiObject("Viewport", &scroll->transform());
  scroll->viewport = RectOf(*viewport);
  view._cardsScrollContainer = RectOf(*UiObject("Content", &viewport->transform(), false));
  // These anchors stretch the content over the viewport's width and tie it to the bottom edge. Its
  // height comes from its own size alone.
  view._cardsScrollContainer->SetAnchorMin({0, 0});
  view._cardsScrollContainer->SetAnchorMax({1, 0});
  scroll->content = view._cardsScrollContainer;
  // The content is as wide as the viewport, so there is nothing to scroll sideways.
  scroll->horizontal = false;

  auto groups = UiObject("GroupTargets", at);
  groups->AddComponent<widgets::HorizontalLayoutGroup>();
  for (int i = 0; i < 5; ++i) {
    auto target = UiObject("GroupTarget" + std::to_string(i), &groups->transform());
    // Spreads the five targets evenly about the middle: x is -400, -200, 0, 200 and 400 with the
    // default step.
    RectOf(*target)->SetAnchoredPosition({(static_cast<float>(i) - 2) * tuning.ColumnStep, 0});
    view._groupFlyTargets.push_back(RectOf(*target));
  }

  view._leftToOpenLabel = PartOn<widgets::Text>("LeftToOpen", at, false);
  view._continueText = PartOn<widgets::Text>("ContinueText", at, false);
  // The button starts hidden while its label is active, so the label appears together with the
  // button. The double button works the same way.
  view._claimRewards = PartOn<widgets::Button>("ClaimButton", at, false);
  view._claimText = PartOn<widgets::Text>("Label", &view._claimRewards->transform());
  view._doubleRewards = PartOn<widgets::Button>("DoubleButton", at, false);
  view._doublesAvailable = PartOn<widgets::Text>("DoublesAvailable", &view._doubleRewards->transform());

  view._chestRewardPanelsView = LayOutPanels(at);
  view._turnRodIntoPartsView = LayOutCeremony(at, tuning);
  view._flightItemsHighlight = PartOn<ui::BaseAsyncView>("FlightItemsHighlight", at, false);
}

}  // namespace

ChestRewardLayoutTuning ChestRewardLayoutTuning::FromJson(const nlohmann::json& values) {
  ChestRewardLayoutTuning tuning;
  // Null or any other value that is not an object yields the defaults instead of an error.
  if (!values.is_object()) return tuning;
  // A given list replaces the three default models altogether; a list of one name leaves a single
  // model.
  if (values.contains("_chestModels"))
    tuning.ChestModels = platform::assets::DesignerValue<std::vector<std::string>>(values, "_chestModels");
  // Each field is passed as its own fallback, which keeps the defaults in the struct alone. A JSON
  // object with only "_rowStep": 300 changes the row distance and nothing else.
  tuning.ChestFallLength = TunedValue(values, "_chestFallLength", tuning.ChestFallLength);
  tuning.ChestOpenLength = TunedValue(values, "_chestOpenLength", tuning.ChestOpenLength);
  tuning.ChestMoveLength = TunedValue(values, "_chestMoveLength", tuning.ChestMoveLength);
  tuning.DeckShowLength = TunedValue(values, "_deckShowLength", tuning.DeckShowLength);
  tuning.DeckHideLength = TunedValue(values, "_deckHideLength", tuning.DeckHideLength);
  tuning.CardWidth = TunedValue(values, "_cardWidth", tuning.CardWidth);
  tuning.CardHeight = TunedValue(values, "_cardHeight", tuning.CardHeight);
  tuning.RowStep = TunedValue(values, "_rowStep", tuning.RowStep);
  tuning.ColumnStep = TunedValue(values, "_columnStep", tuning.ColumnStep);
  return tuning;
}

// The root is inactive before any component goes on, so that Awake comes after the fields are set.
// Switching the object on is left to the caller.
std::shared_ptr<ChestRewardView> BuildChestRewardView(Transform* parent, const ChestRewardLayoutTuning& tuning) {
  auto root = UiObject("ChestReward", parent, false);
  auto view = root->AddComponent<ChestRewardView>();
  LayOutChestRewardView(*view, tuning);
  return view;
}

// Runs the same layout on a template object that has no parent, and leaves it inactive.
std::shared_ptr<GameObject> MakeChestRewardTemplate(const ChestRewardLayoutTuning& tuning) {
  auto root = GameObject::CreateTemplate("ChestReward");
  root->AddComponent<engine::RectTransform>();
  LayOutChestRewardView(*root->AddComponent<ChestRewardView>(), tuning);
  root->SetActive(false);
  return root;
}

void RegisterChestRewardTemplate() {
  // Registers a function, not a finished screen: the layout is built when the function is called
  // with the designer values.
  platform::assets::Addressables::RegisterTemplate(
      ChestRewardLayoutAddress,
      [](const nlohmann::json& values) { return MakeChestRewardTemplate(ChestRewardLayoutTuning::FromJson(values)); });
}

}  // namespace game::features::chests
