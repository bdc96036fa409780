// The location scene's round interface (the reel button, the fish health bar), its booster views and the
// main screen's resources bar with the explanation pages.
#include "game/startup/location_scene.h"

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_scene_objects.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/main_screen/main_screen_layouts.h"
#include "game/ui/main_screen/resources_group_installer.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/main_screen/tutorial_screen_installer.h"
#include "game/ui/main_screen/tutorial_screen_layout.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "platform/system/exceptions.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/camera.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using namespace location_objects;

// The reel button with its caption and glow, and the fish health bar over a
// screen-sized rectangle; both off until the round shows them.
void LocationScene::BuildRoundInterface(GameObject& root) {
  // A borrowed pointer to the main canvas, so the interface installer and its canvas have to exist
  // before this method is called.
  auto* canvas = &ui->_mainCanvas->transform();
  castButton = root.AddComponent<fishing::CastButtonInstaller>();
  auto buttonObject = UiObject("ReelButton", canvas, false);
  auto button = buttonObject->AddComponent<fishing::ReelButtonController>();
  button->_rect = buttonObject->GetComponent<platform::engine::RectTransform>();
  // Raises the button 220 units above its anchor point, with no sideways shift.
  button->_rect->SetAnchoredPosition({0, 220});
  button->_animator = buttonObject->AddComponent<platform::ui::Animator>();
  // One object serves two fields: its rectangle is kept here, and its picture is added on the next
  // line through that rectangle. This assignment therefore has to come first.
  button->_reelHandle = UiObject("Handle", &buttonObject->transform())->GetComponent<platform::engine::RectTransform>();
  button->_handle = button->_reelHandle->gameObject().AddComponent<platform::ui::Image>();
  button->_innerIcon = UiObject("InnerIcon", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  button->_outerIcon = UiObject("OuterIcon", &buttonObject->transform())->AddComponent<platform::ui::Image>();
  // The power-up picture starts off, while the handle and the two icons start on and appear
  // together with the button.
  button->_powerUp = UiObject("PowerUp", &buttonObject->transform(), false)->AddComponent<platform::ui::Image>();
  button->_powerMoveUiEffects = UiObject("PowerMoveEffects", &buttonObject->transform())->AddComponent<platform::ui::ParticleSystem>();
  castButton->_reelButtonController = button;
  // The caption is a child of the canvas and not of the button, so switching the button off does
  // not hide it. The two are shown and hidden separately.
  auto captionObject = UiObject("ReelButtonText", canvas, false);
  auto caption = captionObject->AddComponent<fishing::ReelButtonTextController>();
  // Makes one caption whose object name is also its text, so text("Throw") creates an object named
  // Throw that reads "Throw". It returns the object and not the text component, because the
  // controller's fields hold objects to be switched on and off. Each caption starts off, as does
  // their parent, so both have to be on for a word to be seen.
  const auto text = [&](const char* name) {
    auto object = UiObject(name, &captionObject->transform(), false);
    object->AddComponent<platform::ui::Text>()->SetText(name);
    return object;
  };
  caption->_throwText = text("Throw");
  caption->_holdText = text("Hold");
  caption->_tapText = text("Tap");
  caption->_pullText = text("Pull");
  caption->_letGoText = text("LetGo");
  castButton->_reelButtonTextController = caption;
  // A child of the button, so the glow can be seen only while the button is on, even after it has
  // been switched on itself.
  castButton->_castButtonGlowController = UiObject("Glow", &buttonObject->transform(), false)->AddComponent<fishing::CastButtonGlowController>();
  // A plain object and not a component: it belongs to no scene object and lives as long as
  // something holds this pointer.
  castButton->_reelInputController = std::make_shared<fishing::pulling::ReelInputController>();

  healthBar = root.AddComponent<fishing::FishHealthBarInstaller>();
  auto area = UiObject("FishHealthBarArea", canvas);
  auto areaRect = area->GetComponent<platform::engine::RectTransform>();
  // A fixed 1080 by 1920 area. The mover below gets this rectangle as its canvas, so the bar is
  // placed within it and not within the real canvas.
  areaRect->SetSizeDelta({1080, 1920});
  auto barObject = UiObject("FishHealthBar", &area->transform(), false);
  barObject->GetComponent<platform::engine::RectTransform>()->SetSizeDelta({200, 40});
  auto bar = barObject->AddComponent<fishing::HealthBar>();
  bar->_fill = UiObject("Fill", &barObject->transform())->AddComponent<platform::ui::Image>();
  // The filled type lets the picture be drawn in part, which is how the bar can show a share of
  // the health. With a simple image the fill amount would have no effect.
  bar->_fill->type = platform::ui::ImageType::Filled;
  bar->_healthText = UiObject("Health", &barObject->transform())->AddComponent<platform::ui::Text>();
  // Off at the start, unlike the health text, so no damage number is seen before there is one to
  // show.
  bar->_damageText = UiObject("Damage", &barObject->transform(), false)->AddComponent<platform::ui::Text>();
  auto mover = barObject->AddComponent<fishing::HealthBarMover>();
  mover->_canvasRect = areaRect;
  // Copied from the scene installer's fields, so the camera and the fish area have to be set
  // before this method runs. Setting them afterwards would not reach the mover.
  mover->_camera = scene->_sceneCamera;
  mover->_fishingArea = scene->_fishArea;
  healthBar->_healthBar = bar;
  healthBar->_healthBarMover = mover;
}

namespace {
// One booster slot: picture, glow, amount and plus sign over a button.
std::shared_ptr<features::cards::BoosterSlotViewController> BoosterSlot(const char* name, platform::engine::Transform* parent) {
  // The slot is created on and takes its visibility from the parent, so one builder serves both
  // the panel, which starts on, and the strip, which starts off.
  auto object = UiObject(name, parent);
  auto slot = object->AddComponent<features::cards::BoosterSlotViewController>();
  slot->_icon = UiObject("Icon", &object->transform())->AddComponent<platform::ui::Image>();
  // The button sits on the slot's own object, so a press anywhere on the slot counts, not just one
  // on the icon.
  slot->_button = object->AddComponent<platform::ui::Button>();
  auto glow = UiObject("Glow", &object->transform())->AddComponent<platform::ui::Animator>();
  // Both states are added before the transitions that name them. The triggers come from the slot
  // controller's own constants, so the animator answers to the same names the controller uses.
  glow->AddState("Hidden");
  glow->AddState("Shown");
  glow->AddTransition("Hidden", "Shown", features::cards::BoosterSlotViewController::GlowShow);
  glow->AddTransition("Shown", "Hidden", features::cards::BoosterSlotViewController::GlowHide);
  slot->_glow = glow;
  slot->_amountText = UiObject("Amount", &object->transform())->AddComponent<platform::ui::Text>();
  // The plus sign starts off and is kept as an object, so it can be switched on as a whole.
  slot->_plus = UiObject("Plus", &object->transform(), false);
  return slot;
}
}  // namespace

// The fishing screen's booster panel and the boosters strip shown over
// other screens, each with its installer; the strip is off until shown.
void LocationScene::BuildBoosterViews(GameObject& root) {
  auto* canvas = &ui->_mainCanvas->transform();
  boostersSlots = root.AddComponent<features::cards::BoostersSlotsViewInstaller>();
  auto panelObject = UiObject("BoostersSlots", canvas);
  auto panel = panelObject->AddComponent<features::cards::BoostersSlotsViewController>();
  // One group on the panel's object lets all the slots be faded or blocked together, without
  // touching each slot.
  panel->_canvasGroup = panelObject->AddComponent<platform::ui::CanvasGroup>();
  panel->_weight = BoosterSlot("Weight", &panelObject->transform());
  panel->_chance = BoosterSlot("Chance", &panelObject->transform());
  panel->_speed = BoosterSlot("Speed", &panelObject->transform());
  panel->_sonar = BoosterSlot("Sonar", &panelObject->transform());
  panel->_luck = BoosterSlot("Luck", &panelObject->transform());
  boostersSlots->_boostersSlotsViewController = panel;

  boostersStatus = root.AddComponent<features::cards::BoostersStatusInstaller>();
  // The false keeps the whole strip hidden, slots included, until something switches this object
  // on.
  auto stripObject = UiObject("BoostersStatus", canvas, false);
  auto strip = stripObject->AddComponent<features::cards::BoostersStatusView>();
  strip->_canvasGroup = stripObject->AddComponent<platform::ui::CanvasGroup>();
  strip->_sortingOrderOverrider = stripObject->AddComponent<Quellbay::Utils::SortingOrderOverrider>();
  strip->_animator = stripObject->AddComponent<platform::ui::Animator>();
  // The strip has the same five boosters as the panel but creates the sonar before the speed,
  // while the panel has them the other way round. Creation order is sibling order, so it matters
  // wherever the slots are arranged by it.
  strip->_weight = BoosterSlot("Weight", &stripObject->transform());
  strip->_chances = BoosterSlot("Chance", &stripObject->transform());
  strip->_sonar = BoosterSlot("Sonar", &stripObject->transform());
  strip->_speed = BoosterSlot("Speed", &stripObject->transform());
  strip->_luck = BoosterSlot("Luck", &stripObject->transform());
  boostersStatus->_boostersStatusView = strip;
  // The template is an inactive child of the strip, so it is not seen itself and goes away with
  // the strip.
  boostersStatus->_iconTemplate = UiObject("BoosterIcon", &stripObject->transform(), false)->AddComponent<platform::ui::Image>();
}

// The strip at the top of the main screen, whose installer also offers it
// as the menus' resources group, and the three explanation pages from their
// catalogue layout. The bar opens the experience page and its stars bar the
// star page, each asked for as a plain view under its id.
void LocationScene::BuildMainScreenViews(GameObject& root) {
  // Both the resources strip and the explanation pages hang from this canvas. The strip is created
  // first, so the pages are drawn over it.
  auto* canvas = &ui->_mainCanvas->transform();
  resourcesGroup = root.AddComponent<game::ui::ResourcesGroupInstaller>();
  resourcesGroup->_resourcesController = game::ui::BuildResourcesGroup(canvas);

  const auto address = game::ui::TutorialScreenLayoutAddress();
  tutorialScreenLayout = InstantiateLayout(address, canvas);
  // The true extends the search to inactive objects, so the installer is found even if the layout
  // arrives with its pages switched off.
  tutorialScreens = tutorialScreenLayout->GetComponentInChildren<game::ui::TutorialScreenInstaller>(true);
  // Fails here, with the layout's address, and not later when a page is first asked for.
  if (!tutorialScreens) throw platform::InvalidOperationException("The layout '" + address + "' has no tutorial screen installer.");
  // This runs when the scene's container is installed, not now. The weak pointer keeps the stored
  // function from holding the pages alive after their layout is gone; in that case their installer
  // is skipped.
  context->AddInstaller([pages = std::weak_ptr<game::ui::TutorialScreenInstaller>(tutorialScreens)](platform::di::DiContainer& container) {
    if (const auto installer = pages.lock()) installer->InstallInto(container);
    // The bar knows its pages just as BaseViewController plus an id. FromResolve passes the
    // request on to the concrete page the installer has bound, so both ways of asking give the
    // same page.
    container.Bind<game::ui::BaseViewController>()
        .To<game::ui::ExpTutorialScreenController>()
        .WithId(game::ui::ExpTutorialScreenId)
        .FromResolve();
    // The same base type as above, so the id alone decides which page is returned.
    container.Bind<game::ui::BaseViewController>()
        .To<game::ui::StarTutorialScreenController>()
        .WithId(game::ui::StarTutorialScreenId)
        .FromResolve();
  });
}

}  // namespace game::startup
