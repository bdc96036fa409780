// The location scene's objects: those served under ids, the object contexts
// of the rod and the popups, unloading and what outlives it.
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

#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/player_state/duel_state_model.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/water_effects.h"
#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/networking/maintenance_popup_model.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/startup/game_session.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/object_installers.h"
#include "game/startup/rod_templates.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_stack.h"
#include "game/ui/system_popups/bad_connection_presenter.h"
#include "game/ui/system_popups/maintenance_popup.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/camera.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace net = game::networking;
using platform::engine::GameObject;
using platform::engine::GameObjectContextComponent;
using platform::engine::SceneManager;

// One bone, one ring and a cast clip: enough for the rod's container.
nlohmann::json SmallRod() {
  // The indices have to agree with each other: the ring sits on vertex 0 and that vertex is
  // weighted wholly to bone 0, the only entry in each list. Adding a bone or reordering the
  // vertices means adjusting both, and the transition names two states that must stay in the
  // states list.
  return nlohmann::json::parse(R"({
    "_bones": [{"name": "Base", "localPosition": [0, 0, 0]}],
    "_mesh": {"vertices": [[0, 0, 1]], "weights": [[{"bone": 0, "weight": 1}]]},
    "_rings": [{"vertex": 0}],
    "_animator": {"states": ["Idle", "Cast"], "transitions": [{"from": "Idle", "to": "Cast", "trigger": "Cast"}]}
  })");
}

TEST_F(SceneInstallers, SceneObjectsAreServedUnderTheirIds) {
  Load();
  auto scene = Scene();
  const auto& fields = *location.scene;
  // Pointers to unrelated types are erased to void so that one table can hold them all. Equality
  // then compares bare addresses, and a pointer to a base may hold a different address from one to
  // the whole object, so a new row should convert both sides from the same static type.
  struct Row {
    const char* name;
    std::shared_ptr<void> resolved;
    std::shared_ptr<void> expected;
  };
  // All the resolving happens while this table is built, before the first comparison runs. The
  // left pointer is what the scene's container hands out, the right one is the field the
  // location's installers hold.
  const std::vector<Row> rows = {
      {"the hook splash", scene->Resolve<game::fishing::SplashController>(game::fishing::SplashType::Hook), fields._hookSplashController},
      {"the fish splash", scene->Resolve<game::fishing::SplashController>(game::fishing::SplashType::Fish), fields._fishSplashController},
      {"the fish area", scene->Resolve<game::fishing::Area>(game::fishing::AreaType::Fish), fields._fishArea},
      {"the cast area", scene->Resolve<game::fishing::CastArea>(), fields._castArea},
      {"the scene camera", scene->Resolve<platform::engine::Camera>(), fields._sceneCamera},
      {"the rod preload controller", scene->Resolve<game::fishing::RodPreloadController>(), fields._rodPreloadController},
      {"the canvas", scene->Resolve<platform::ui::Canvas>(), location.ui->_mainCanvas},
      {"the reel audio settings", scene->Resolve<game::fishing::ReelAudioSettings>(), location.audio->_reelAudioSettings},
      {"the pulling state's settings", scene->Resolve<game::fishing::PullingStateSettings>(), location.trajectory->_settings},
      {"the fish's trajectory", scene->Resolve<game::fishing::FishTrajectoryPointsProvider>(),
       location.trajectory->_pointsProvider},
      {"the long-hold mechanics asset", scene->Resolve<sb::ILongHoldMechanicsConfigScriptableObjProvider>(),
       location.settings->_LongHoldMechanicsConfig},
      {"the hub", scene->Resolve<game::fishing::FishingGameInterfaceController>(),
       location.hudLayouts.hub->_interfaceController},
      {"the daily-challenge badge", scene->Resolve<game::ui::DailyChallengeBadgeViewBase>(),
       location.hudLayouts.hub->_dailyChallengeBadgeView},
      {"the result banner", scene->Resolve<game::fishing::FishingResultController>(),
       location.hudLayouts.fishingResult->_fishingResultController},
      {"the current lure card", scene->Resolve<game::fishing::CurrentLureCardView>(),
       location.hudLayouts.currentLureCard->_currentLureCardView},
  };
  for (const auto& row : rows) {
    // The expectation below is one source line for all the rows, so the trace is what tells which
    // row failed. It is an EXPECT, so a mismatch in one row still lets the later ones be checked.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.resolved, row.expected);
  }
  // The splashes are one contract: without an id it is ambiguous.
  EXPECT_NE(fields._hookSplashController, fields._fishSplashController);
  // A query without an id does not count the bindings made under Hook and Fish, hence false here
  // although the first two rows resolved this very type.
  EXPECT_FALSE(scene->HasBinding<game::fishing::SplashController>());
}

