// The location scene's collections screens: the album and the star progress
// screen are the catalogue's layouts, served for their popups with their
// presenters made on the scene's services, and the page opens them.
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "game/features/collections/album/fish_album_presenter.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/fish_card/fish_demonstration_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_providers.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace fc = features::collections;
using Popups = game::ui::QuellbayPopups;

TEST_F(SceneInstallers, TheCollectionsScreensAreTheLaidOutOnesAndThePageOpensThem) {
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  ASSERT_EQ(location.collectionsLayouts.size(), 3u);
  const auto album = location.collectionsLayouts[0]->GetComponentInChildren<fc::album::FishAlbumView>(true);
  const auto stars = location.collectionsLayouts[1]->GetComponentInChildren<fc::star_progress::StarProgressView>(true);
  const auto card = location.collectionsLayouts[2]->GetComponentInChildren<fc::FishDemonstrationView>(true);
  ASSERT_TRUE(album && stars && card);
  EXPECT_TRUE(album->transform().IsChildOf(location.ui->_mainCanvas->transform()));
  EXPECT_TRUE(stars->transform().IsChildOf(location.ui->_mainCanvas->transform()));

  auto& providers = scene->Resolve<game::ui::IPopupProvidersCollection<Popups>>()->Providers();
  ASSERT_TRUE(providers.contains(Popups::FishAlbum));
  ASSERT_TRUE(providers.contains(Popups::StarProgress));
  // The card's presenter lives in a child container; the scene serves its
  // view to the analytics too.
  ASSERT_TRUE(providers.contains(Popups::FishDemonstration));
  EXPECT_EQ(providers.at(Popups::FishDemonstration)->Provide(), card->AsPopup());
  EXPECT_EQ(scene->Resolve<fc::IFishDemonstrationView>().get(), static_cast<fc::IFishDemonstrationView*>(card.get()));
  EXPECT_EQ(providers.at(Popups::FishAlbum)->Provide(), album->AsPopup());
  EXPECT_EQ(providers.at(Popups::StarProgress)->Provide(), stars->AsPopup());
  EXPECT_NE(scene->Resolve<fc::album::FishAlbumPresenter>(), nullptr);
  EXPECT_NE(scene->Resolve<fc::star_progress::StarProgressPresenter>(), nullptr);

  // From the hub, the album by its page, the track by the album's way
  // there: built once, one entry more than the shipped star steps.
  using S = state_machine::FishingGameStates;
  auto machine = scene->Resolve<state_machine::FishingGameStateMachine>();
  Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
  ASSERT_TRUE(engine.StepUntil([&] { return machine->State() == S::Initial; }, 10));
  machine->OpenScreen(S::ReadyToFishing);
  machine->CloseScreen();
  ASSERT_EQ(machine->State(), S::ReadyToFishing);
  scene->Resolve<game::ui::IScreensModel>()->ActivatePage(game::ui::ScreenPageType::FishAlbum);
  ASSERT_TRUE(engine.StepUntil([&] { return album->gameObject().activeInHierarchy(); }, 120));
  scene->Resolve<fc::FishCollectionsPageSystem>()->ShowStarsProgressScreen();
  ASSERT_TRUE(engine.StepUntil([&] { return stars->gameObject().activeInHierarchy(); }, 120));
  engine.Step(30);
  const auto steps = scene->Resolve<services::collection_rewards::ICollectionRewardsModel>()->GetAllStarProgressionSteps();
  EXPECT_FALSE(steps.empty());
  EXPECT_EQ(stars->_stepsView->StepViews.size(), steps.size() + 1);
  // Leaving the hub for the page asks for the equipped rod's model, which
  // this catalogue lacks; nothing else may fail.
  std::vector<std::string> failures = engineLog->Texts(platform::engine::LogType::Exception);
  for (const auto& error : unhandled) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      failures.emplace_back(e.what());
    }
  }
  std::erase_if(failures, [](const std::string& text) { return text.find("Rods/rod_1.prefab") != std::string::npos; });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  Unload();
}

}  // namespace
}  // namespace game::startup::testing
