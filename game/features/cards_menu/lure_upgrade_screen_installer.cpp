/*
 * Builds the upgrade screen's template in code and binds the screen and its controller into the
 * container. MakeLureUpgradeScreenLayout creates the object tree, wires each element into the
 * screen's fields and puts the installer on the root; RegisterLureUpgradeScreenLayout makes that
 * function available under the layout's address. When a copy of the template is installed,
 * InstallBindings hands out the screen that belongs to that copy.
 */
#include "game/features/cards_menu/lure_upgrade_screen_installer.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/features/cards_menu/lure_upgrade_screen.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/player_state/currency_accounting.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/assets/addressables.h"
#include "platform/system/exceptions.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;
using engine::GameObject;
using platform::ui::Text;

// A missing screen is reported here, before anything is bound, and not later when something asks
// for it.
void LureUpgradeScreenInstaller::InstallBindings() {
  auto& container = Container();
  if (!_screen) throw platform::InvalidOperationException("LureUpgradeScreenInstaller: '_screen' is not set.");
  // Binds the screen that already exists in the layout, while the controller on the next line is
  // created by the container and shared.
  container.Bind<LureUpgradeScreen>().FromInstance(_screen);
  container.Bind<LureUpgradeController>().AsSingle();
}

// Without this a cloned installer would bind the template's screen instead of the one cloned with
// it.
void LureUpgradeScreenInstaller::OnCloned(const engine::CloneMap& map) { map.Remap(_screen); }

namespace {

using fishing::layouts::Child;
using fishing::layouts::Part;

// Makes one statistics row: a child object with the stat component and its two texts. TStat lets
// the experience row use its own type with the same structure.
template <class TStat>
std::shared_ptr<TStat> Stat(GameObject& parent, const char* name) {
  auto object = Child(parent, name);
  auto stat = object->AddComponent<TStat>();
  stat->_valueText = Part<Text>(*object, "Value");
  stat->_nextValueText = Part<Text>(*object, "NextValue");
  // The next value starts hidden and appears once LureStat::UpdateModel gets a non-empty one. Rows
  // that are never updated keep it hidden.
  stat->_nextValueText->gameObject().SetActive(false);
  return stat;
}

}  // namespace

// Children are attached to the root as they are made, and the root is switched off at the end, so
// a copy stays hidden until it is shown.
std::shared_ptr<GameObject> MakeLureUpgradeScreenLayout(const nlohmann::json& designerValues) {
  const services::balancing::AssetReader reader("LureUpgradeScreen");
  auto root = GameObject::CreateTemplate("LureUpgradeScreen");
  root->AddComponent<engine::RectTransform>();
  auto screen = root->AddComponent<LureUpgradeScreen>();
  // Designer values that are not an object, null included, are ignored here and the delay keeps
  // its default of 0.5.
  if (designerValues.is_object()) reader.Float(designerValues, "hideDelayAfterUpgrade", "the layout", screen->hideDelayAfterUpgrade);
  screen->_canvas = root->AddComponent<platform::ui::Canvas>();
  // Gives this canvas a sorting order of its own instead of its parent's. Show passes that order
  // on to the resources bar.
  screen->_canvas->SetOverrideSorting(true);
  screen->_backButton = Part<platform::ui::Button>(*root, "BackButton");

  auto upgradeObject = Child(*root, "UpgradeButton");
  screen->_upgradeButton = upgradeObject->AddComponent<platform::ui::Button>();
  auto upgradeView = upgradeObject->AddComponent<UpgradeButtonController>();
  // The screen and the button view share one Button: the screen listens for its clicks, the view
  // sets its look.
  upgradeView->_button = screen->_upgradeButton;
  upgradeView->_upgradeLabel = Part<Text>(*upgradeObject, "Header");
  upgradeView->_priceLabel = Part<Text>(*upgradeObject, "Price");
  upgradeView->_upgradeEffect = Child(*upgradeObject, "Glow");
  screen->_upgradeButtonView = upgradeView;

  screen->_cardView = ui::BuildLureCardView(*Child(*root, "LureCard"));

  auto statsObject = Child(*root, "Stats");
  auto stats = statsObject->AddComponent<LureStatsModelViewController>();
  stats->_weight = Stat<LureStat>(*statsObject, "Weight");
  stats->_health = Stat<LureStat>(*statsObject, "Health");
  stats->_experience = Stat<ExpLureStat>(*statsObject, "Experience");
  stats->_probability = Stat<LureStat>(*statsObject, "Probability");
  screen->_statsBlock = stats;

  screen->_starsText = Part<Text>(*root, "StarsText");
  screen->_bestPointsText = Part<Text>(*root, "BestPointsText");
  screen->_upgradeEffects.push_back(Part<platform::ui::ParticleSystem>(*root, "UpgradeEffect"));

  auto mover = Part<ui::VisualItemMover>(*root, "ExperienceIconMover");
  // The icon starts its flight from the mover's own place.
  mover->_origin = engine::SharedOf(mover->transform());
  // Outside the layout: copies of the screen share the one icon template.
  auto icon = GameObject::CreateTemplate("ExperienceIcon");
  icon->AddComponent<engine::RectTransform>();
  mover->_animatedCoinTemplate = icon;
  // One icon per flight, matching the amount of 1 that the screen passes to Move.
  mover->_maxAmount = 1;
  mover->_amount = 1;
  mover->_audioObjectId = "None";
  // Over the flight the icon keeps size 1, advances evenly from 0 to 1 and has a sideways offset
  // of 0, so it goes straight to its target.
  mover->_itemSizeCurve = engine::AnimationCurve::Constant(0, 1, 1);
  mover->_itemMovementPaceCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  mover->_itemLeftRightMovementOffsetCurve = engine::AnimationCurve::Constant(0, 1, 0);
  screen->_expIconMover = mover;

  // The installer needs this pointer; InstallBindings throws without it.
  root->AddComponent<LureUpgradeScreenInstaller>()->_screen = screen;
  root->SetActive(false);
  return root;
}

// Must run before the address is loaded, as the layout is found through it.
void RegisterLureUpgradeScreenLayout() {
  platform::assets::Addressables::RegisterTemplate(LureUpgradeScreenLayoutAddress, MakeLureUpgradeScreenLayout);
}

}  // namespace game::features::cards_menu