// The rush lessons dim all but the badge of the result screen the duel shows.
TEST_F(SceneInstallers, TheResultScreenOfTheDuelsTypeCarriesTheDailyChallengeBadge) {
  namespace fs = game::features::duels::screens;
  using ::Common::Base::Types::Enums::DuelType;
  Load();
  auto scene = Scene();
  // The duel's state comes from the project's container while the screen view comes from the
  // scene's, so the test changes the type on the one and watches the answer of the other.
  const auto duel = Project()->Resolve<game::player_state::DuelStateModel>();
  const auto screen = scene->Resolve<game::features::duels::IDuelResultScreenView>();
  // The walk starts at the badge's parent, so a badge placed on the screen's own object would not
  // count, and it ends with false once a root without a parent is passed.
  const auto under = [](const game::ui::DailyChallengeBadgeViewBase& badge, const platform::engine::GameObject& screenObject) {
    for (auto* at = badge.transform().parent(); at; at = at->parent())
      if (&at->gameObject() == &screenObject) return true;
    return false;
  };
  // The type is set before the badge is asked for. The same screen object is asked again after the
  // next change, so it must choose by the type current at the call and not by one remembered from
  // when it was resolved.
  duel->DuelType = DuelType::Simple;
  const auto simpleBadge = screen->DailyChallengeBadgeView();
  ASSERT_NE(simpleBadge, nullptr);
  EXPECT_TRUE(under(*simpleBadge, scene->Resolve<fs::SimpleDuelResultScreenView>()->gameObject()));
  EXPECT_NE(simpleBadge->GetComponent<platform::engine::RectTransform>(), nullptr);
  // A master duel is shown by the composite screen, so the badge must now hang under that view's
  // object.
  duel->DuelType = DuelType::Master;
  const auto masterBadge = screen->DailyChallengeBadgeView();
  ASSERT_NE(masterBadge, nullptr);
  EXPECT_TRUE(under(*masterBadge, scene->Resolve<fs::CompositeDuelResultScreenView>()->gameObject()));
  // The model belongs to the project and not to the scene, so it is not left holding a master
  // duel.
  duel->DuelType = DuelType::None;
}

TEST_F(SceneInstallers, UnloadingDisposesTheScenesObjectsAndNothingOfTheProject) {
  // Stands in for a disposable owned by the project: its flag would turn true if unloading the
  // scene also disposed what the parent container holds.
  class Probe final : public platform::IDisposable {
   public:
    void Dispose() override { Disposed = true; }
    bool Disposed = false;
  };
  Load();
  auto project = Project();
  auto probe = std::make_shared<Probe>();
  // Bound as IDisposable as well as under its own type, so that it is among the project's
  // disposables and not merely an object the container knows.
  project->Bind<Probe, platform::IDisposable>().To<Probe>().FromInstance(probe);
  project->Resolve<Probe>();
  auto scene = Scene();
  // Resolved as the scene's consumers would.
  ASSERT_EQ(Unresolvable(*scene), std::vector<std::string>{});
  // The shared pointer keeps this object alive past the unload, which is what allows its removed
  // flag to be read afterwards.
  auto shop = scene->Resolve<features::shop::ShopMenuPageData>();
  // The flag must start out false, otherwise finding it true after the unload would prove nothing.
  ASSERT_FALSE(shop->IsRemoved().Value());
  // The scene disposes the rod preload controller with its other disposables.
  const auto disposables = scene->ResolveAllLocal<platform::IDisposable>();
  // The field is cast to the interface so that the search compares pointers of the same type as
  // the list's elements.
  EXPECT_NE(std::find(disposables.begin(), disposables.end(),
                      std::static_pointer_cast<platform::IDisposable>(location.scene->_rodPreloadController)),
            disposables.end());

  Unload();
  EXPECT_TRUE(shop->IsRemoved().Value());
  EXPECT_FALSE(probe->Disposed);
  // The container must be the very same one, not a fresh replacement, and the next line shows that
  // it still serves its bindings.
  EXPECT_EQ(Project(), project);
  EXPECT_NE(project->Resolve<IGameSessionSystem>(), nullptr);
}

