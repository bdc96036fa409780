/*
 * Builds the area selector and new-area rewards popups in code and binds them into the dependency
 * container. RegisterAreaScreensLayouts hands one builder per popup to Addressables under its
 * address. Each builder makes a template object, lays out an inactive view beneath it, and adds an
 * installer holding that view. The installer's InstallBindings then binds the presenter and a
 * popup provider that supplies the view. Layout has to fill the view's fields before the installer
 * uses it, and the selector's designer values go on after its layout.
 */
#include "game/features/reward_screens/areas/area_screens_installers.h"

#include <string>

#include <nlohmann/json.hpp>

#include "game/features/reward_screens/areas/area_selector_data.h"
#include "game/features/reward_screens/areas/area_selector_presenter.h"
#include "game/features/reward_screens/areas/new_area_rewards_popup.h"
#include "game/features/cards/boosters/boosters_service.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/strategy_ids.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "libs/game_utils/installer_fields.h"
#include "libs/game_utils/scene_components.h"
#include "platform/assets/addressables.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;
using engine::GameObject;
using engine::Transform;

// Seconds of the area name's and the next area's picture's animations.
constexpr float AreaAnimationLength = 0.3f;

// Each object gets a RectTransform here, which is why LayOut can fetch one from the scroll's
// content without a check.
std::shared_ptr<GameObject> UiObject(const std::string& name, Transform* parent) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

// Returns the new component, not its object; the object is reached through the component or the
// parent.
template <class T>
std::shared_ptr<T> PartOn(const std::string& name, Transform* parent) {
  return UiObject(name, parent)->template AddComponent<T>();
}

// One look of a button (selected or not): background, number, lures button, animator.
void LayOutLook(AreaButtonView& button, GameObject& look, bool active) {
  // The mask image and the animator go on the look itself, the rest on children, so switching the
  // look off in SetSelection takes all of them along.
  auto* root = &look.transform();
  auto background = PartOn<widgets::Image>("Background", root);
  auto number = PartOn<widgets::Text>("Number", root);
  auto lures = PartOn<widgets::Button>("LuresButton", root);
  auto mask = look.AddComponent<widgets::Image>();
  auto animator = look.AddComponent<widgets::Animator>();
  if (active) {
    button._activeAreaBackground = background;
    button._activeAreaNumber = number;
    button._activeLuresButton = lures;
    button._activeButtonMaskImage = mask;
    button._activeAnimator = animator;
    // The two name labels are not named alike: the selected look's is _activeAreaNameText, the
    // other look's plain _AreaNameText. Setup writes the same name into both.
    button._activeAreaNameText = PartOn<widgets::Text>("Name", root);
  } else {
    button._inactiveAreaBackground = background;
    button._inactiveAreaNumber = number;
    button._inactiveLuresButton = lures;
    button._inactiveButtonMaskImage = mask;
    button._inactiveAnimator = animator;
    button._AreaNameText = PartOn<widgets::Text>("Name", root);
  }
}

void LayOutButton(AreaButtonView& button, Transform* root) {
  // The location button sits on the button's root, outside both looks, so it stays in place
  // whichever look is shown.
  button._locationButton = root->gameObject().AddComponent<widgets::Button>();
  auto active = UiObject("ActiveArea", root);
  auto inactive = UiObject("InactiveArea", root);
  button._activeArea = active;
  button._inactiveArea = inactive;
  LayOutLook(button, *active, true);
  LayOutLook(button, *inactive, false);
  button._lockIcon = UiObject("Lock", root);
  button._progressBarObject = UiObject("ProgressBar", root);
  button._progressBar = button._progressBarObject->AddComponent<widgets::Image>();
  // The filled type makes the visible part of the picture follow the fill amount from SetProgress.
  button._progressBar->type = widgets::ImageType::Filled;
  button._progressText = PartOn<widgets::Text>("ProgressText", &button._progressBarObject->transform());
  button._tapToPlayRoot = UiObject("TapToPlay", root);
  button._fade = PartOn<widgets::Image>("Fade", root);
  button._comingSoonText = PartOn<widgets::Text>("ComingSoon", root);
  button._luresText = PartOn<widgets::Text>("LuresText", root);
  button._conditionText = PartOn<widgets::Text>("Condition", root);
  // Made once for the template; copies keep pointing at this same material, so a change to it
  // would show on all of them.
  button._grayscaleMaterial = std::make_shared<engine::Material>("Grayscale");
}

