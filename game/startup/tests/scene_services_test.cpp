// What the location scene shares with the project: the time scale and the
// layout signal, the hub, the fish templates, the eager bindings and the
// scene's visibility.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "game/features/cards_menu/cards_menu_page.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/collections/collections_button/collection_button_installer.h"
#include "game/features/collections/collections_button/collections_button_presenter.h"
#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/rod_selector/button/rod_selector_button_presenter.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/data/locations_model.h"
#include "game/features/rod_selector/rod_selector_installers.h"
#include "game/features/rod_selector/rod_selector_presenter.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/services/performance/quality_switchers.h"
#include "game/startup/hub_adapters.h"
#include "game/ui/quest_events_button_face.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/scene_mono_controller.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace di = platform::di;
using platform::engine::GameObject;

// What the application holds of the toolkit: one time-scale service seen from
// every scene, and the layout signal on the application's bus reaching a
// switchable layout of the scene until the scene ends.
TEST_F(SceneInstallers, TheSceneSharesTheTimeScaleServiceAndHearsTheLayoutSignal) {
  Load();
  auto scene = Scene();
  EXPECT_EQ(scene->Resolve<ui::GameTimeScaleChangingService>(), Project()->Resolve<ui::GameTimeScaleChangingService>());
  auto object = GameObject::Create("Layouts", &location.ui->_mainCanvas->transform());
  auto layout = object->AddComponent<ui::SwitchableLayout>();
  const auto rect = [&](const char* name, platform::engine::Vector2 at) {
    auto made = GameObject::Create(name, &object->transform())->AddComponent<platform::engine::RectTransform>();
    made->SetAnchoredPosition(at);
    return made;
  };
  layout->_content = rect("Button", {0, 0});
  layout->_regularGameReferencePoint = rect("Regular", {10, 20});
  layout->_duelGameReferencePoint = rect("Duel", {300, 40});
  auto controller = object->AddComponent<ui::SignalBusSwitchableLayoutController>();
  controller->_baseSwitchableLayout = layout;
  controller->Construct(scene->Resolve<di::SignalBus>(), scene->Resolve<services::performance::ISceneDestroyNotifier>());
  const auto bus = Project()->Resolve<di::SignalBus>();
  bus->Fire(ui::SwitchLayoutSignal{ui::LayoutModes::Duels});
  EXPECT_EQ(layout->Content()->anchoredPosition(), (platform::engine::Vector2{300, 40}));
  bus->Fire(ui::SwitchLayoutSignal{ui::LayoutModes::RegularGame});
  EXPECT_EQ(layout->Content()->anchoredPosition(), (platform::engine::Vector2{10, 20}));
  Unload();
  // The scene is gone, and nothing of it still listens.
  bus->Fire(ui::SwitchLayoutSignal{ui::LayoutModes::Duels});
  EXPECT_EQ(layout->Content()->anchoredPosition(), (platform::engine::Vector2{10, 20}));
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(SceneInstallers, TheHubReachesTheProjectAndRunsItsButtonsInstallersIntoTheScene) {
  Load();
  auto scene = Scene();
  const auto& installer = *location.hudLayouts.hub;
  auto provider = Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<game::fishing::FishingGameInterfaceController>>();
  EXPECT_EQ(provider->Instance(), installer._interfaceController);
  // The rod selector's button, over the hub, served into the scene with its
  // presenter: the flights aimed at it and the duel states find it there.
  const auto rodSelector = std::dynamic_pointer_cast<features::rod_selector::RodSelectorButtonInstaller>(installer._rodSelectorButtonInstaller);
  ASSERT_NE(rodSelector, nullptr);
  const auto rodSelectorButton = rodSelector->_rodSelectorButtonView;
  EXPECT_TRUE(rodSelectorButton->transform().IsChildOf(installer._interfaceController->transform()));
  EXPECT_EQ(scene->Resolve<game::ui::IRodSelectorFlyTarget>().get(), static_cast<game::ui::IRodSelectorFlyTarget*>(rodSelectorButton.get()));
  EXPECT_EQ(scene->Resolve<game::ui::IRodSelectorButtonView>().get(), static_cast<game::ui::IRodSelectorButtonView*>(rodSelectorButton.get()));
  EXPECT_TRUE(scene->HasBinding<features::rod_selector::IRodSelectorButtonPresenter>());
  // The quest button's installer put its view and presenters in the scene.
  EXPECT_TRUE(scene->HasBinding<game::ui::IQuestEventsButtonView>());
  // The collections button's real installer sits on the hub's button and
  // served the view laid out there, with its presenter.
  const auto collections = std::dynamic_pointer_cast<features::collections::CollectionButtonInstaller>(installer._collectionButtonInstaller);
  ASSERT_NE(collections, nullptr);
  const auto& hubButton = installer._interfaceController->_collectionsButton->gameObject();
  EXPECT_EQ(&collections->gameObject(), &hubButton);
  EXPECT_EQ(&collections->_collectionsButtonView->gameObject(), &hubButton);
  EXPECT_EQ(scene->Resolve<game::fishing::ICollectionsButtonView>().get(), collections->_collectionsButtonView.get());
  EXPECT_TRUE(scene->HasBinding<features::collections::ICollectionsButtonPresenter>());
  // The hub holds the duel buttons' ceremonies the ceremonies state runs.
  const auto ceremonies = scene->Resolve<game::fishing::DuelsUnlockCeremonies>();
  EXPECT_EQ(installer._interfaceController->MainDuelsUnlockCeremony(), ceremonies->SimpleDuels);
  EXPECT_NE(installer._interfaceController->GetChampionshipsBanner(), nullptr);
  EXPECT_TRUE(scene->HasBinding<game::fishing::IFishResultMechanics>());
}

// The rod selector's wheel sits under the interface, closed, its installer's
// presenter, record of the area and materials (a loader of its own) in the
// scene, and its sectors drawn with the scene's services.
TEST_F(SceneInstallers, TheRodSelectorsWheelSitsUnderTheInterfaceWithItsOwnServices) {
  Load();
  auto scene = Scene();
  namespace rs = features::rod_selector;
  namespace da = services::dynamic_assets;
  const auto wheel = scene->Resolve<rs::RodSelectorView>();
  EXPECT_TRUE(wheel->transform().IsChildOf(location.ui->_mainCanvas->transform()));
  EXPECT_FALSE(wheel->gameObject().activeSelf()) << "closed until its button opens it";
  EXPECT_EQ(scene->Resolve<game::ui::IRodSelectorWheel>().get(), static_cast<game::ui::IRodSelectorWheel*>(wheel.get()));
  EXPECT_TRUE(scene->HasBinding<rs::IRodSelectorPresenter>());
  EXPECT_NE(scene->Resolve<rs::data::LocationsModel>(), nullptr);
  const auto materials = scene->Resolve<da::RodSelectorMaterialsProvider>();
  EXPECT_NE(scene->Resolve<da::DirectMaterialRepositoryLoader>(), Project()->Resolve<da::DirectMaterialRepositoryLoader>());
  EXPECT_EQ(wheel->_selectorItems.at(0)->_rodSelectorMaterialsProvider, materials);
  EXPECT_EQ(wheel->_selectorItems.at(0)->_rodSpriteProvider, Project()->Resolve<da::RodSpriteProvider>());
}

// The project keys the fish templates for the location load and the scene's
// fish manager alike; the manager lives with the scene.
TEST_F(SceneInstallers, TheSceneLoadsItsFishThroughTheProjectsTemplateKeys) {
  Load();
  auto scene = Scene();
  const auto paths = Project()->Resolve<game::fishing::FishPathGetter>();
  ASSERT_NE(paths, nullptr);
  EXPECT_EQ(Project()->Resolve<services::location_loading::IFishPathGetter>().get(), paths.get());
  EXPECT_NE(scene->Resolve<game::fishing::FishPrefabManager>(), nullptr);
  EXPECT_NE(scene->Resolve<game::fishing::FishGameObjectFactory>(), nullptr);
}

TEST_F(SceneInstallers, EagerBindingsAreCreatedWhenTheSceneIsBuilt) {
  Load();
  auto scene = Scene();
  // Created at the build and unbound by its first resolution: a new player
  // has won no duel.
  ASSERT_LT(Project()->Resolve<player_state::TutorialStateModel>()->DuelsWon().Value(), 1);
  EXPECT_FALSE(scene->HasBinding<player_state::Duel1CompletedTmpFlagSetupStrategy>());
  EXPECT_TRUE(scene->HasBinding<player_state::BoostersTutorialStateModel>());
  // Nothing resolved the page systems, yet their pages are registered from
  // the build on, and the unload removes those the scene owns.
  auto layer = Project()->Resolve<ui::ScreenDataLayer>();
  auto shop = scene->Resolve<features::shop::ShopMenuPageData>();
  auto quests = scene->Resolve<features::quest_events::QuestEventsPageData>();
  EXPECT_EQ(layer->GetPage<features::shop::ShopMenuPageData>(ui::ScreenPageType::ShopMenu), shop);
  EXPECT_EQ(layer->GetPage<features::quest_events::QuestEventsPageData>(ui::ScreenPageType::QuestEvents), quests);
  EXPECT_EQ(layer->GetPage<features::championship::ChampionshipsPageData>(ui::ScreenPageType::Championships),
            scene->Resolve<features::championship::ChampionshipsPageData>());
  EXPECT_NE(layer->GetPage<features::cards_menu::CardsMenuPageData>(ui::ScreenPageType::CardsMenu), nullptr);
  Unload();
  EXPECT_TRUE(shop->IsRemoved().Value());
  EXPECT_TRUE(quests->IsRemoved().Value());
  EXPECT_THROW(layer->GetPage<features::cards_menu::CardsMenuPageData>(ui::ScreenPageType::CardsMenu),
               platform::KeyNotFoundException);
}

// Menus reach the scene through the project's proxy while it is loaded.
TEST_F(SceneInstallers, TheProjectsSceneVisibilityReachesTheLoadedSceneOnly) {
  Load();
  auto visibility = Project()->Resolve<ui::ISceneMonoController>();
  EXPECT_EQ(std::dynamic_pointer_cast<ui::ISceneMonoControllerProxy>(visibility),
            Project()->Resolve<ui::ISceneMonoControllerProxy>());
  const std::vector<GameObject*> parts = {&location.scene->_locationController->gameObject(),
                                          &location.scene->_rodPreloadController->gameObject(),
                                          &location.hudLayouts.hub->_interfaceController->gameObject()};
  visibility->SetGameSceneVisibility(false);
  for (auto* part : parts) EXPECT_FALSE(part->activeSelf()) << part->name();
  visibility->SetGameSceneVisibility(true);
  for (auto* part : parts) EXPECT_TRUE(part->activeSelf()) << part->name();
  Unload();
  visibility->SetGameSceneVisibility(false);
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::startup::testing
