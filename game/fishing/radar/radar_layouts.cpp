/*
 * Builds the radar's object trees in code instead of loading them from scene files. Each maker
 * creates a template root, adds components and children, connects the references between them and
 * fills in the numbers that designers keep in JSON. The registration at the end ties each maker to
 * an address and has to run before that address is requested. A reference set here to another part
 * of the tree must also be remapped when its component is cloned, or a copy would go on using the
 * template's parts.
 */
#include "game/fishing/radar/radar_layouts.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/services/balancing/designer_values_reader.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"

namespace game::fishing::radar {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using nlohmann::json;
using services::balancing::AssetReader;

using layouts::Child;
using layouts::Part;
using layouts::ReadClips;
using layouts::RectOf;

// The result panel and the target on the field both get their icon here, so a part added to it
// appears in both. The component is returned, and callers reach the object through it.
std::shared_ptr<TargetIcon> MakeIcon(GameObject& parent, const std::string& name) {
  auto icon = Child(parent, name);
  auto view = icon->AddComponent<TargetIcon>();
  view->_background = Part<widgets::Image>(*icon, "Background");
  view->_backgroundArrow = Part<widgets::Image>(*icon, "Arrow");
  view->_fishIcon = Part<widgets::Image>(*icon, "Fish");
  view->_probability = Part<widgets::Text>(*icon, "Probability");
  return view;
}

// Creates three objects side by side under the parent: for the name LeftEdge these are LeftEdge,
// LeftEdgeMain and LeftEdgeSecondary. The two reference points are not children of the pivot, so
// they stay in place when the pivot moves. What should move with the pivot has to be placed under
// the returned component's object.
std::shared_ptr<DoublePivotRadialMover> MakeMover(GameObject& parent, const std::string& name,
                                                  const std::shared_ptr<RadarMovementConfig>& config) {
  auto pivot = Child(parent, name);
  auto mover = pivot->AddComponent<DoublePivotRadialMover>();
  mover->_pivot = engine::SharedOf(pivot->transform());
  mover->_mainPivotPoint = engine::SharedOf(Child(parent, name + "Main")->transform());
  mover->_secondaryPivotPoint = engine::SharedOf(Child(parent, name + "Secondary")->transform());
  mover->_movementConfig = config;
  return mover;
}

}  // namespace