void LayOut(AreaSelectorView& view, Transform* root) {
  view._canvasGroup = root->gameObject().AddComponent<widgets::CanvasGroup>();
  view._locationsTapoutZone = PartOn<widgets::Button>("TapOutZone", root);
  auto scroll = UiObject("Scroll", root);
  view._scroll = scroll->AddComponent<widgets::ScrollRect>();
  view._areaViewsRoot = UiObject("Content", &scroll->transform())->GetComponent<engine::RectTransform>();
  // The row's root and the scroll's content are one transform, so whatever is placed under the
  // root scrolls.
  view._scroll->content = view._areaViewsRoot;
  view._areaName = PartOn<widgets::Text>("AreaName", root);
  // The area name plays its show each time the popup is enabled; the next
  // area's picture plays once the row has hidden. Each ends with its
  // completion call.
  const widgets::Animator::Clip show{AreaAnimationLength, {{AreaAnimationLength, "OnComplete"}}, "", ""};
  auto areaName = UiObject("AreaNameAnimation", root);
  areaName->AddComponent<widgets::Animator>()->SetClip("Show", show);
  // Sits on the same object as the animator, whose clip makes the "OnComplete" call at 0.3
  // seconds, its very end.
  view._showAreaNameCompleteAnimationEvents = areaName->AddComponent<Quellbay::Utils::AnimationEvents>();
  auto progressBar = UiObject("NewAreaProgressBar", root);
  view._newAreaProgressBarAnimator = progressBar->AddComponent<widgets::Animator>();
  // Idle is the waiting state: the clip starts on ShowTrigger, not when the object is enabled as
  // with the area name.
  view._newAreaProgressBarAnimator->AddState("Idle");
  view._newAreaProgressBarAnimator->AddTransition("Idle", "Show", AreaSelectorView::ShowTrigger);
  view._newAreaProgressBarAnimator->SetClip("Show", show);
  view._showAreaNameImageCompleteAnimationEvents = progressBar->AddComponent<Quellbay::Utils::AnimationEvents>();
  // The button template, kept inactive beside the row.
  auto buttonObject = UiObject("AreaButton", root);
  // Switched off before the view is added: AreaButtonView's Awake hooks just the lures buttons it
  // finds, and LayOutButton has not set them yet.
  buttonObject->SetActive(false);
  auto button = buttonObject->AddComponent<AreaButtonView>();
  LayOutButton(*button, &buttonObject->transform());
  view._areaButtonTemplate = button;
}

// Fills the view's four parts. The label "Claim" is not kept in a field, so the view has no direct
// handle to change it.
void LayOut(NewAreaRewardsPopupView& view, Transform* root) {
  view._areaName = PartOn<widgets::Text>("AreaName", root);
  view._areaArt = PartOn<widgets::Image>("AreaArt", root);
  view._chestImage = PartOn<widgets::Image>("Chest", root);
  auto button = UiObject("OpenButton", root);
  button->AddComponent<widgets::Image>();
  view._openButton = button->AddComponent<widgets::Button>();
  PartOn<widgets::Text>("Text", &button->transform())->SetText("Claim");
}

// Overrides a default only where the designer gives a number. {"_autoScrollTime": 1} changes that
// one field, while a missing key or a string such as "1" leaves the default. Values that are not
// an object, null included, change nothing. A new tunable field needs its own line here.
void ApplyTuning(AreaSelectorView& view, const nlohmann::json& values) {
  if (!values.is_object()) return;
  const auto read = [&](const char* key, float& field) {
    if (const auto found = values.find(key); found != values.end() && found->is_number()) field = found->get<float>();
  };
  read("_inactiveButtonActualWidth", view._inactiveButtonActualWidth);
  read("_autoScrollTime", view._autoScrollTime);
  read("_nextAreaButtonAnimationDelay", view._nextAreaButtonAnimationDelay);
  read("_nextAreaButtonAnimationDelayDelta", view._nextAreaButtonAnimationDelayDelta);
}

}  // namespace

// The root is switched off before the view goes on and is returned that way, so the view is not
// shown half built; showing it is left to the caller's side.
std::shared_ptr<AreaSelectorView> BuildAreaSelectorLayout(Transform* parent) {
  auto root = UiObject("AreaSelectorPopup", parent);
  root->SetActive(false);
  auto view = root->AddComponent<AreaSelectorView>();
  LayOut(*view, &root->transform());
  return view;
}