// The project's popup service makes the settings popup from its template,
// the real view injected with the project's localisation and settings.
TEST_F(SceneInstallers, TheSettingsPopupIsTheRealViewWiredByTheProject) {
  Load();
  const auto popup = ui::IQbPopupNavigatorUtils::SetupAndShowPopup<ui::SettingsPopup>(
      *Project()->Resolve<ui::IQbPopupNavigator>(), ui::QuellbayPopups::Settings, std::nullopt, {}, false, false, 0, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());
  ASSERT_NE(popup->_graphicsDropdown, nullptr);
  // The dropdown holds as many entries as the view's own list of graphics options, so the view's
  // setup has filled it in.
  EXPECT_EQ(popup->_graphicsDropdown->options().size(), ui::SettingsPopup::GraphicsOptions().size());
}

TEST_F(SceneInstallers, ObjectContextsOfTheRodAndThePopups) {
  Load();
  auto scene = Scene();

  auto popup = location.loaderContext->Container();
  ASSERT_EQ(popup->Parent(), scene.get());
  auto presenter = popup->Resolve<ui::ServerResponseLoaderPresenter>();
  // The presenter is also reachable from the parent scene as the same instance, unlike the bad
  // connection presenter further down, which stays inside its own container.
  EXPECT_EQ(scene->Resolve<ui::ServerResponseLoaderPresenter>(), presenter);
  EXPECT_EQ(presenter->View(), location.loader->_serverResponseLoaderPopupController);
  // Started by its own container: from the game's entry on it puts its view up.
  presenter->ServerResponseLoaderShow();
  EXPECT_FALSE(presenter->IsServerResponseLoaderShowed()) << "not before the game is entered";
  // The same Show call is made on both sides of this trigger: the first is ignored, the second
  // puts the view up, so the event alone makes the difference.
  Project()->Resolve<AppEventsData>()->OnGameEntered.Trigger();
  presenter->ServerResponseLoaderShow();
  EXPECT_TRUE(presenter->View()->gameObject().activeInHierarchy());
  presenter->ServerResponseLoaderHide();

  auto connection = location.badConnectionContext->Container();
  EXPECT_NE(connection->Resolve<ui::BadConnectionPresenter>(), nullptr);
  EXPECT_EQ(connection->Resolve<ui::HighLatencyView>(), location.badConnection->HighLatencyPopup);
  EXPECT_FALSE(scene->HasBinding<ui::BadConnectionPresenter>());
  // It watches the project's connection entry: with no ping measured yet the
  // slow-network indicator comes up once the maintenance popup has gone.
  const auto indicator = location.badConnection->HighLatencyPopup;
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  // The entry lives in the project and the indicator in the scene. The checks follow one order:
  // hidden at first, still hidden while the maintenance popup is up, shown once it is hidden.
  const auto entry = Project()->Resolve<net::BadConnectionViewEntrySystem>();
  entry->ShowMaintenancePopup(std::make_shared<net::MaintenancePopupModel>(net::MaintenancePopupModel{"Down", "Back soon"}));
  EXPECT_FALSE(indicator->gameObject().activeSelf());
  std::shared_ptr<ui::MaintenancePopupController> maintenance;
  // The stack lists popups of every kind, so the cast picks out the maintenance one, and the
  // pointer stays null if none is shown.
  for (const auto& shown : Project()->Resolve<ui::IPopupStackManager>()->Popups())
    if (auto view = std::dynamic_pointer_cast<ui::MaintenancePopupController>(shown)) maintenance = view;
  ASSERT_NE(maintenance, nullptr) << "the real view is the maintenance popup";
  EXPECT_EQ(maintenance->_content->text(), "Back soon");
  entry->HideMaintenancePopup();
  EXPECT_TRUE(indicator->gameObject().activeSelf());


  // A rod instantiated in the scene builds its own container under the
  // scene's, with the reel model of the scene.
  auto rodTemplate = MakeRodTemplate(SmallRod());
  // Parenting the clone to an object of the scene is what places it there, and its container gets
  // the scene's as parent.
  auto rodObject = platform::engine::Instantiate(*rodTemplate, &location.scene->_rodPreloadController->transform());
  auto context = rodObject->GetComponent<platform::engine::GameObjectContextComponent>();
  // No frame is stepped in between: the context has already run when Instantiate returns.
  ASSERT_TRUE(context->HasRun());
  auto rod = context->Container();
  EXPECT_EQ(rod->Parent(), scene.get());
  auto installer = rodObject->GetComponent<GameRodInstaller>();
  EXPECT_EQ(rod->Resolve<GameObject>(), rodObject);
  EXPECT_EQ(rod->Resolve<game::fishing::IGameRodRotator>(), installer->_rodRotateController);
  EXPECT_EQ(rod->Resolve<game::fishing::RodRotateController>(), installer->_rodRotateController);
  // Compares identities to show that the rotator sits on the clone itself and not on the template
  // it was copied from.
  EXPECT_EQ(installer->_rodRotateController->gameObject().GetInstanceID(), rodObject->GetInstanceID());
  const auto facade = rod->Resolve<game::fishing::IGameRod>();
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->RodObject(), rodObject);
  // The reel model is not made per rod: the facade hands out the instance the scene's container
  // holds.
  EXPECT_EQ(facade->ReelModel(), scene->Resolve<game::fishing::IGameReelModel>());
  EXPECT_EQ(facade->ConcreteRodRotator(), installer->_rodRotateController);
  int presenters = 0;
  for (const auto& item : rod->ResolveAllLocal<platform::IDisposable>())
    if (std::dynamic_pointer_cast<game::fishing::GameReelRotationPresenter>(item)) ++presenters;
  EXPECT_EQ(presenters, 1);

  // A template whose installer lacks a part fails its container naming it.
  engineLog->Clear();
  // The part is taken from the template, so the next clone is made without it while the rod built
  // above keeps its own.
  rodTemplate->GetComponent<GameRodInstaller>()->_hook = nullptr;
  // The failure does not reach the caller as a throw. It ends up in the engine's log as an
  // exception entry, which is where the test looks for it.
  platform::engine::Instantiate(*rodTemplate, &location.scene->_rodPreloadController->transform());
  int named = 0;
  // The space after the field's name in the searched text keeps a longer name that merely begins
  // with _hook from matching.
  for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
    if (line.find("FromInstance needs an instance. The field GameRodInstaller._hook ") != std::string::npos) ++named;
  EXPECT_EQ(named, 1);
}