// Builds the screen side of the radar: boosters panel, result panel, bait throwing buttons and
// booster hints. The designer values must hold the sections for the result and the hints; the
// other parts take no values.
std::shared_ptr<GameObject> MakeRadarLayout(const json& designerValues) {
  const AssetReader reader("Radar");
  const std::string at = "the layout";
  auto root = GameObject::CreateTemplate("Radar");
  root->AddComponent<engine::RectTransform>();
  // The installer is added first so that each view can be handed to it as soon as it is built.
  auto installer = root->AddComponent<RadarViewInstaller>();

  auto boosters = Child(*root, "Boosters");
  installer->_radarBoostersViewView = boosters->AddComponent<RadarBoostersView>();
  installer->_radarBoostersViewView->_animator = boosters->AddComponent<widgets::Animator>();

  const json& resultValues = reader.Object(designerValues, "_result", at);
  auto panel = Child(*root, "Result");
  auto result = panel->AddComponent<RadarResultView>();
  installer->_resultView = result;
  result->_animator = panel->AddComponent<widgets::Animator>();
  // The result animator gets its clips from the designer values, unlike the boosters panel's
  // animator above, which is given none here.
  ReadClips(reader, resultValues, at + "._result", *result->_animator);
  result->_animationEvents = panel->AddComponent<RadarAnimationEvents>();
  result->_result = Part<widgets::Text>(*panel, "Result");
  result->_resultVfx = Part<widgets::Text>(*panel, "ResultVfx");
  result->_probabilityResult = Part<widgets::Text>(*panel, "ProbabilityResult");
  result->_targetIcon = MakeIcon(*panel, "FishIcon");
  // The flight animation sits on the icon's own object, not on the panel.
  auto anim = result->_targetIcon->gameObject().AddComponent<FishIconAnim>();
  result->_fishIconAnim = anim;
  const json& flight = reader.Object(resultValues, "_fishIconAnim", at + "._result");
  // The path follows the nesting of the JSON, here "the layout._result._fishIconAnim", and has to
  // be changed along with the keys if a section is moved.
  const std::string flightAt = at + "._result._fishIconAnim";
  reader.Float(flight, "_fishIconInAnimDelay", flightAt, anim->_fishIconInAnimDelay);
  reader.Float(flight, "_fishIconInAnimDuration", flightAt, anim->_fishIconInAnimDuration);
  reader.Float(flight, "_fishIconOutAnimDelay", flightAt, anim->_fishIconOutAnimDelay);
  reader.Float(flight, "_fishIconOutAnimDuration", flightAt, anim->_fishIconOutAnimDuration);
  reader.Float(flight, "_delayBeforeIconDisappear", flightAt, anim->_delayBeforeIconDisappear);

  // The screen view is not given to the radar's installer but to the separate user interface
  // installer at the end of this function.
  auto screen = Child(*root, "BaitThrowingInterface");
  auto screenView = screen->AddComponent<hud::BaitThrowingInterfaceController>();
  screenView->_backButton = Part<widgets::Button>(*screen, "BackButton");
  screenView->_lureCardUpgradeButton = Part<widgets::Button>(*screen, "LureCardUpgradeButton");

  const json& hintValues = reader.Object(designerValues, "_boosterHints", at);
  auto hints = Child(*root, "BoosterHints");
  auto controller = hints->AddComponent<hud::BoosterHintController>();
  // Loops over the addresses of the two members, so that the assignment fills the controller
  // itself.
  for (auto* hint : {&controller->_firstHint, &controller->_secondHint}) {
    // The comparison of addresses tells which of the two cards is being built, and so gives each
    // its own name.
    auto card = Child(*hints, hint == &controller->_firstHint ? "FirstHint" : "SecondHint");
    *hint = card->AddComponent<hud::BoosterHint>();
    (*hint)->_root = RectOf(*card);
    (*hint)->_title = Part<widgets::Text>(*card, "Title");
    (*hint)->_description = Part<widgets::Text>(*card, "Description");
    (*hint)->_icon = Part<widgets::Image>(*card, "Icon");
    // Both cards read the same pair of pivot values, so they cannot be tuned apart without new
    // keys.
    reader.Float(hintValues, "_shownPivotX", at + "._boosterHints", (*hint)->_shownPivotX);
    reader.Float(hintValues, "_hiddenPivotX", at + "._boosterHints", (*hint)->_hiddenPivotX);
  }
  // The root carries two installers: this one receives the screen and the hints, the other the
  // radar's own views.
  auto uiInstaller = root->AddComponent<hud::BaitThrowingGameUIInstaller>();
  uiInstaller->_screenUI = screenView;
  uiInstaller->_boosterHints = controller;
  return root;
}

namespace {

// A splash view on `object`, with its particles and splash object below it.
std::shared_ptr<TargetSplashView> MakeSplashView(GameObject& object, const AssetReader& reader, const json& values,
                                                 const std::string& at) {
  // The view is added to an object that the caller supplies, which lets it be a child of the field
  // in one case and the root of a template in the other.
  auto splash = object.AddComponent<TargetSplashView>();
  reader.Float(values, "_verticalOffset", at, splash->_verticalOffset);
  splash->_particleSystem = Part<widgets::ParticleSystem>(object, "Particles");
  splash->_splashObject = Child(object, "Splash");
  return splash;
}

}  // namespace

