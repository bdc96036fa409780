/*
 * Builds the two duel display templates in code and registers their builders under addresses. Each
 * builder starts with CommonHud, which creates the root, the controller and the parts both duel
 * types share, then adds its own lure card section, an animation controller and an installer, and
 * wires them together by pointer. The order follows the wiring: a component has to exist before
 * another one can be given it. Designer values may replace the countdown format and the card move
 * time; everything else is fixed here.
 */
#include "game/features/duels/screens/duel_interface_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/features/duels/screens/countdown_controller.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_interface_panels.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/participant_panels.h"
#include "game/features/duels/screens/surrender_button_controller.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/screen_snapshot.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using fishing::layouts::Child;
using fishing::layouts::Part;
using DuelType = ::Common::Base::Types::Enums::DuelType;

// Builds one block of card statistics, with a child object per row, and returns the view with its
// four row fields filled. The Master layout calls it once per card, the Simple one once.
std::shared_ptr<cards_menu::CardStatsView> Stats(GameObject& parent, const std::string& name) {
  auto object = Child(parent, name);
  auto stats = object->AddComponent<cards_menu::CardStatsView>();
  // Each pair joins the address of a field with the name of its row object. The pairs are copies,
  // but writing through slot still reaches the view, so _fishWeight ends up with the row "Weight".
  // The list compiles only while the four fields have the same type.
  for (auto [slot, rowName] : {std::pair{&stats->_rodSpeed, "RodSpeed"}, std::pair{&stats->_fishZone, "FishZone"},
                               std::pair{&stats->_fishWeight, "Weight"}, std::pair{&stats->_fishPoints, "Points"}}) {
    auto rowObject = Child(*object, rowName);
    auto row = rowObject->AddComponent<cards_menu::FishAttributeController>();
    row->ValueText = Part<widgets::Text>(*rowObject, "Value");
    row->NexValueParent = Child(*rowObject, "Next");
    // The text sits on the "Next" object itself and not on a child, so the parent and the text of
    // the next value are one object and are switched on and off together.
    row->NexValueText = row->NexValueParent->AddComponent<widgets::Text>();
    *slot = row;
  }
  return stats;
}

// Takes the base class, so the two-card switcher and the single card share this code. It fills
// four fields of that base: the button, its view, and the effect's animator and events.
void UpgradeButton(BaseDuelLureCardController& cards, GameObject& parent) {
  auto object = Child(parent, "UpgradeButton");
  cards._upgradeButton = object->AddComponent<widgets::Button>();
  object->AddComponent<widgets::Image>();
  auto view = object->AddComponent<cards_menu::UpgradeButtonController>();
  view->_button = cards._upgradeButton;
  view->_upgradeLabel = Part<widgets::Text>(*object, "Header");
  view->_priceLabel = Part<widgets::Text>(*object, "Price");
  view->_upgradeEffect = Child(*object, "Glow");
  cards._upgradeButtonController = view;
  // The effect hangs beside the button under the same parent, not below it, so hiding the button
  // leaves the effect alone.
  auto effect = Child(parent, "UpgradeEffect");
  cards._lureUpgradeAnimator = effect->AddComponent<widgets::Animator>();
  cards._cardUpgradeEvents = effect->AddComponent<Quellbay::Utils::AnimationEvents>();
}

// A card view under a holder whose canvas draws it.
std::shared_ptr<ui::BaseCardView> HeldCard(GameObject& parent, const std::string& name, std::shared_ptr<widgets::Canvas>& canvas) {
  // The name gives both levels: "FirstCard" becomes a "FirstCardHolder" with the card "FirstCard"
  // inside. The canvas goes back through the reference parameter, the view through the return
  // value.
  auto holder = Child(parent, name + "Holder");
  canvas = holder->AddComponent<widgets::Canvas>();
  // Gives the holder a drawing order of its own; without it the canvas would follow its parent and
  // the two cards could not be put in front of each other by canvas order.
  canvas->SetOverrideSorting(true);
  return ui::BuildLureCardView(*Child(*holder, name));
}

