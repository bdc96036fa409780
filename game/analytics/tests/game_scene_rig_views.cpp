/*
 * Gives the rig real view components on game objects of their own, and lets tests show and hide
 * four of them as popups. MakeViews comes first, as the popup methods and GiveRodsMenuItsSection
 * use what it creates. The objects are kept in _objects, which the destructor walks to destroy
 * them.
 */
#include "game/analytics/tests/game_scene_rig.h"

#include <typeindex>

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/container_contexts.h"
#include "platform/storage/preferences_holder.h"

// The rig's views on objects of their own and the popup machinery that
// shows four of them.
namespace game::analytics::scene_testing {

namespace {

// The RectTransform is added before the view, so it is already there when the component is
// created. The object is stored in the caller's list, which keeps it alive and marks it for
// destruction with the rig.
template <class T>
std::shared_ptr<T> ViewOnItsObject(std::vector<std::shared_ptr<platform::engine::GameObject>>& objects,
                                   const std::string& name) {
  auto object = platform::engine::GameObject::Create(name);
  object->AddComponent<platform::engine::RectTransform>();
  objects.push_back(object);
  return object->AddComponent<T>();
}

}  // namespace

void GameSceneRig::MakeViews() {
  fishingInterface = ViewOnItsObject<fishing::FishingGameInterfaceController>(_objects, "FishingInterface");
  shopInterface = ViewOnItsObject<features::shop::ShopInterfaceController>(_objects, "Shop");
  offerWindow = ViewOnItsObject<features::shop::OfferPackDetailsWindow>(_objects, "OfferPack");
  expPage = ViewOnItsObject<ui::ExpTutorialScreenController>(_objects, "ExpPage");
  starPage = ViewOnItsObject<ui::StarTutorialScreenController>(_objects, "StarPage");
  duelPage = ViewOnItsObject<ui::DuelTutorialScreenController>(_objects, "DuelPage");
  settingsView = ViewOnItsObject<ui::SettingsPopup>(_objects, "Settings");
  areaSelectorView = ViewOnItsObject<features::reward_screens::AreaSelectorView>(_objects, "AreaSelector");
  luresMenuView = ViewOnItsObject<features::cards_menu::LuresMenuView>(_objects, "LuresMenu");
  rodsMenuView = ViewOnItsObject<features::cards_menu::RodsRootView>(_objects, "RodsMenu");
  // The views start out inactive, so none counts as shown until a test shows it.
  for (const auto& object : _objects) object->SetActive(false);

  // Has to come before the popup service, which takes its stack, manager and layers from this
  // object. The one manager fills three of the service's parameters.
  popups = std::make_unique<ui::testing::PopupRig>(popupLog);
  popupService = std::make_shared<ui::QbPopupService>(popups->stack, popups->manager, popups->manager, popups->manager,
                                                      nullptr, popups->layers);
  popups->Provide(ui::QuellbayPopups::Settings, settingsView);
  popups->Provide(ui::QuellbayPopups::AreaSelector, areaSelectorView);
  popups->Provide(ui::QuellbayPopups::LuresMenu, luresMenuView);
  popups->Provide(ui::QuellbayPopups::RodsMenu, rodsMenuView);

}

// The order matters: the subscriptions go first because their handlers write into the rig, then
// the popup machinery while its views still exist, and the view objects last.
GameSceneRig::~GameSceneRig() {
  _subscriptions.Dispose();
  popups.reset();
  for (const auto& object : _objects) platform::engine::Object::DestroyImmediate(object.get());
}

void GameSceneRig::ShowPopup(ui::QuellbayPopups id) { popups->Show(id); }

// Hides the view directly instead of going through popups. The two arrays are matched by index, so
// LuresMenu at index 2 hides luresMenuView; an id outside the four does nothing.
void GameSceneRig::HidePopup(ui::QuellbayPopups id) {
  std::shared_ptr<ui::BaseViewController> views[] = {settingsView, areaSelectorView, luresMenuView, rodsMenuView};
  const ui::QuellbayPopups ids[] = {ui::QuellbayPopups::Settings, ui::QuellbayPopups::AreaSelector,
                                    ui::QuellbayPopups::LuresMenu, ui::QuellbayPopups::RodsMenu};
  for (size_t i = 0; i < 4; ++i)
    if (ids[i] == id) views[i]->Hide(true);
}

// Hangs the section's object under the rods menu and does not add it to _objects, so it is tied to
// its parent there.
void GameSceneRig::GiveRodsMenuItsSection() {
  auto sectionObject = platform::engine::GameObject::Create("RodInfoSection", &rodsMenuView->transform());
  sectionObject->AddComponent<platform::engine::RectTransform>();
  rodInfoSection = sectionObject->AddComponent<features::cards_menu::RodInfoSectionView>();
  auto context = rodsMenuView->gameObject().AddComponent<platform::engine::GameObjectContextComponent>();
  // The context stores the installer, and a weak pointer keeps that from holding the section
  // alive. The rig's own rodInfoSection keeps it valid for the lock.
  std::weak_ptr<features::cards_menu::RodInfoSectionView> section = rodInfoSection;
  context->AddInstaller([section](platform::di::DiContainer& container) {
    ui::MvpdStaticExtensions::BindsSubViewsProvider(container);
    ui::MvpdStaticExtensions::BindSubViewInfo(container, section.lock(), std::nullopt, std::nullopt,
                                              std::type_index(typeid(features::cards_menu::RodInfoSectionView)));
  });
  context->RunUnder(std::make_shared<platform::di::DiContainer>());
}

}  // namespace game::analytics::scene_testing