TEST_F(SceneInstallers, APersistentObjectOutlivesSceneLoadsUntilTheHardReload) {
  Load();
  // Taken as a baseline because other objects may already be detached by now. The template must
  // not add to it, so if 3 were counted here, 4 are expected after the load and not 5.
  const size_t detached = Quellbay::Utils::DetachedObjects::Count();
  // A template wakes never, so it stays where it is.
  auto prefab = GameObject::CreateTemplate("Prefab");
  prefab->AddComponent<PersistentObjectScript>();
  std::shared_ptr<GameObject> holder, keeper;
  // The callback fills the two pointers by reference when the scene is loaded below, so both are
  // declared ahead of it.
  SceneManager::RegisterScene("Keeper", [&](platform::engine::Scene) {
    holder = GameObject::Create("Holder");
    // The keeper starts as a child on purpose: to outlive the scene it has to leave its parent,
    // which stays behind and goes with the scene.
    keeper = GameObject::Create("Keeper", &holder->transform());
    keeper->AddComponent<PersistentObjectScript>();
  });
  auto load = SceneManager::LoadSceneAsync("Keeper", platform::engine::LoadSceneMode::Additive);
  ASSERT_TRUE(engine.StepUntil([&] { return load->isDone(); }, 10));
  EXPECT_EQ(Quellbay::Utils::DetachedObjects::Count(), detached + 1);
  EXPECT_TRUE(keeper->IsPersistent());
  EXPECT_EQ(keeper->Parent(), nullptr);
  EXPECT_FALSE(holder->IsPersistent());

  // Only the additively loaded scene is unloaded, the location's scene stays.
  auto unload = SceneManager::UnloadSceneAsync(load->scene());
  ASSERT_TRUE(engine.StepUntil([&] { return unload->isDone(); }, 10));
  engine.Step();
  // The shared pointers keep both C++ objects alive, so asking a destroyed one about its state is
  // still valid.
  EXPECT_TRUE(holder->IsDestroyed());
  EXPECT_FALSE(keeper->IsDestroyed());

  // The exception pointer is handed over as the reason and is not thrown here. The keeper goes in
  // the frames that follow, so the engine is stepped until it is destroyed.
  Project()->Resolve<IGameSessionSystem>()->InvalidateSession(std::make_exception_ptr(std::runtime_error("reload")));
  ASSERT_TRUE(engine.StepUntil([&] { return keeper->IsDestroyed(); }, 30));
}

}  // namespace
}  // namespace game::startup::testing