// Builds the field with its edges, arc lines, marker, target and splash, and gives each view to
// the installer on the root. The two configs are read once and shared by pointer.
std::shared_ptr<GameObject> MakeRadarFieldLayout(const json& designerValues) {
  const AssetReader reader("RadarField");
  const std::string at = "the layout";
  auto root = GameObject::CreateTemplate("RadarField");
  root->AddComponent<engine::RectTransform>();
  auto installer = root->AddComponent<RadarFieldViewInstaller>();
  // The edges, the arc lines and the marker hold this same config, so the extra length that the
  // edge lines and the marker line add to the field always agrees.
  const auto fieldConfig = FieldConfig::FromJson(reader.Object(designerValues, "_fieldConfig", at));
  // One movement config serves four movers: the two edges, the marker and the target.
  const auto movement = RadarMovementConfig::FromJson(reader.Object(designerValues, "_radarMovementConfig", at));

  installer->_radarFieldActivation = root->AddComponent<RadarFieldActivation>();
  installer->_radarRectReference = root->AddComponent<RadarRectReference>();
  // The radar's rectangle is that of the root itself, so the views below it lie in the same space.
  installer->_radarRectReference->_radarRect = RectOf(*root);

  auto field = Child(*root, "Field");
  auto fieldView = field->AddComponent<FieldView>();
  installer->_fieldView = fieldView;
  fieldView->_animator = field->AddComponent<widgets::Animator>();
  fieldView->_edgesAnimator = field->AddComponent<EdgesAnimator>();
  fieldView->_edgesAnimator->_fieldConfig = fieldConfig;
  fieldView->_edgesAnimator->_leftEdgeRadialMover = MakeMover(*field, "LeftEdge", movement);
  fieldView->_edgesAnimator->_rightEdgeRadialMover = MakeMover(*field, "RightEdge", movement);
  // The line hangs below the mover's object, so it swings with the edge. The edge animator then
  // has to set only its height.
  fieldView->_edgesAnimator->_leftLine = RectOf(*Child(fieldView->_edgesAnimator->_leftEdgeRadialMover->gameObject(), "Line"));
  fieldView->_edgesAnimator->_rightLine = RectOf(*Child(fieldView->_edgesAnimator->_rightEdgeRadialMover->gameObject(), "Line"));
  auto lines = field->AddComponent<HorizontalLinesAnimator>();
  fieldView->_horizontalLinesAnimator = lines;
  lines->_fieldConfig = fieldConfig;
  lines->_startPoint = RectOf(*Child(*field, "LinesStart"));
  const json& lineValues = reader.Object(designerValues, "_horizontalLines", at);
  // The start height stays at 0 unless the reader writes another value. It is stored as the
  // position of an object, which is where the animation reads it from each time the field is
  // shown.
  float start = 0;
  reader.Float(lineValues, "_startPoint", at + "._horizontalLines", start);
  lines->_startPoint->SetAnchoredPosition({0, start});
  // A count of 0 or less creates no lines, and the animator then has no positions to work out.
  int count = 0;
  reader.Integer(lineValues, "_count", at + "._horizontalLines", count);
  // A straight curve from 0 to 1 is passed as the fallback. The same curve is copied into every
  // line, so the lines differ only in where they end.
  const auto curve = reader.Curve(lineValues, "_movementCurve", at + "._horizontalLines", engine::AnimationCurve::Linear(0, 0, 1, 1));
  // The order of creation matters, because a line's index decides its end position: of three
  // lines, Line0 reads the positioning curve at 1, Line1 at 0.5 and Line2 at 0.
  for (int i = 0; i < count; ++i) lines->_lines.push_back({RectOf(*Child(*field, "Line" + std::to_string(i))), curve});

  auto marker = Child(*root, "Marker");
  auto markerView = marker->AddComponent<MarkerView>();
  installer->_markerView = markerView;
  markerView->_animator = marker->AddComponent<widgets::Animator>();
  // The marker is built like an edge, with its line below the pivot: the mover sets the angle and
  // the marker view sets the line's height and length.
  markerView->_radialMover = MakeMover(*marker, "Pivot", movement);
  markerView->_line = RectOf(*Child(markerView->_radialMover->gameObject(), "Line"));
  markerView->_config = fieldConfig;

  auto target = Child(*root, "Target");
  auto targetView = target->AddComponent<TargetView>();
  installer->_targetView = targetView;
  const json& targetValues = reader.Object(designerValues, "_target", at);
  reader.Float(targetValues, "_shootEffectDuration", at + "._target", targetView->_shootEffectDuration);
  targetView->_animator = target->AddComponent<widgets::Animator>();
  targetView->_radialMover = MakeMover(*target, "Pivot", movement);
  // Icon and zone both hang from this rectangle, which in turn hangs from the pivot. Moving the
  // target by angle or shifting the rectangle therefore carries both along.
  targetView->_positioningRect = RectOf(*Child(targetView->_radialMover->gameObject(), "Positioning"));
  targetView->_fishIcon = MakeIcon(targetView->_positioningRect->gameObject(), "FishIcon");
  auto zone = Child(targetView->_positioningRect->gameObject(), "Zone")->AddComponent<MaskedTripleTargetZone>();
  reader.Float(targetValues, "_referenceWidthInDegrees", at + "._target", zone->_referenceWidthInDegrees);
  // The four parts share one name, so they can be told apart only by the members that hold them,
  // not by a search for the name.
  for (auto* part : {&zone->_deadZone, &zone->_actualZone, &zone->_zeroZone, &zone->_zeroZoneMask})
    *part = engine::SharedOf(Child(zone->gameObject(), "ZonePart")->transform());
  targetView->_targetZone = zone;
  // The effect is a child of the target itself and does not lie below the pivot.
  targetView->_upgradeEffect = Part<widgets::ParticleSystem>(*target, "UpgradeEffect");

  installer->_targetSplashView =
      MakeSplashView(*Child(*root, "TargetSplash"), reader, reader.Object(designerValues, "_targetSplash", at), at + "._targetSplash");
  return root;
}

