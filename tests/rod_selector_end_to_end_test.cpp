// The rod selector in the real project and location scene, signed in against
// the local server: the wheel opens on the equipped rod and previews it, the
// favourite mark goes to the server and comes back through the delta to the
// wheel's sector and details, equipping the equipped rod closes the wheel
// and sends nothing, and a refused favourite request is sent again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/player_state/player_state_model.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/networking/game_session_system.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/startup/all_startup_data.h"
#include "game/startup/rod_templates.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/widgets.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"

namespace EndToEnd {
namespace {

namespace fs = std::filesystem;
namespace gs = game::startup;
namespace rs = game::features::rod_selector;
using S = game::state_machine::FishingGameStates;
using nlohmann::json;

class RodSelectorEndToEnd : public gs::testing::SceneInstallers {
 protected:
  void SetUp() override {
    LocalServer::LaunchOptions options;
    options.Program = LOCAL_SERVER_PATH;
    options.Arguments = {"--data-dir", (folder_.Path() / "server").string(), "--min-version", "1.0.0"};
    server_ = LocalServer::LocalServerProcess::Launch(options);
    api_.emplace(*server_);
    ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, server_->AppKey().c_str(), 1);
    // The project's network talks to this server.
    std::ofstream(ProjectResources() / "ActiveConfig" / "NetCfg.json")
        << json{{"_environment", "prod"},   {"_serverUrl", server_->Url() + "{version}/"},
                {"_transport", "EngineTransport"}, {"_runner", "TaskRunner"},
                {"_reachability", "None"},  {"_diagnostics", "None"},
                {"_contentType", "application/octet-stream"}, {"_defaultTimeout", 20000},
                {"_defaultRetryCount", 1}}
               .dump();
    AddRodModels();
    StartProject();
    ASSERT_NE(Project(), nullptr);
    SignIn();
    if (HasFatalFailure()) return;
    EnterTheHub();
  }
  void TearDown() override {
    ::unsetenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable);
    api_.reset();
    server_.reset();
  }

  // The shipped rods' models in the project's catalogue: the scene shows the
  // equipped rod, and the button floats over it.
  void AddRodModels() {
    const fs::path shipped = fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog";
    fs::create_directories(ProjectResources() / "Rods");
    auto catalog = json::parse(std::ifstream(ProjectResources() / "catalog.json"));
    for (const char* rod : {"rod_1", "rod_2"}) {
      fs::copy_file(shipped / "Rods" / (std::string(rod) + ".json"), ProjectResources() / "Rods" / (std::string(rod) + ".json"),
                    fs::copy_options::overwrite_existing);
      catalog["entries"].push_back({{"address", "Assets/DynamicAssets/Rods/" + std::string(rod) + ".prefab"},
                                    {"type", "template"},
                                    {"file", "Rods/" + std::string(rod) + ".json"}});
    }
    std::ofstream(ProjectResources() / "catalog.json") << catalog.dump();
    platform::assets::Addressables::Initialize(ProjectResources());
    gs::RegisterRodTemplates();
  }
  bool Play(const std::function<bool()>& done) { return TestNet::StepFramesUntil(engine, done, 0.01f); }
  template <class Step>
  void Run(std::shared_ptr<Step> step) {
    auto task = step->Run();
    ASSERT_TRUE(Play([&] { return task.IsCompleted(); })) << Step::StepName;
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << Step::StepName << ": " << gs::testing::MessageOf(task.Exception());
  }
  // The sign-in chain's steps over the project's own models, then the cards
  // from the start-up data as its hand-over step gives them.
  void SignIn() {
    namespace net = game::networking;
    const auto project = Project();
    const auto appEvents = project->Resolve<gs::AppEventsData>();
    const auto record = project->Resolve<gs::IAllStartupData>();
    const auto session = project->Resolve<net::IGameSessionSystem>();
    Run(std::make_shared<gs::AuthStep>(project->Resolve<net::UserAuthModel>(), appEvents, project->Resolve<net::IUserData>()));
    if (HasFatalFailure()) return;
    Run(std::make_shared<gs::FetchAllDataStep>(project->Resolve<gs::IFetchAllStartupDataModel>()));
    if (HasFatalFailure()) return;
    Run(std::make_shared<gs::SyncUserDataStep>(project->Resolve<net::UserDataSyncModel>(), record, session, appEvents));
    if (HasFatalFailure()) return;
    auto rods = project->Resolve<game::features::cards::RodCardsSystem>()->InitialiseRodsAsync(record->Fields().Rods);
    auto lures = project->Resolve<game::player_state::ICardsSystem>()->FetchCards();
    ASSERT_TRUE(Play([&] { return rods.IsCompleted() && lures.IsCompleted(); }));
    ASSERT_TRUE(rods.IsCompletedSuccessfully());
    appEvents->OnAdditionalDataGot.Trigger();
  }
  void EnterTheHub() {
    const auto player = Project()->Resolve<game::player_state::PlayerStateModel>();
    player->GameEnteringScreenShown.SetValue(false);
    Load();
    // The game loads an area's scene alone, so what it makes goes there:
    // the rod object among it.
    platform::engine::SceneManager::SetActiveScene(location.context->gameObject().scene());
    const auto machine = Scene()->Resolve<game::state_machine::FishingGameStateMachine>();
    Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
    player->GameEnteringScreenShown.SetValue(true);
    // The scene rests in the ceremonies before the hub, as in the scene
    // tests; a screen that closes back to the hub lands there.
    ASSERT_TRUE(Play([&] { return machine->State() == S::PreFishingCeremonies; })) << static_cast<int>(machine->State());
    machine->OpenScreen(S::ReadyToFishing);
    machine->CloseScreen();
    ASSERT_EQ(machine->State(), S::ReadyToFishing);
    button = Scene()->Resolve<rs::RodSelectorButtonView>();
    wheel = Scene()->Resolve<rs::RodSelectorView>();
    ASSERT_TRUE(Play([&] { return button->_openButton->gameObject().activeInHierarchy(); })) << "the button floats over the rod";
  }
  std::string Count(int code) { return api_->Command("count " + std::to_string(code)); }
  // The button pressed; the wheel open on its selected rod.
  void Open() {
    ASSERT_TRUE(button->_openButton->Click());
    ASSERT_TRUE(Play([&] { return wheel->SelectedRod() != nullptr && !wheel->IsAnimating(); }));
  }
  size_t SectorOf(int16_t rodId) const {
    for (size_t i = 0; i < wheel->Rods().size(); ++i)
      if (wheel->Rods()[i]->ItemId == rodId) return i;
    return wheel->Rods().size();
  }
  bool FavouriteShown(int16_t rodId) const {
    const auto sector = SectorOf(rodId);
    return wheel->SelectedRod()->Favorite && wheel->_rodDetailsView->_infoView->_favoriteToggle->isOn() &&
           sector < wheel->_selectorItems.size() && wheel->_selectorItems[sector]->_favoriteToggle->isOn();
  }
  void PressFavourite() { ASSERT_TRUE(wheel->_rodDetailsView->_infoView->_favoriteToggle->Click()); }