// Follows the same order as the selector: inactive root, view, then parts.
std::shared_ptr<NewAreaRewardsPopupView> BuildNewAreaRewardsLayout(Transform* parent) {
  auto root = UiObject("NewAreaRewards", parent);
  root->SetActive(false);
  auto view = root->AddComponent<NewAreaRewardsPopupView>();
  LayOut(*view, &root->transform());
  return view;
}

// The result has two levels: the template carries the installer, and the popup's own inactive root
// lies beneath it. Showing or hiding the popup therefore leaves the installer's object alone.
std::shared_ptr<GameObject> MakeAreaSelectorPopupLayout(const nlohmann::json& designerValues) {
  auto layout = GameObject::CreateTemplate("AreaSelection");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildAreaSelectorLayout(&layout->transform());
  // Runs after the defaults are in place and before the installer gets the view.
  ApplyTuning(*view, designerValues);
  layout->AddComponent<AreaSelectorInstaller>()->_areaSelectorView = view;
  return layout;
}

// Has no tunable fields, so the values go unused; the parameter keeps the signature the same as
// the selector's builder, as both are registered the same way.
std::shared_ptr<GameObject> MakeNewAreaRewardsLayout(const nlohmann::json&) {
  auto layout = GameObject::CreateTemplate("NewAreaReward");
  layout->AddComponent<engine::RectTransform>();
  auto view = BuildNewAreaRewardsLayout(&layout->transform());
  layout->AddComponent<NewAreaRewardsPopupInstaller>()->_newAreaRewardsPopupView = view;
  return layout;
}

// Passes the builders themselves, not finished layouts. Has to run before either address is
// loaded.
void RegisterAreaScreensLayouts() {
  platform::assets::Addressables::RegisterTemplate(AreaSelectorPopupLayoutAddress, &MakeAreaSelectorPopupLayout);
  platform::assets::Addressables::RegisterTemplate(NewAreaRewardsLayoutAddress, &MakeNewAreaRewardsLayout);
}

void AreaSelectorInstaller::InstallBindings() {
  auto& container = Container();
  const auto view = Quellbay::Utils::Filled(_areaSelectorView, "AreaSelectorInstaller", "_areaSelectorView");
  // One shared object answers to all three types, so what is written through one interface is seen
  // through the others.
  container.Bind<AreaSelectorData, IAreaSelectorData, ui::IAreaSelectorDataAccess>().To<AreaSelectorData>().AsSingle();
  container.Bind<AreaSelectorModel, fishing::IAreaSelectorModel>().To<AreaSelectorModel>().AsSingle();
  // NonLazy creates the presenter with the container, even if nothing asks for it.
  container.Bind<AreaSelectorPresenter>().AsSingle().NonLazy();
  // FromResolve ties the interface to the presenter bound above; a separate single binding could
  // give a second presenter with its own state. The next two bindings do the same.
  container.Bind<platform::di::IInitializable>().To<AreaSelectorPresenter>().FromResolve();
  container.Bind<platform::IDisposable>().To<AreaSelectorPresenter>().FromResolve();
  // The id tells this popup state from others bound to the same interface, such as the rewards
  // popup's.
  container.Bind<ui::IPopupState>().To<AreaSelectorPresenter>().WithId(fishing::strategy_ids::AreaSelector.value).FromResolve();
  // The lambda holds its own shared pointer, so the view stays alive after this method returns.
  // Injection uses the container handed to the lambda, not the one captured here.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<AreaSelectorView>(
      container, container.CreateSubContainer(),
      [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); }, ui::QuellbayPopups::AreaSelector);
}

void NewAreaRewardsPopupInstaller::InstallBindings() {
  auto& container = Container();
  const auto view = Quellbay::Utils::Filled(_newAreaRewardsPopupView, "NewAreaRewardsPopupInstaller", "_newAreaRewardsPopupView");
  // Unlike the selector's presenter, this one is not bound as IInitializable or IDisposable, so
  // the container will not call it through those interfaces.
  container.Bind<NewAreaRewardsPopupPresenter>().AsSingle().NonLazy();
  container.Bind<ui::IPopupState>()
      .To<NewAreaRewardsPopupPresenter>()
      .WithId(fishing::strategy_ids::NewAreaRewards.value)
      .FromResolve();
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<NewAreaRewardsPopupView>(
      container, container.CreateSubContainer(),
      [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); }, ui::QuellbayPopups::NewAreaRewards);
}

}  // namespace game::features::reward_screens