// Carries what the two builders still need after the shared part: the root to add to, the
// controller to finish wiring, and the animator that the animation controller has to share with
// the countdown.
struct Hud {
  std::shared_ptr<GameObject> root;
  std::shared_ptr<DuelInterfaceController> controller;
  std::shared_ptr<widgets::Animator> animator;
};

// The name becomes both the name of the root object and the name given to the value reader. The
// type is stored in the controller and also decides which panels are built.
Hud CommonHud(const char* name, DuelType type, const nlohmann::json& values) {
  const services::balancing::AssetReader reader(name);
  auto root = GameObject::CreateTemplate(name);
  root->AddComponent<engine::RectTransform>();
  auto hud = root->AddComponent<DuelInterfaceController>();
  hud->_duelType = type;
  auto animator = root->AddComponent<widgets::Animator>();

  auto countdownObject = Child(*root, "Countdown");
  auto countdown = countdownObject->AddComponent<CountdownController>();
  countdown->_timeText = Part<widgets::Text>(*countdownObject, "Time");
  countdown->_animator = animator;
  // If the values are not a JSON object or lack this key, the reader is not called and the
  // countdown keeps the format it was created with.
  if (values.is_object() && values.contains("_defaultFormat")) reader.String(values, "_defaultFormat", "the layout", countdown->_defaultFormat);
  countdownObject->SetActive(false);
  hud->_duelCountdown = countdown;

  auto surrenderObject = Child(*root, "SurrenderButton");
  auto surrender = surrenderObject->AddComponent<SurrenderButtonController>();
  surrender->_button = surrenderObject->AddComponent<widgets::Button>();
  surrenderObject->AddComponent<widgets::Image>();
  // Starts hidden, since the display decides during the duel when giving up is offered.
  surrenderObject->SetActive(false);
  hud->_surrenderButtonController = surrender;

  auto finish = Child(*root, "DuelFinish");
  hud->_duelFinishContainer = finish;
  hud->_duelFinishTitleWinBG = Child(*finish, "TitleWinBG");
  hud->_duelFinishTitleLoseBG = Child(*finish, "TitleLoseBG");
  hud->_duelFinishTitleTimeOutBG = Child(*finish, "TitleTimeOutBG");
  hud->_duelFinishTitle = Part<widgets::Text>(*finish, "Title");
  hud->_duelFinishMessageBG = Child(*finish, "MessageBG");
  // A child of the message background, not of the container directly, so a finish without a
  // message can hide both by switching off one object.
  hud->_duelFinishMessage = Part<widgets::Text>(*hud->_duelFinishMessageBG, "Message");
  finish->SetActive(false);

  auto blur = Child(*root, "BlurredBackground");
  auto capturer = blur->AddComponent<ui::UIEffectSnapshotSafeCaptureFix>();
  capturer->_snapshot = blur->AddComponent<widgets::ScreenSnapshot>();
  hud->_burredEffectCapturer = capturer;

  // The flag is true for Master and false for Simple. The four results are stored as plain
  // components, which is all the controller's fields ask for.
  const auto panels = screens::AddDuelInterfacePanels(*root, type == DuelType::Master);
  hud->_playerController = panels.player;
  hud->_opponentController = panels.opponent;
  hud->_opponentStatusController = panels.opponentStatus;
  hud->_scores = panels.scores;
  return {root, hud, animator};
}

// Returns half a second unless the designer values hold the key: {} gives 0.5, while
// {"_cardsVfxMoveTime": 0.8} is read as 0.8.
float MoveTime(const char* name, const nlohmann::json& values) {
  float seconds = 0.5f;
  if (values.is_object() && values.contains("_cardsVfxMoveTime"))
    services::balancing::AssetReader(name).Float(values, "_cardsVfxMoveTime", "the layout", seconds);
  return seconds;
}

}  // namespace

