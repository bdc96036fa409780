// The main screen's parts of the location scene: the resources bar laid out
// under the canvas with its installer, the explanation pages from their
// catalogue layout, and the free chest button over the hub with its presenter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/views/free_chest_presenter.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/startup/free_chest_timer_button_view_installer.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/free_chest_presenter_face.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/main_screen/resources_group_installer.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/main_screen/tutorial_screen_installer.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

bool LaidOutUnder(const platform::engine::Component& component, const platform::engine::Transform& parent) {
  for (auto* at = component.transform().parent(); at; at = at->parent())
    if (at == &parent) return true;
  return false;
}

// The scene's bar is the laid-out one: it reads the inventory, its avatar is
// set up (the bare bar it replaces logged "No Avatar setup!"), rewards fly
// to its own icons, and its info buttons open the scene's pages.
TEST_F(SceneInstallers, TheResourcesBarIsTheLaidOutOneAndOpensTheScenesPages) {
  Load();
  auto scene = Scene();
  const auto bar = scene->Resolve<ui::ResourcesModelViewController>();
  // The bar fills itself in as it starts, on its first frame shown.
  bar->Show();
  engine.Step();
  ASSERT_NE(location.resourcesGroup, nullptr);
  EXPECT_EQ(bar, location.resourcesGroup->_resourcesController);
  EXPECT_TRUE(LaidOutUnder(*bar, location.ui->_mainCanvas->transform()));
  EXPECT_EQ(bar->CurrentAvatarType(), ui::AvatarTypes::Default);
  const auto errors = engineLog->Texts(platform::engine::LogType::Error);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string(ui::ResourcesModelViewController::NoAvatarSetupError)), 0);

  const auto inventory = Project()->Resolve<player_state::UserInventory>();
  const auto localisation = Project()->Resolve<services::localisation::LocalisationDataProvider>();
  EXPECT_EQ(bar->_softCurrency->text(), localisation->GetLocalisedCurrency(static_cast<float>(inventory->GetSoftCurrency())));
  EXPECT_EQ(bar->_hardCurrency->text(), localisation->GetLocalisedCurrency(static_cast<float>(inventory->GetHardCurrency())));
  const auto* avatar = bar->GetAvatar(ui::AvatarTypes::Default);
  ASSERT_TRUE(avatar && avatar->PlayerInfo && avatar->PlayerInfo->ProgressBar());
  EXPECT_EQ(avatar->PlayerInfo->ProgressBar()->Level, inventory->GetLevel());

  const auto targets = scene->Resolve<ui::IResourceGroupFlyTargets>();
  EXPECT_EQ(targets->SoftCurrencyIcon(), bar->_softCurrencyIcon.get());
  EXPECT_EQ(targets->HardCurrencyIcon(), bar->_hardCurrencyIcon.get());
  EXPECT_EQ(targets->PlayerInfoRect(), bar->PlayerInfoRect());
  EXPECT_NE(targets->PlayerInfoRect(), nullptr);

  ASSERT_NE(location.tutorialScreens, nullptr);
  const auto& pages = *location.tutorialScreens;
  EXPECT_EQ(scene->Resolve<ui::DuelTutorialScreenController>(), pages._duelTutorialScreenController);
  EXPECT_EQ(scene->Resolve<ui::BaseViewController>(ui::ExpTutorialScreenId), pages._expTutorialScreenController);
  EXPECT_EQ(scene->Resolve<ui::BaseViewController>(ui::StarTutorialScreenId), pages._starTutorialScreenController);
  EXPECT_TRUE(LaidOutUnder(*pages._duelTutorialScreenController, location.ui->_mainCanvas->transform()));
  EXPECT_EQ(pages._expTutorialScreenController->_header->text(),
            localisation->GetTutorialText("ExpTutorialScreenHeader"))
      << "the pages took the scene's services with it";

  // The bar's object and the stars bar are awake with the scene: their info
  // buttons open the pages bound under the ids.
  EXPECT_FALSE(pages._expTutorialScreenController->gameObject().activeSelf());
  avatar->PlayerInfo->ProgressBar()->InfoButton()->Click();
  EXPECT_TRUE(pages._expTutorialScreenController->gameObject().activeInHierarchy());
  const auto& stars = bar->GetStarsBar();
  ASSERT_NE(stars, nullptr);
  ASSERT_TRUE(stars->Allowed()) << "the shipped balance shows the stars";
  stars->_infoButton->Click();
  EXPECT_TRUE(pages._starTutorialScreenController->gameObject().activeInHierarchy());
  EXPECT_TRUE(unhandled.empty());
}

// The button the presenter draws is the one the hub's state and its red dot
// listen to: the scene's, laid out over the hub's place for it, and the
// presenter lives with the scene under its faces.
TEST_F(SceneInstallers, TheFreeChestButtonIsTheScenesOwnOverTheHub) {
  Load();
  auto scene = Scene();
  ASSERT_NE(location.hudLayouts.freeChestButton, nullptr);
  const auto button = scene->Resolve<ui::FreeChestTimerButtonView>();
  EXPECT_EQ(button, location.hudLayouts.freeChestButton->_freeChestTimerButtonView);
  const auto hub = scene->Resolve<fishing::FishingGameInterfaceController>();
  EXPECT_TRUE(LaidOutUnder(*button, hub->_freeChestButton->transform())) << "the button hides with the hub";

  const auto presenter = scene->Resolve<features::chests::FreeChestPresenter>();
  EXPECT_EQ(std::dynamic_pointer_cast<features::chests::FreeChestPresenter>(scene->Resolve<ui::IFreeChestPresenter>()), presenter);
  EXPECT_FALSE(Project()->HasBinding<ui::IFreeChestPresenter>()) << "the presenter goes with the scene";
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::startup::testing