// The view sits on the root here, and the values passed in are the splash's own section, with no
// enclosing key as in the field layout.
std::shared_ptr<GameObject> MakeSceneTargetSplash(const json& designerValues) {
  auto root = GameObject::CreateTemplate("FishSplash");
  MakeSplashView(*root, AssetReader("FishSplash"), designerValues, "the template");
  return root;
}

// The values are not used, but the parameter stays because makers are registered with one common
// signature.
std::shared_ptr<GameObject> MakeRadarIconFlyPositionsLayout(const json&) {
  auto root = GameObject::CreateTemplate("RadarIconFlyPositions");
  root->AddComponent<engine::RectTransform>();
  auto positions = root->AddComponent<RadarIconFlyPositions>();
  positions->_resultFishIconReferencePosition = RectOf(*Child(*root, "ResultFishIcon"));
  positions->_duelFishIconReferencePosition = RectOf(*Child(*root, "DuelFishIcon"));
  // The installer gets no references here, unlike those of the radar and field layouts.
  root->AddComponent<RadarIconFlyPositionsInstaller>();
  return root;
}

// Builds the panel as four groups below the root: result, area bonus, boosters and sonar area.
// Only the score panel's clips come from the designer values.
std::shared_ptr<GameObject> MakeCurrentLureInformationLayout(const json& designerValues) {
  const AssetReader reader("CurrentLureInformation");
  const std::string at = "the layout";
  auto root = GameObject::CreateTemplate("CurrentLureInformation");
  root->AddComponent<engine::RectTransform>();
  auto panel = root->AddComponent<hud::CurrentLureInformationController>();
  root->AddComponent<hud::CurrentLureInformationInstaller>();
  panel->_resultGroup = Child(*root, "Result");
  panel->_minigameResult = Part<widgets::Text>(*panel->_resultGroup, "MinigameResult");
  panel->_areaBonusGroup = Child(*root, "AreaBonus");
  panel->_areaExplore = Part<widgets::Text>(*panel->_areaBonusGroup, "AreaExplore");
  panel->_boostersGroup = Child(*root, "Boosters");
  auto slotsObject = Child(*panel->_boostersGroup, "Slots");
  auto slots = slotsObject->AddComponent<hud::CurrentLureInformationBoostersSlotViewController>();
  panel->_boostersSlotViewController = slots;
  slots->_boostersRoot = Child(*slotsObject, "List");
  slots->_noBoostersMessage = Child(*slotsObject, "NoBoosters");
  // The slots are created in the order of this list, all under one name, so the members are the
  // only way to tell them apart. Each icon is placed on the slot's own object and not on a child.
  for (auto* slot : {&slots->_weight, &slots->_chance, &slots->_speed, &slots->_sonar, &slots->_luck}) {
    *slot = Part<hud::CurrentLureInformationBoosterSlotViewController>(*slots->_boostersRoot, "Slot");
    (*slot)->_icon = (*slot)->gameObject().AddComponent<widgets::Image>();
  }
  auto sonar = Child(*root, "SonarArea");
  panel->_sonarArea = sonar->AddComponent<hud::SonarLureInfoViewController>();
  panel->_sonarArea->_nextButton = Part<widgets::Button>(*sonar, "NextFish");
  // The panel and the sonar area hold the same button, so a change to its state through one is
  // seen by the other.
  panel->_nextFishButton = panel->_sonarArea->_nextButton;
  panel->_sonarArea->_nextButtonText = Child(panel->_nextFishButton->gameObject(), "Text");
  // There are two loading indicators: this one belongs to the next fish button, while the panel's
  // own lies below the cancel button.
  panel->_sonarArea->_loadingIndicator = Child(panel->_nextFishButton->gameObject(), "Loading");
  panel->_fishImage = Part<widgets::Image>(*sonar, "FishImage");
  panel->_fishName = Part<widgets::Text>(*sonar, "FishName");
  panel->_fishPoints = Part<widgets::Text>(*sonar, "FishPoints");
  panel->_cancelFishingButton = Part<widgets::Button>(*sonar, "CancelFishing");
  panel->_cancelButtonText = Child(panel->_cancelFishingButton->gameObject(), "Text");
  panel->_loadingIndicator = Child(panel->_cancelFishingButton->gameObject(), "Loading");
  // The score panel is a child of the result group, so it is shown and hidden along with that
  // group.
  auto score = Child(*panel->_resultGroup, "FishScoreBoosterPanel");
  panel->_fishScoreBoosterPanelAnimator = score->AddComponent<widgets::Animator>();
  ReadClips(reader, reader.Object(designerValues, "_fishScoreBoosterPanel", at), at + "._fishScoreBoosterPanel",
            *panel->_fishScoreBoosterPanelAnimator);
  // The events component shares the animator's object, as it does in the radar's result panel.
  panel->_fishScoreBoosterPanelAnimationEvents = score->AddComponent<Quellbay::Utils::AnimationEvents>();
  return root;
}

// Hands over the makers as functions, so no tree is built at this point. A new layout needs an
// entry here before it can be found by its address.
void RegisterRadarLayouts() {
  using platform::assets::Addressables;
  Addressables::RegisterTemplate(RadarLayoutAddress, MakeRadarLayout);
  Addressables::RegisterTemplate(RadarFieldLayoutAddress, MakeRadarFieldLayout);
  Addressables::RegisterTemplate(RadarIconFlyPositionsLayoutAddress, MakeRadarIconFlyPositionsLayout);
  Addressables::RegisterTemplate(CurrentLureInformationLayoutAddress, MakeCurrentLureInformationLayout);
  Addressables::RegisterTemplate(TargetSplashPathGetter::Path, MakeSceneTargetSplash);
}

}  // namespace game::fishing::radar