std::shared_ptr<GameObject> MakeMasterDuelUILayout(const nlohmann::json& designerValues) {
  auto hud = CommonHud("DuelUI", DuelType::Master, designerValues);
  auto cardsObject = Child(*hud.root, "LureCards");
  auto switcher = cardsObject->AddComponent<InGameLureSelectionController>();
  switcher->_cardsVfxMoveTime = MoveTime("DuelUI", designerValues);
  auto content = Child(*cardsObject, "CardsContent");
  switcher->_cardsContent = fishing::layouts::RectOf(*content);
  switcher->_cardsAnimator = content->AddComponent<widgets::Animator>();
  // Has to exist before the cards are built, because HeldCard writes each card's canvas straight
  // into a field of this component.
  auto events = content->AddComponent<LureCardAnimationEvents>();
  switcher->_firstCard = HeldCard(*content, "FirstCard", events->_firstCard);
  switcher->_secondCard = HeldCard(*content, "SecondCard", events->_secondCard);
  switcher->_firstCardStats = Stats(*cardsObject, "FirstCardStats");
  switcher->_secondCardStats = Stats(*cardsObject, "SecondCardStats");
  switcher->_selectButton = Part<widgets::Button>(*cardsObject, "SelectButton");
  UpgradeButton(*switcher, *cardsObject);
  cardsObject->SetActive(false);
  hud.controller->_duelLureCardsController = switcher;
  // The player's panel marks the slot of the card switched to.
  if (const auto panel = std::dynamic_pointer_cast<screens::DuelParticipantController>(hud.controller->_playerController))
    panel->_lureSwitcher = switcher;

  // Comes after the switcher, which it needs. The same object goes into the controller's
  // base-typed field and into the installer's Master-typed one.
  auto animation = hud.root->AddComponent<MasterDuelInterfaceAnimationController>();
  animation->_duelUiAnimator = hud.animator;
  animation->_inGameLureSelectionController = switcher;
  hud.controller->_duelInterfaceAnimationController = animation;
  auto installer = hud.root->AddComponent<MasterDuelInterfaceControllerInstaller>();
  installer->_duelInterfaceController = hud.controller;
  installer->_animationController = animation;
  installer->_inGameLureSelectionController = switcher;
  // The template is left inactive, so the display stays out of sight until something activates it.
  hud.root->SetActive(false);
  return hud.root;
}

std::shared_ptr<GameObject> MakeSimpleDuelUILayout(const nlohmann::json& designerValues) {
  auto hud = CommonHud("SimpleDuelUI", DuelType::Simple, designerValues);
  auto cardsObject = Child(*hud.root, "LureCard");
  auto card = cardsObject->AddComponent<SimpleDuelLureCardController>();
  card->_cardsVfxMoveTime = MoveTime("SimpleDuelUI", designerValues);
  // Here the card controller's own object is also the content that moves, where the Master layout
  // uses a separate "CardsContent" child with its own animator.
  card->_cardsContent = fishing::layouts::RectOf(*cardsObject);
  // A lone card needs no canvas of its own, as there is no second one to be drawn in front of; a
  // plain "CardPlace" object holds it.
  card->_card = ui::BuildLureCardView(*Child(*Child(*cardsObject, "CardPlace"), "Card"));
  card->_cardStats = Stats(*cardsObject, "CardStats");
  UpgradeButton(*card, *cardsObject);
  cardsObject->SetActive(false);
  hud.controller->_duelLureCardsController = card;

  auto animation = hud.root->AddComponent<SimpleDuelInterfaceAnimationController>();
  animation->_duelUiAnimator = hud.animator;
  hud.controller->_duelInterfaceAnimationController = animation;
  auto installer = hud.root->AddComponent<SimpleDuelInterfaceControllerInstaller>();
  installer->_duelInterfaceController = hud.controller;
  installer->_animationController = animation;
  hud.root->SetActive(false);
  return hud.root;
}

// Builds nothing itself; it hands over the two functions. It has to run before either address is
// requested.
void RegisterDuelInterfaceLayouts() {
  platform::assets::Addressables::RegisterTemplate(MasterDuelUILayoutAddress, MakeMasterDuelUILayout);
  platform::assets::Addressables::RegisterTemplate(SimpleDuelUILayoutAddress, MakeSimpleDuelUILayout);
}

}  // namespace game::features::duels