  platform::test_data::TempFolder folder_{"rod_selector_end_to_end"};
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<LocalServerTesting::ServerTestApi> api_;
  std::shared_ptr<rs::RodSelectorButtonView> button;
  std::shared_ptr<rs::RodSelectorView> wheel;
};

TEST_F(RodSelectorEndToEnd, TheWheelOpensOnTheEquippedRodTheFavouriteComesBackAndEquippingItSendsNothing) {
  Open();
  const auto equipped = wheel->SelectedRod();
  EXPECT_TRUE(equipped->Equipped);
  EXPECT_EQ(Scene()->Resolve<game::fishing::IGameRodData>()->SelectedRod().Value(), equipped->ItemId) << "previewed";
  EXPECT_FALSE(equipped->Favorite);
  const float angle = wheel->_carouselView->transform().eulerAngles().z;

  PressFavourite();
  ASSERT_TRUE(Play([&] { return wheel->SelectedRod()->Favorite; })) << "the delta's record";
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(86), "1");
  EXPECT_TRUE(FavouriteShown(equipped->ItemId));
  EXPECT_EQ(wheel->SelectedRod()->ItemId, equipped->ItemId);
  EXPECT_FLOAT_EQ(wheel->_carouselView->transform().eulerAngles().z, angle) << "the wheel does not turn";

  ASSERT_TRUE(wheel->EquipButton()->Click());
  ASSERT_TRUE(Play([&] { return !wheel->gameObject().activeSelf(); })) << "the wheel closes";
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(75), "0");
  EXPECT_FALSE(Scene()->Resolve<game::fishing::IGameRodData>()->SelectedRod().Value().has_value());
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(RodSelectorEndToEnd, ARefusedFavouriteRequestIsSentAgainAndShownOnce) {
  ASSERT_EQ(api_->Command("result 86 32229"), "ok");
  Open();
  const auto rod = wheel->SelectedRod()->ItemId;
  PressFavourite();
  ASSERT_TRUE(Play([&] { return wheel->SelectedRod()->Favorite; }));
  engine.Step(30, 0.02f);
  EXPECT_EQ(Count(86), "2");
  EXPECT_TRUE(FavouriteShown(rod));
  EXPECT_TRUE(wheel->gameObject().activeSelf()) << "no error took the wheel down";
}

}  // namespace
}  // namespace EndToEnd
