#include <gtest/gtest.h>

#include "game/fishing/states/pulling/fish_move_strategy.h"
#include "game/fishing/states/pulling/pulling_state_settings.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/features/cards_menu/cards_menu_page.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/quest_events/quest_events_page.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/stand_ins/quest_events_services.h"
#include "game/stand_ins/rewards_screens_scene_services.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/interface_groups.h"
#include "game/ui/red_dots/red_dot_configurators.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tap_points.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/screen.h"
#include "game/ui/red_dots/red_dot_controller.h"
#include "game/startup/game_session.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/stand_ins/chests_service.h"
#include "game/tutorial/framework/lesson_constructions.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/first_championship.h"
#include "game/tutorial/lessons/tutorial_step1.h"
#include "game/startup/location_scene_installers.h"
#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/fishing/booster_panel_faces.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/startup/location_scene.h"
#include "game/startup/object_installers.h"
#include "game/startup/rod_templates.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/fish_prefab_manager.h"
#include "game/fishing/activation_strategies_priority_manager.h"
#include "game/fishing/duels_unlock_ceremony.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/startup/hub_adapters.h"
#include "game/fishing/rod/reel_rotation_model.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/startup/tests/project_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/services/performance/quality_switchers.h"
#include "game/fishing/scene/water_effects.h"
#include "game/ui/scene_mono_controller.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/camera.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace net = game::networking;
using platform::engine::GameObject;
using platform::engine::GameObjectContextComponent;
using platform::engine::SceneManager;

using game::startup::LocationScene;

// One bone, one ring and a cast clip: enough for the rod's container.
nlohmann::json SmallRod() {
  return nlohmann::json::parse(R"({
    "_bones": [{"name": "Base", "localPosition": [0, 0, 0]}],
    "_mesh": {"vertices": [[0, 0, 1]], "weights": [[{"bone": 0, "weight": 1}]]},
    "_rings": [{"vertex": 0}],
    "_animator": {"states": ["Idle", "Cast"], "transitions": [{"from": "Idle", "to": "Cast", "trigger": "Cast"}]}
  })");
}

class NoBoosters final : public player_state::IBoostersService {
 public:
  const std::map<::Common::Base::Types::Enums::BoosterTypeEnum, player_state::BoosterDataPtr>& Boosters() const override {
    return none_;
  }
  bool CheckBoosterActivated(::Common::Base::Types::Enums::BoosterTypeEnum) const override { return false; }
  int32_t GetBoosterIdByType(::Common::Base::Types::Enums::BoosterTypeEnum type) const override {
    return player_state::BoostersExtensions::ParseAsId(type);
  }

 private:
  std::map<::Common::Base::Types::Enums::BoosterTypeEnum, player_state::BoosterDataPtr> none_;
};

class SceneInstallers : public ProjectContainerTest {
 protected:
  // The project container on the start-up scene over the shipped balance
  // store, synced as start-up leaves it, then the location scene beside it,
  // `edit` applied before anything of it wakes.
  void StartProject() {
    if (started_) return;
    started_ = true;
    const auto storage = project_.Resources() / "Storage";
    std::filesystem::create_directories(storage);
    for (const char* name : {"prod_1", "prod_1_version"})
      std::filesystem::copy_file(std::filesystem::path(ORV_BALANCE_STORE_DIR) / name, storage / name,
                                 std::filesystem::copy_options::overwrite_existing);
    project_.Start(engine);
    ASSERT_NE(Project(), nullptr);
    Project()->Resolve<AppEventsData>()->OnStorageSynced.Trigger();
  }
  void Load(const std::function<void(LocationScene&)>& edit = {}) {
    StartProject();
    ASSERT_NE(Project(), nullptr);
    // The player stands in area 1 with rod 1 equipped there, as the scene's
    // rod selection requires.
    namespace Enums = ::Common::Base::Types::Enums;
    auto inventory = Project()->Resolve<player_state::UserInventory>();
    inventory->UpdateItemCount(player_state::UserInventory::PersonalId(Enums::PersonalItemType::CurrentLocation), 1);
    inventory->UpdateItemCount({Enums::ItemType::LocationRod, 1}, 1);
    SceneManager::RegisterScene("TestLocation", [this, edit](platform::engine::Scene) {
      location = LocationScene{};
      location.Build();
      // The boosters service holds no records here and the radar reads a
      // fake's tables, both read when the scene is built.
      location.context->AddInstaller([](di::DiContainer& scene) {
        scene.Bind<player_state::IBoostersService>().FromInstance(std::make_shared<NoBoosters>());
        scene.Bind<services::balancing::IRadarBalancingProvider>().FromInstance(
            std::make_shared<game::fishing::radar::testing::FakeRadarBalancing>());
      });
      if (edit) edit(location);
    });
    auto load = SceneManager::LoadSceneAsync("TestLocation", platform::engine::LoadSceneMode::Additive);
    ASSERT_TRUE(engine.StepUntil([&] { return load->isDone(); }, 10));
    scene_ = load->scene();
  }
  void Unload() {
    auto unload = SceneManager::UnloadSceneAsync(scene_);
    ASSERT_TRUE(engine.StepUntil([&] { return unload->isDone(); }, 10));
    engine.Step();
  }
  std::shared_ptr<di::DiContainer> Scene() const { return location.context->Container(); }

  LocationScene location;

 private:
  ProjectFixture project_;
  bool started_ = false;
  platform::engine::Scene scene_;
};

TEST_F(SceneInstallers, TheLocationContainerHangsUnderTheProjectAndResolvesEveryContract) {
  Load();
  auto scene = Scene();
  EXPECT_EQ(scene->Name(), "Game scene");
  EXPECT_EQ(scene->Parent(), Project().get());
  EXPECT_EQ(Unresolvable(*scene), std::vector<std::string>{});
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});

  // The project's bindings are seen from the scene.
  EXPECT_EQ(scene->Resolve<player_state::TutorialStateModel>(), Project()->Resolve<player_state::TutorialStateModel>());
  // The interface groups the direct children of the controllers' root only.
  auto group = scene->Resolve<ui::UiPrefabInterfaceGroup>();
  ASSERT_EQ(group->Items.size(), 2u);
  EXPECT_EQ(group->Items[0]->name(), "Hud");
  EXPECT_EQ(group->Items[1]->name(), "Menus");
  EXPECT_EQ(scene->Resolve<ui::UiPrefabInterfaceGroup>(), group);
  auto controller = scene->Resolve<game::fishing::SceneMonoController>();
  EXPECT_EQ(&controller->gameObject(), &location.context->gameObject());
  // The quality switchers and the switchable layouts hear the scene's end from it.
  EXPECT_EQ(scene->Resolve<services::performance::ISceneDestroyNotifier>().get(),
            static_cast<services::performance::ISceneDestroyNotifier*>(controller.get()));
}

// The scene's arbiter of priority overrides is the real one, one per scene,
// and decides at the end of the frame.
TEST_F(SceneInstallers, TheSceneArbitratesPriorityOverridesAtTheEndOfTheFrame) {
  class Override final : public fishing::IPriorityConfigurationInitStrategy {
   public:
    bool AllowDeactivateByHigherPriority() const override { return true; }
    int32_t Priority() const override { return 0; }
    void Activate() override { ++activations; }
    void Deactivate() override {}
    int activations = 0;
  };
  Load();
  auto manager = Scene()->Resolve<fishing::IActivationStrategiesPriorityManager>();
  ASSERT_NE(std::dynamic_pointer_cast<fishing::ActivationStrategiesPriorityManager>(manager), nullptr);
  EXPECT_EQ(Scene()->Resolve<fishing::IActivationStrategiesPriorityManager>(), manager);
  auto strategy = std::make_shared<Override>();
  manager->Register(strategy);
  EXPECT_EQ(strategy->activations, 0);
  engine.Step();
  EXPECT_EQ(strategy->activations, 1);
  manager->UnRegister(strategy);
}

// The fight's readers answer from the player: the equipped rod is the rod
// sets', the area progress counts the player's stars, and no booster counts
// while none is active.
TEST_F(SceneInstallers, TheFightsReadersAnswerFromThePlayersState) {
  Load();
  namespace Enums = ::Common::Base::Types::Enums;
  auto inventory = Project()->Resolve<player_state::UserInventory>();
  const auto personal = [](Enums::PersonalItemType id) {
    return player_state::UserInventory::PersonalId(id);
  };
  inventory->UpdateItemCount(personal(Enums::PersonalItemType::Stars), 15);
  // The equipped rod is the rod sets' (their cards come with the store,
  // which this project has none of).
  EXPECT_EQ(Scene()->Resolve<player_state::IEquippedRodCardsData>().get(),
            static_cast<player_state::IEquippedRodCardsData*>(Project()->Resolve<features::cards::EquippedRodCardsData>().get()));
  EXPECT_EQ(Scene()->Resolve<player_state::IEquippedRodCardsData>()->EquippedRod().Value(), nullptr);
  const auto progress = Scene()->Resolve<si::AreaUnlockProgressService>();
  ASSERT_TRUE(progress->TotalStars && progress->NextLockedAreaStars);
  EXPECT_EQ(progress->TotalStars(), 15);
  float effect = 0;
  EXPECT_FALSE(Scene()->Resolve<player_state::IRodBoostersService>()->TryGetTotalBoosterEffect(Enums::BoosterTypeEnum::Speed, effect));
}

// The location's fishing machine starts once the location loader announces
// the load: Idle for a frame, then Initial, which announces itself after its
// blink and, once Play is pressed, leads to the pre-fishing ceremonies,
// where the round rests until their strategy comes.
TEST_F(SceneInstallers, TheBoosterPanelIsServedUnderItsFacesWithItsSlotsMapped) {
  Load();
  engine.Step(2);
  auto panel = Scene()->Resolve<features::cards::BoostersSlotsViewController>();
  EXPECT_EQ(Scene()->Resolve<fishing::IBoostersSlotsViewController>().get(),
            static_cast<fishing::IBoostersSlotsViewController*>(panel.get()));
  EXPECT_NE(Scene()->Resolve<fishing::IBoostersSceneMechanics>(), nullptr);
  using Type = features::cards::BoostersSlotsViewController::BoosterTypeEnum;
  for (const auto type : {Type::Weight, Type::Chance, Type::Speed, Type::Sonar, Type::Luck})
    EXPECT_NE(panel->GetSlotController(type), nullptr) << Orvendal::EnumToString(type);
  EXPECT_EQ(Scene()->Resolve<ui::IBoosterSlotFlyTargets>()->GetSlotRect(Type::Speed),
            panel->_speed->gameObject().GetComponent<platform::engine::RectTransform>().get());
  for (const auto& line : engineLog->Texts(platform::engine::LogType::Error))
    EXPECT_EQ(line.find("unsupported booster"), std::string::npos) << line;
}

TEST_F(SceneInstallers, TheFishingRoundStartsWithTheLoadAndRestsInTheCeremoniesAfterPlay) {
  using state_machine::FishingGameStateMachine;
  using S = state_machine::FishingGameStates;
  Load();
  auto machine = Scene()->Resolve<FishingGameStateMachine>();
  EXPECT_EQ(Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<FishingGameStateMachine>>()->Instance(), machine);
  int entered = 0;
  Project()->Resolve<AppEventsData>()->OnInitialStateEntered += [&entered] { ++entered; };
  engine.Step(3);
  EXPECT_EQ(machine->State(), S::Idle);

  Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
  EXPECT_EQ(machine->State(), S::Idle);
  engine.Step();
  EXPECT_EQ(machine->State(), S::Initial);
  engine.Step(2);
  EXPECT_EQ(entered, 1);
  engine.Step(3);
  EXPECT_EQ(machine->State(), S::Initial);
  Project()->Resolve<player_state::PlayerStateModel>()->GameEnteringScreenShown.SetValue(true);
  engine.Step(3);
  EXPECT_EQ(machine->State(), S::PreFishingCeremonies);
  EXPECT_EQ(entered, 1);
  // The fixture's balance has no rods: both of the initial state's rod loads
  // (the equipped rod, then no override) fail on the catalogue key, and those
  // are the only faults that reach the sinks.
  EXPECT_EQ(unhandled.size(), 2u);
  for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
    EXPECT_NE(line.find("No Location found for Key=Assets/DynamicAssets/Rods/"), std::string::npos) << line;
}

TEST_F(SceneInstallers, TheSceneInputLockIsServedAndReachableAcrossScenes) {
  Load();
  auto scene = Scene();
  auto lock = scene->Resolve<ui::InputLockController>();
  EXPECT_EQ(lock, location.inputLock->_inputLockController);
  EXPECT_EQ(Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<ui::InputLockController>>()->Instance(), lock);
  EXPECT_FALSE(lock->IsActive());
  // Holes come from the scene's template, and the lock lets go once they are gone.
  auto target = GameObject::Create("target", &location.ui->_mainCanvas->transform());
  auto rect = target->AddComponent<platform::engine::RectTransform>();
  lock->MakeHole(rect);
  EXPECT_TRUE(lock->IsActive());
  EXPECT_EQ(lock->Pool()->NumTotal(), 3u);
  lock->RemoveHolesAndDeactivate();
  EXPECT_FALSE(lock->IsActive());
}

// Each overlay the tutorial drives is the scene's own instance, handed what
// it needs when first resolved.
TEST_F(SceneInstallers, TheTutorialOverlaysAreTheScenesInstances) {
  Load();
  auto scene = Scene();
  struct Row {
    const char* name;
    std::shared_ptr<void> resolved;
    std::shared_ptr<void> expected;
  };
  const std::vector<Row> rows = {
      {"shadow", scene->Resolve<ui::ShadowsUiHighlightController>(), location.shadow->_highlightController},
      {"arrows", scene->Resolve<ui::ArrowsUiHighlightController>(), location.arrows->_arrowsUiHighlightController},
      {"tap points", scene->Resolve<ui::TapPointHighlightController>(), location.tapPoints->_controller},
      {"OK button", scene->Resolve<ui::ButtonUiHighlightController>(), location.okButton->_buttonUiHighlightController},
      {"hint layer", scene->Resolve<ui::ViewHighlightComponent>(), location.hints->_viewHighlightComponent},
      {"hint service", scene->Resolve<ui::IHintService>(), scene->Resolve<ui::HintService>()},
      {"guide", scene->Resolve<ui::TutorialNpcController>(), location.guide->_tutorialNpcController},
      {"icons", scene->Resolve<ui::SpecialTutorialIconsController>(), location.icons->_controller},
      {"skip button", scene->Resolve<ui::TutorialSkipButtonController>(), location.skipButton->_tutorialSkipButtonController},
      {"information block", scene->Resolve<ui::UpgradeInformationBlockController>(),
       location.informationBlock->_upgradeInformationBlockController},
      {"dimming", scene->Resolve<ui::TutorialScreenDimmingMechanics>(), scene->Resolve<ui::TutorialScreenDimmingMechanics>()},
      {"indents", scene->Resolve<ui::IntentsConstants>(), scene->Resolve<ui::IntentsConstants>()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(row.resolved, nullptr);
    EXPECT_EQ(row.resolved, row.expected);
  }
  // Nothing shows before a step asks for it.
  const std::vector<std::shared_ptr<ui::BaseViewController>> views = {
      location.shadow->_highlightController,        location.arrows->_arrowsUiHighlightController,
      location.tapPoints->_controller,              location.okButton->_buttonUiHighlightController,
      location.hints->_viewHighlightComponent,      location.guide->_tutorialNpcController,
      location.icons->_controller,                  location.skipButton->_tutorialSkipButtonController,
      location.informationBlock->_upgradeInformationBlockController};
  for (const auto& view : views) EXPECT_FALSE(view->gameObject().activeSelf()) << view->gameObject().name();

  // The icons are counted from the scene's own: the controller goes with the last one.
  auto icons = scene->Resolve<ui::SpecialTutorialIconsController>();
  icons->ShowIcon(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_TRUE(icons->gameObject().activeSelf());
  icons->HideIcon(ui::SpecialTutorialIcons::PowerUpHint);
  EXPECT_FALSE(icons->gameObject().activeSelf());
  // The OK button's press hides it.
  auto ok = scene->Resolve<ui::ButtonUiHighlightController>();
  auto model = std::make_shared<ui::ButtonUiHighlightModel>();
  model->StepId = "step";
  model->Target = location.skipButton->_tutorialSkipButtonController->gameObject().GetComponent<platform::engine::RectTransform>();
  ok->ShowButton(model);
  ok->_button->gameObject().GetComponent<platform::ui::Button>()->Click();
  EXPECT_FALSE(ok->gameObject().activeSelf());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The overlays' look is the toolkit's designer asset: the fades, the label,
// the measures the standard indents are taken from, and the guide's anchors;
// her portrait comes through the application's sprite factory.
TEST_F(SceneInstallers, TheOverlaysTakeTheirLookFromTheDesignerAsset) {
  std::ofstream(platform::engine::ApplicationPaths::resourcesPath() / "UiToolkit" / "TutorialOverlays.json") << R"({
    "Shadow": {"OverlayColor": [0.1, 0.2, 0.3, 0.5], "Easing": 3, "AppearingTime": 0.8,
               "TapToContinueText": "Tap!", "TapToContinueColor": [1, 0, 0, 1]},
    "Arrows": {"ArrowSize": [70, 40]},
    "Hints": {"BorderSize": [50, 50]},
    "Indents": {"Size": [10, 30]},
    "Guide": {"MinAspectRatioForCompact": [4, 3], "RegularAnchors": [0.25, 0.3], "TabletAnchors": [0.4, 0.5],
              "TextMargin": [10, 2, 30, 4]}
  })";
  Load();
  auto scene = Scene();
  auto shadow = scene->Resolve<ui::ShadowsUiHighlightController>();
  EXPECT_FLOAT_EQ(shadow->_appearingTime, 0.8f);
  EXPECT_EQ(shadow->_easing, static_cast<Quellbay::Utils::EasingFunctions>(3));
  EXPECT_FLOAT_EQ(shadow->_overlay->color().b, 0.3f);
  EXPECT_EQ(shadow->_tapToContinue->text(), "Tap!");
  // Shown, the shadow fades to the designers' alpha.
  shadow->Show();
  engine.Step(60);
  EXPECT_FLOAT_EQ(shadow->_overlay->color().a, 0.5f);

  const auto indents = scene->Resolve<ui::IntentsConstants>();
  EXPECT_FLOAT_EQ(indents->HintBorder, 25);
  EXPECT_FLOAT_EQ(indents->Indent, 30 + 25);
  EXPECT_FLOAT_EQ(indents->ArrowIndent, 40 + 25);
  EXPECT_FLOAT_EQ(indents->IndentWithArrow, 30 + 40 + 25);

  platform::engine::Screen::SetResolution(1920, 1080);
  auto guide = scene->Resolve<ui::TutorialNpcController>();
  auto request = std::make_shared<ui::TutorialNpcModel>();
  request->Position = ui::TutorialNpcPosition::Right;
  request->Text = "Cast here";
  guide->Show(request);
  // Her name is the localisation table's row.
  EXPECT_EQ(guide->_name->text(), Project()->Resolve<services::localisation::LocalisationDataProvider>()->GetLocalisedText(
                                      ::Common::Base::Types::Enums::LocalizationEnum::FirstNPCName));
  ASSERT_NE(guide->_image->sprite(), nullptr);
  EXPECT_EQ(guide->_image->sprite()->name(), "RightMidNormal");
  EXPECT_FLOAT_EQ(guide->_textHintRect->anchorMin().x, 1 - 0.25f);
  EXPECT_FLOAT_EQ(guide->_textHintRect->anchorMin().y, 0.3f);
  EXPECT_FLOAT_EQ(guide->_text->margin.x, 30) << "the right side swaps the scene's margins";
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(SceneInstallers, AnOverlayValueOfTheWrongKindRefusesTheSceneNamingIt) {
  struct Row {
    const char* text;
    const char* named;
  };
  const std::vector<Row> rows = {
      {"{broken", "TutorialOverlays.json: does not parse"},
      {R"({"Shadow": {"Easing": 999}})", "TutorialOverlays.json: Shadow.Easing is not an easing number"},
      {R"({"Shadow": {"OverlayColor": [0, 0, 0]}})", "TutorialOverlays.json: Shadow.OverlayColor is not four numbers"},
      {R"({"Hints": {"BorderSize": [1]}})", "TutorialOverlays.json: Hints.BorderSize is not two numbers"},
      {R"({"Guide": {"MinAspectRatioForCompact": [4.5, 3]}})", "TutorialOverlays.json: Guide.MinAspectRatioForCompact is not"},
      {R"({"Guide": {"MinAspectRatioForCompact": [4, 0]}})", "TutorialOverlays.json: Guide.MinAspectRatioForCompact is not"},
  };
  const auto file = platform::engine::ApplicationPaths::resourcesPath() / "UiToolkit" / "TutorialOverlays.json";
  const auto refusal = [] {
    try {
      LocationScene scene;
      scene.Build();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("built");
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    std::ofstream(file) << row.text;
    const auto refused = refusal();
    EXPECT_NE(refused.find(row.named), std::string::npos) << refused;
  }
  std::filesystem::remove(file);
  const auto missing = refusal();
  EXPECT_NE(missing.find("TutorialOverlays.json' was not found"), std::string::npos) << missing;
}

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

TEST_F(SceneInstallers, SceneObjectsAreServedUnderTheirIds) {
  Load();
  auto scene = Scene();
  const auto& fields = *location.scene;
  struct Row {
    const char* name;
    std::shared_ptr<void> resolved;
    std::shared_ptr<void> expected;
  };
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
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.resolved, row.expected);
  }
  // The splashes are one contract: without an id it is ambiguous.
  EXPECT_NE(fields._hookSplashController, fields._fishSplashController);
  EXPECT_FALSE(scene->HasBinding<game::fishing::SplashController>());
}

// The radar screen, its field, its hints and the lure panel the round states
// drive are the ones the catalogue's layouts made, injected from the scene.
TEST_F(SceneInstallers, TheRadarLayoutsServeTheRoundsScreenHintsAndLurePanel) {
  Load();
  auto scene = Scene();
  ASSERT_EQ(location.radarLayouts.size(), 4u);
  EXPECT_EQ(scene->Resolve<game::fishing::radar::RadarFieldActivation>(),
            location.radarLayouts[3]->GetComponent<game::fishing::radar::RadarFieldActivation>());
  const auto& radarLayout = *location.radarLayouts[0];
  EXPECT_EQ(scene->Resolve<game::fishing::hud::BaitThrowingInterfaceController>(),
            radarLayout.GetComponentInChildren<game::fishing::hud::BaitThrowingInterfaceController>(true));
  EXPECT_EQ(scene->Resolve<game::fishing::hud::BoosterHintController>(),
            radarLayout.GetComponentInChildren<game::fishing::hud::BoosterHintController>(true));
  EXPECT_EQ(scene->Resolve<game::fishing::radar::RadarIconFlyPositions>(),
            location.radarLayouts[1]->GetComponent<game::fishing::radar::RadarIconFlyPositions>());
  const auto panel = scene->Resolve<game::fishing::hud::CurrentLureInformationController>();
  EXPECT_EQ(panel, location.radarLayouts[2]->GetComponent<game::fishing::hud::CurrentLureInformationController>());
  // Injected at resolve. What it shows and what its next-fish button asks
  // of the boosters need the booster table, which this project has none of:
  // the rounds of the client's end-to-end tests show it over the shipped one.
  engine.Step();
  EXPECT_NE(panel->_areaExplore, nullptr);
  // The field's presenter was made against the scene's radar: the field is
  // shown by its view's report, long before the model's fallback.
  auto shown = scene->Resolve<game::fishing::radar::IFieldModel>()->ShowAsync();
  engine.Step(60);
  EXPECT_TRUE(shown.IsCompleted());
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// Without a balance the variant is B, which comes with the hints and combo.
TEST_F(SceneInstallers, TheFightsBarsOfTheBalancesVariantServeTheirFaces) {
  Load();
  auto scene = Scene();
  ASSERT_EQ(location.barLayouts->size(), 2u);
  const auto& bars = *location.barLayouts->front();
  EXPECT_EQ(bars.name(), "ProgressBarB(Clone)");
  EXPECT_EQ(scene->Resolve<game::fishing::ICoreMechanicsBarsController>().get(),
            static_cast<game::fishing::ICoreMechanicsBarsController*>(
                bars.GetComponent<game::fishing::CoreMechanicsBarsViewController>().get()));
  EXPECT_NE(scene->Resolve<game::fishing::ITensionBarUpdateMechanics>(), nullptr);
  EXPECT_NE(scene->Resolve<game::fishing::IEnergyBarUpdateMechanics>(), nullptr);
  EXPECT_NE(scene->Resolve<game::fishing::ITensionHintsMechanics>(), nullptr);
  EXPECT_EQ(scene->Resolve<game::fishing::TensionHintsController>(),
            location.barLayouts->back()->GetComponentInChildren<game::fishing::TensionHintsController>(true));
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(SceneInstallers, TheHubReachesTheProjectAndRunsItsButtonsInstallersIntoTheScene) {
  Load();
  auto scene = Scene();
  const auto& installer = *location.hudLayouts.hub;
  auto provider = Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<game::fishing::FishingGameInterfaceController>>();
  EXPECT_EQ(provider->Instance(), installer._interfaceController);
  for (const auto& button : {installer._collectionButtonInstaller, installer._rodSelectorButtonInstaller,
                             installer._questEventsButtonInstaller}) {
    const auto& into = std::dynamic_pointer_cast<RecordingHubButtonInstaller>(button)->InstalledInto;
    ASSERT_EQ(into.size(), 1u);
    EXPECT_EQ(into.front(), scene.get());
  }
  // The hub holds the duel buttons' ceremonies the ceremonies state runs.
  const auto ceremonies = scene->Resolve<game::fishing::DuelsUnlockCeremonies>();
  EXPECT_EQ(installer._interfaceController->MainDuelsUnlockCeremony(), ceremonies->SimpleDuels);
  EXPECT_NE(installer._interfaceController->GetChampionshipsBanner(), nullptr);
  EXPECT_TRUE(scene->HasBinding<game::fishing::IFishResultMechanics>());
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

// The tutorial's overrides in the scene, in the order the installer binds
// them, and their rows (from 1) that are in force.
class TutorialRows {
 public:
  explicit TutorialRows(di::DiContainer& scene) {
    for (const auto& state : scene.ResolveAll<fishing::IOverrideState>()) {
      // The name without namespaces; the daily challenge's two are one
      // template, which their lesson tells apart.
      std::string name = di::TypeId(typeid(*state)).Name();
      name = name.substr(0, name.find('<'));
      name = name.substr(name.rfind(':') + 1);
      // The duels' own override of the round machine is no tutorial row.
      if (!name.ends_with("ActivationStrategy")) continue;
      overrides.push_back(state);
      names.push_back(name);
    }
  }
  const std::vector<std::string>& Strategies() const { return names; }
  std::vector<int> InForce() const {
    std::vector<int> rows;
    for (size_t i = 0; i < overrides.size(); ++i)
      if (overrides[i]->OverrideAdded().Value()) rows.push_back(static_cast<int>(i) + 1);
    return rows;
  }
  std::vector<std::shared_ptr<fishing::IOverrideState>> overrides;
  std::vector<std::string> names;
};

class SceneInstallersTutorial : public SceneInstallers {
 protected:
  // A player whose start-up data has arrived, `prepare` applied to the
  // project first; then the scene, its load announced and a frame for the
  // priority overrides to be decided.
  void LoadTutorialScene(const std::function<void()>& prepare = {}) {
    StartProject();
    if (prepare) prepare();
    Project()->Resolve<AppEventsData>()->OnAdditionalDataGot.Trigger();
    Load();
    Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
    engine.Step();
  }
  std::shared_ptr<player_state::UserInventory> Inventory() const { return Project()->Resolve<player_state::UserInventory>(); }
  std::shared_ptr<player_state::TutorialStateModel> Tutorial() const {
    return Project()->Resolve<player_state::TutorialStateModel>();
  }
};

TEST_F(SceneInstallersTutorial, BindsTheOverridesInCatalogueOrderAndAFreshPlayerMeetsTheFirstRows) {
  LoadTutorialScene();
  TutorialRows rows(*Scene());
  const std::vector<std::string> catalogue = {
      "TutorialStep1StatesActivationStrategy", "TutorialStep2StatesActivationStrategy",
      "MinigameTutorialActivationStrategy", "LureUpgradeInMinigameStatesActivationStrategy",
      "TutorialStep4StatesActivationStrategy", "HintsAfterDuel1ActivationStrategy", "HintsAfterDuel2ActivationStrategy",
      "EndDuel4StatesActivationStrategy", "TutorialBotDuelsStatesActivationStrategy",
      "TutorialOffersStatesActivationStrategy", "UnbreakableLineStatesActivationStrategy",
      "ZeroEnergyStatesActivationStrategy", "DuelLockStatesActivationStrategy", "TensionLimitsStatesActivationStrategy",
      "PowerMoveReadyStatesActivationStrategy", "SuccessStatesActivationStrategy",
      "SuccessFishingStarsHintActivationStrategy", "ModifyRodBalancingStatesActivationStrategy",
      "BoostersTutorialStatesActivationStrategy", "HideSurrenderButtonActivationStrategy",
      "LockShopGroupActivationStrategy", "LockLureMenuActivationStrategy", "LuresTutorialStatesActivationStrategy",
      "DuelTutorialScreenActivationStrategy", "TutorialQuestsStatesActivationStrategy",
      "LureUpgradeStatesActivationStrategy", "FishDuelChestScreenStateActivationStrategy",
      "FIshDuelChestSlotsActivationStrategy", "FirstDuelChestActivationStrategy",
      "FirstDuelChestPopupBlockerActivationStrategy", "DailyChallengeRushActivationStrategy",
      "DailyChallengeRushActivationStrategy", "ChanceBoosterTutorialStatesActivationStrategy",
      "CollectionsTutorialFirstRewardStatesActivationStrategy",
      "CollectionsTutorialLocationRewardStatesActivationStrategy", "ChangeRodStatesActivationStrategy",
      "FirstChampionshipActivationStrategy"};
  EXPECT_EQ(rows.Strategies(), catalogue);
  // No slot holds a chest, so the first duel chest's slots and hub rows wait.
  EXPECT_EQ(rows.InForce(), (std::vector<int>{1, 11, 12, 13, 16, 18, 21, 22, 23, 24, 27, 30}));
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(SceneInstallersTutorial, AnAvailableChestArmsTheFirstDuelChestsSlotsAndHubRows) {
  LoadTutorialScene([this] {
    auto chests = std::dynamic_pointer_cast<si::FakeChestsService>(Project()->Resolve<si::IChestsService>());
    ASSERT_NE(chests, nullptr);
    auto chest = std::make_shared<si::ChestData>();
    chest->Id = 1;
    chest->State = si::ChestState::Available;
    chests->chests[0] = chest;
    // The tutorial state hears the slots from its creation on.
    Tutorial();
    chests->Update(*chest);
  });
  EXPECT_EQ(TutorialRows(*Scene()).InForce(), (std::vector<int>{1, 11, 12, 13, 16, 18, 21, 22, 23, 24, 27, 28, 29, 30}));
  EXPECT_TRUE(unhandled.empty());
}

// The first duel's flag is set by a watcher that only a scene started
// before any won duel has, and only at the first win.
TEST_F(SceneInstallersTutorial, OnlyASceneStartedBeforeTheFirstWinWatchesForIt) {
  const struct {
    int32_t wonBefore;
    bool watched;
  } cases[] = {{0, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wonBefore);
    LoadTutorialScene([&] { Inventory()->SetMasterDuelsWon(c.wonBefore); });
    EXPECT_EQ(Scene()->HasBinding<player_state::Duel1CompletedTmpFlagSetupStrategy>(), false);
    EXPECT_FALSE(Tutorial()->Duel1CompletedTmpFlag.Value());
    Inventory()->SetMasterDuelsWon(c.wonBefore + 1);
    EXPECT_EQ(Tutorial()->Duel1CompletedTmpFlag.Value(), c.watched);
    Unload();
    Tutorial()->Duel1CompletedTmpFlag.SetValue(false);
  }
}

// A companion is one object of the scene, whatever number of configurators
// its override makes; every addition makes a new configurator.
TEST_F(SceneInstallersTutorial, EachCompanionIsOneInstanceSharedByTheConfiguratorsOfItsOverride) {
  LoadTutorialScene();
  auto scene = Scene();
  const auto same = [&](auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    return scene->Resolve<T>() == scene->Resolve<T>();
  };
  EXPECT_TRUE(same(static_cast<tutorial::ReadyToFishingStateTutorialStep1Strategy*>(nullptr)));
  EXPECT_TRUE(same(static_cast<tutorial::PullingStateTutorialStep1Strategy*>(nullptr)));
  EXPECT_TRUE(same(static_cast<tutorial::ReadyToFishingStateTutorialDuelLockStrategy*>(nullptr)));
  EXPECT_TRUE(same(static_cast<features::duels::DuelStateTutorialBotDuelsStrategy*>(nullptr)));
  EXPECT_TRUE(same(static_cast<tutorial::FirstChampionshipTutorialPresenter*>(nullptr)));
  EXPECT_TRUE(same(static_cast<tutorial::LureUpgradeTutorialPresenter*>(nullptr)));
  auto factory = scene->Resolve<di::IFactory<tutorial::DuelLockStatesConfigurator>>();
  EXPECT_NE(factory->Create(), factory->Create());

  // The duel lock's override, removed and added again, attaches the same
  // companion: its hub entry still runs once per entry.
  auto lock = scene->Resolve<tutorial::DuelLockStatesActivationStrategy>();
  ASSERT_TRUE(lock->OverrideAdded().Value());
  lock->RemoveOverride();
  lock->AddOverride();
  EXPECT_TRUE(lock->OverrideAdded().Value());
  EXPECT_TRUE(unhandled.empty());
}

// The scene's one runner is stepped once per frame, and every red-dot
// configurator exists from the build on.
// The scene's red dots come from the pooled template, show their number on
// the large art, and go back under the pool when the location unloads.
TEST_F(SceneInstallers, TheSceneMarksWithPooledDotsThatGoBackOnUnloading) {
  Load();
  auto scene = Scene();
  auto button = GameObject::Create("Button")->AddComponent<platform::engine::RectTransform>();
  auto dot = ui::IRedDotServiceUtils::MarkRectTransform(*scene->Resolve<ui::IRedDotService>(), button.get(), std::nullopt,
                                                        std::nullopt, std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Manual, 3));
  auto& real = dynamic_cast<ui::RedDotController&>(*dot);
  EXPECT_TRUE(dot->Shown());
  EXPECT_EQ(real.transform().parent(), button.get());
  EXPECT_EQ(real._amount->text(), "3");
  EXPECT_TRUE(real._largeDot->activeSelf());
  Project()->Resolve<AppEventsData>()->TriggerLocationSceneUnloadingStart();
  EXPECT_EQ(real.transform().parent(), location.ui->_redDotsPool.get());
  EXPECT_FALSE(real.gameObject().activeSelf());
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty());
  // The duel result screen's targets are the scene's.
  auto targets = scene->Resolve<ui::ICurrencyTargetProvider>();
  EXPECT_EQ(targets->SoftCurrencyTarget(), location.ui->_currencyTargetProvider->SoftCurrency.get());
}

TEST_F(SceneInstallers, TheFlightsRunnerTicksAndTheRedDotConfiguratorsAreMade) {
  Load();
  auto scene = Scene();
  class CountingMover final : public ui::IFlyingItemMover {
   public:
    void Update(float) override { ++Steps; }
    void Dispose() override {}
    int Steps = 0;
  };
  auto mover = std::make_shared<CountingMover>();
  ui::FlyingItemProcessParams params;
  params.Duration = 100;
  params.ItemMover = mover;
  auto runner = scene->Resolve<ui::IFlyingItemRunner>();
  runner->Start(std::move(params));
  engine.Step(3);
  // The first step moves twice: the start state, then progress 0.
  EXPECT_EQ(mover->Steps, 4);
  EXPECT_TRUE(runner->HasActiveAnimations().Value());
  EXPECT_TRUE(scene->HasBinding<ui::PriorityRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::AnyUpgradableLureRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::FreeOfferRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::DuelButtonRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::CollectionsButtonRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::ChestPanelRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::LureCardsRedDotLureMenuConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::RodCardsRedDotLureMenuConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::FreeChestRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::AvailableNewLocationRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<ui::QuestEventsButtonRedDotMainScreenConfigurator>());
  EXPECT_TRUE(scene->HasBinding<si::QuestChaptersRedDotConfigurator>());
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(SceneInstallers, UnloadingDisposesTheScenesObjectsAndNothingOfTheProject) {
  class Probe final : public platform::IDisposable {
   public:
    void Dispose() override { Disposed = true; }
    bool Disposed = false;
  };
  Load();
  auto project = Project();
  auto probe = std::make_shared<Probe>();
  project->Bind<Probe, platform::IDisposable>().To<Probe>().FromInstance(probe);
  project->Resolve<Probe>();
  auto scene = Scene();
  // Resolved as the scene's consumers would.
  ASSERT_EQ(Unresolvable(*scene), std::vector<std::string>{});
  auto shop = scene->Resolve<features::shop::ShopMenuPageData>();
  ASSERT_FALSE(shop->IsRemoved().Value());
  // The scene disposes the rod preload controller with its other disposables.
  const auto disposables = scene->ResolveAllLocal<platform::IDisposable>();
  EXPECT_NE(std::find(disposables.begin(), disposables.end(),
                      std::static_pointer_cast<platform::IDisposable>(location.scene->_rodPreloadController)),
            disposables.end());

  Unload();
  EXPECT_TRUE(shop->IsRemoved().Value());
  EXPECT_FALSE(probe->Disposed);
  EXPECT_EQ(Project(), project);
  EXPECT_NE(project->Resolve<IGameSessionSystem>(), nullptr);
}

TEST_F(SceneInstallers, ObjectContextsOfTheRodAndThePopups) {
  Load();
  auto scene = Scene();

  auto popup = location.loaderContext->Container();
  ASSERT_EQ(popup->Parent(), scene.get());
  auto presenter = popup->Resolve<si::ServerResponseLoaderPresenter>();
  EXPECT_EQ(scene->Resolve<si::ServerResponseLoaderPresenter>(), presenter);
  EXPECT_EQ(presenter->Popup, location.loader->_serverResponseLoaderPopupController);

  auto badConnection = location.badConnectionContext->Container()->Resolve<si::BadConnectionPresenter<net::BadConnectionViewEntryData>>();
  EXPECT_EQ(badConnection->View, location.badConnection->HighLatencyPopup);
  EXPECT_EQ(badConnection->Data, Project()->Resolve<net::BadConnectionViewEntryData>());
  EXPECT_FALSE(scene->HasBinding<si::BadConnectionPresenter<net::BadConnectionViewEntryData>>());


  // A rod instantiated in the scene builds its own container under the
  // scene's, with the reel model of the scene.
  auto rodTemplate = MakeRodTemplate(SmallRod());
  auto rodObject = platform::engine::Instantiate(*rodTemplate, &location.scene->_rodPreloadController->transform());
  auto context = rodObject->GetComponent<platform::engine::GameObjectContextComponent>();
  ASSERT_TRUE(context->HasRun());
  auto rod = context->Container();
  EXPECT_EQ(rod->Parent(), scene.get());
  auto installer = rodObject->GetComponent<GameRodInstaller>();
  EXPECT_EQ(rod->Resolve<GameObject>(), rodObject);
  EXPECT_EQ(rod->Resolve<game::fishing::IGameRodRotator>(), installer->_rodRotateController);
  EXPECT_EQ(rod->Resolve<game::fishing::RodRotateController>(), installer->_rodRotateController);
  EXPECT_EQ(installer->_rodRotateController->gameObject().GetInstanceID(), rodObject->GetInstanceID());
  const auto facade = rod->Resolve<game::fishing::IGameRod>();
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(facade->RodObject(), rodObject);
  EXPECT_EQ(facade->ReelModel(), scene->Resolve<game::fishing::IGameReelModel>());
  EXPECT_EQ(facade->ConcreteRodRotator(), installer->_rodRotateController);
  int presenters = 0;
  for (const auto& item : rod->ResolveAllLocal<platform::IDisposable>())
    if (std::dynamic_pointer_cast<game::fishing::GameReelRotationPresenter>(item)) ++presenters;
  EXPECT_EQ(presenters, 1);

  // A template whose installer lacks a part fails its container naming it.
  engineLog->Clear();
  rodTemplate->GetComponent<GameRodInstaller>()->_hook = nullptr;
  platform::engine::Instantiate(*rodTemplate, &location.scene->_rodPreloadController->transform());
  int named = 0;
  for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
    if (line.find("FromInstance needs an instance. The field GameRodInstaller._hook ") != std::string::npos) ++named;
  EXPECT_EQ(named, 1);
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

TEST_F(SceneInstallers, EveryShippedLocationPlacesItsAnchorsFromItsValues) {
  for (const auto name : LocationSceneNames) {
    SCOPED_TRACE(std::string(name));
    const auto values = ReadLocationValues(std::string(name));
    LocationScene scene;
    scene.locationName = std::string(name);
    scene.Build();
    const auto& cast = *scene.scene->_castArea;
    EXPECT_GT(cast.Bounds().Height, 0);
    EXPECT_FLOAT_EQ(cast.Bounds().Height, values["CastArea"]["Height"].get<float>());
    // The radar's whole field lands inside the cast area, and the hooked
    // fish starts inside the area it may move in.
    for (const auto corner : {platform::engine::Vector2{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}}) {
      EXPECT_TRUE(cast.IsPointInArea(cast.GetPointFromRadar(corner)));
      EXPECT_TRUE(scene.scene->_fishArea->IsPointInArea(cast.GetPointFromRadar(corner)));
    }
    EXPECT_EQ(scene.scene->_blurAnimatorController->enabled(), values["Blur"].value("Enabled", true));
    EXPECT_FLOAT_EQ(scene.scene->_locationController->WaterSurfaceY(), values["WaterSurface"][1].get<float>());
    EXPECT_FALSE(scene.scene->_hookSplashController->gameObject().activeSelf()) << "off until it splashes";
    // The fish's trajectory stays in the area it may move in.
    const auto points = scene.trajectory->_pointsProvider->Points();
    EXPECT_EQ(points.size(), values["FishTrajectory"]["Points"].size());
    for (const auto& point : points) EXPECT_TRUE(scene.scene->_fishArea->IsPointInArea(point));
    EXPECT_FLOAT_EQ(scene.trajectory->_settings->RodWobbleFadeOffTime,
                    values["PullingStateSettings"]["RodWobbleFadeOffTime"].get<float>());
    GameObject::Destroy(&scene.context->gameObject());
  }
}

TEST_F(SceneInstallers, ALocationsValuesThatDoNotParseAreRefusedNamingTheirFile) {
  const auto shipped = platform::engine::ApplicationPaths::resourcesPath();
  const auto folder = std::filesystem::temp_directory_path() / ("scenea-values-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Locations");
  std::ofstream(folder / "Locations" / "location_1.json") << "{\"CastArea\": {";
  std::ofstream(folder / "Locations" / "location_2.json") << "{\"CastArea\": {\"Height\": \"far\"}}";
  platform::engine::ApplicationPaths::SetResourcesPath(folder);
  const auto refusal = [](const std::string& name) {
    try {
      LocationScene scene;
      scene.locationName = name;
      scene.Build();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("built");
  };
  const std::string broken = refusal("location_1");
  const std::string wrongKind = refusal("location_2");
  const std::string missing = refusal("location_9");
  platform::engine::ApplicationPaths::SetResourcesPath(shipped);
  std::filesystem::remove_all(folder);
  EXPECT_NE(broken.find((folder / "Locations" / "location_1.json").string()), std::string::npos) << broken;
  EXPECT_NE(wrongKind.find((folder / "Locations" / "location_2.json").string() + ": Location.CastArea.Height is not a number"),
            std::string::npos)
      << wrongKind;
  EXPECT_NE(missing.find("location_9.json"), std::string::npos) << missing;
}

TEST_F(SceneInstallers, AnEmptyEditorFieldFailsTheBuildNamingTheField) {
  struct Row {
    std::string field;
    std::function<void(LocationScene&)> empty;
  };
  const std::vector<Row> rows = {
      {"GameSceneInstaller._fishSplashController", [](LocationScene& s) { s.scene->_fishSplashController = nullptr; }},
      {"GameSceneInstaller._rodPreloadController", [](LocationScene& s) { s.scene->_rodPreloadController = nullptr; }},
      {"GameUiInstaller._mainCanvas", [](LocationScene& s) { s.ui->_mainCanvas = nullptr; }},
      {"GameAudioSystemsInstaller._reelAudioSettings", [](LocationScene& s) { s.audio->_reelAudioSettings = nullptr; }},
      {"EditorGameSettingsInstaller._LongHoldMechanicsConfig",
       [](LocationScene& s) { s.settings->_LongHoldMechanicsConfig = nullptr; }},
      {"ServerResponseLoaderInstaller._serverResponseLoaderPopupController",
       [](LocationScene& s) { s.loader->_serverResponseLoaderPopupController = nullptr; }},
      {"BadConnectionInstaller.HighLatencyPopup", [](LocationScene& s) { s.badConnection->HighLatencyPopup = nullptr; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    engineLog->Clear();
    Load(row.empty);
    int named = 0;
    for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
      if (line.find("FromInstance needs an instance. The field " + row.field + " ") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
    Unload();
  }
}

TEST_F(SceneInstallers, APersistentObjectOutlivesSceneLoadsUntilTheHardReload) {
  Load();
  const size_t detached = Quellbay::Utils::DetachedObjects::Count();
  // A template wakes never, so it stays where it is.
  auto prefab = GameObject::CreateTemplate("Prefab");
  prefab->AddComponent<PersistentObjectScript>();
  std::shared_ptr<GameObject> holder, keeper;
  SceneManager::RegisterScene("Keeper", [&](platform::engine::Scene) {
    holder = GameObject::Create("Holder");
    keeper = GameObject::Create("Keeper", &holder->transform());
    keeper->AddComponent<PersistentObjectScript>();
  });
  auto load = SceneManager::LoadSceneAsync("Keeper", platform::engine::LoadSceneMode::Additive);
  ASSERT_TRUE(engine.StepUntil([&] { return load->isDone(); }, 10));
  EXPECT_EQ(Quellbay::Utils::DetachedObjects::Count(), detached + 1);
  EXPECT_TRUE(keeper->IsPersistent());
  EXPECT_EQ(keeper->Parent(), nullptr);
  EXPECT_FALSE(holder->IsPersistent());

  auto unload = SceneManager::UnloadSceneAsync(load->scene());
  ASSERT_TRUE(engine.StepUntil([&] { return unload->isDone(); }, 10));
  engine.Step();
  EXPECT_TRUE(holder->IsDestroyed());
  EXPECT_FALSE(keeper->IsDestroyed());

  Project()->Resolve<IGameSessionSystem>()->InvalidateSession(std::make_exception_ptr(std::runtime_error("reload")));
  ASSERT_TRUE(engine.StepUntil([&] { return keeper->IsDestroyed(); }, 30));
}

// An installer that records its label and the container it was run into.
template <class Kind>
class RecordingInstaller final : public Kind {
 public:
  void InstallBindings() override { log->push_back(label + (&this->Container() == target ? "" : "@elsewhere")); }
  std::string label;
  std::shared_ptr<std::vector<std::string>> log;
  di::DiContainer* target = nullptr;
};
using Recording = RecordingInstaller<platform::engine::MonoInstaller>;
using RecordingConfiguration = RecordingInstaller<platform::engine::ConfigurationInstaller>;

// Template objects with recording installers, all reporting to one log.
struct Rig {
  std::shared_ptr<di::DiContainer> container = std::make_shared<di::DiContainer>("target");
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<GameObject> root = GameObject::CreateTemplate("Root");
  std::vector<std::shared_ptr<AggregateMonoInstaller>> aggregates;
  // An aggregate that lists itself holds itself.
  ~Rig() {
    for (const auto& aggregate : aggregates) aggregate->installers.clear();
  }

  std::shared_ptr<GameObject> Child(const std::string& name, GameObject& parent) {
    return GameObject::Create(name, &parent.transform());
  }
  template <class T>
  const std::shared_ptr<T>& Labelled(const std::shared_ptr<T>& installer, std::string label) {
    installer->label = std::move(label);
    installer->log = log;
    installer->target = container.get();
    return installer;
  }
  std::shared_ptr<Recording> On(GameObject& object, std::string label, bool enabled = true) {
    auto installer = object.AddComponent<Recording>();
    installer->SetEnabled(enabled);
    return Labelled(installer, std::move(label));
  }
  std::shared_ptr<RecordingConfiguration> Configuration(std::string label) {
    return Labelled(std::make_shared<RecordingConfiguration>(), std::move(label));
  }
  std::shared_ptr<AggregateMonoInstaller> Aggregate(GameObject& object) {
    return aggregates.emplace_back(object.AddComponent<AggregateMonoInstaller>());
  }
};

class AggregateInstallers : public StartupTest {};

TEST_F(AggregateInstallers, RunTheirSourcesInOrderIntoTheirContainer) {
  struct Row {
    const char* name;
    std::function<std::shared_ptr<AggregateMonoInstaller>(Rig&)> make;
    std::vector<std::string> expected;
  };
  const std::vector<Row> rows = {
      {"the installers beside it, never itself",
       [](Rig& rig) {
         rig.On(*rig.root, "before");
         auto aggregate = rig.Aggregate(*rig.root);
         rig.On(*rig.root, "after", false);
         aggregate->installAllInstallersOnThisObject = true;
         return aggregate;
       },
       {"before", "after"}},
      {"the installers beside it only when asked",
       [](Rig& rig) {
         rig.On(*rig.root, "beside");
         return rig.Aggregate(*rig.root);
       },
       {}},
      {"listed installers enabled or not, in their order, then the configuration installers",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto other = rig.Child("Other", *rig.root);
         aggregate->installers = {rig.On(*other, "disabled", false), aggregate, rig.On(*other, "enabled")};
         aggregate->configurationInstallers = {rig.Configuration("first settings"), rig.Configuration("second settings")};
         return aggregate;
       },
       {"disabled", "enabled", "first settings", "second settings"}},
      {"the enabled installers of the direct children of each root",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto first = rig.Child("FirstRoot", *rig.root);
         auto second = rig.Child("SecondRoot", *rig.root);
         auto a = rig.Child("A", *first);
         rig.On(*a, "a1");
         rig.On(*a, "a2 disabled", false);
         rig.On(*a, "a3");
         rig.On(*rig.Child("Grandchild", *a), "grandchild");
         rig.On(*rig.Child("B", *first), "b");
         rig.On(*rig.Child("C", *second), "c");
         rig.On(*first, "the root itself");
         aggregate->_installFromChildOfRoots = true;
         aggregate->_roots = {platform::engine::SharedOf(second->transform()), platform::engine::SharedOf(first->transform())};
         return aggregate;
       },
       {"c", "a1", "a3", "b"}},
      {"roots are skipped unless asked",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         auto first = rig.Child("Root", *rig.root);
         rig.On(*rig.Child("A", *first), "a");
         aggregate->_roots = {platform::engine::SharedOf(first->transform())};
         return aggregate;
       },
       {}},
      {"all four sources in their order",
       [](Rig& rig) {
         auto aggregate = rig.Aggregate(*rig.root);
         rig.On(*rig.root, "beside");
         auto other = rig.Child("Other", *rig.root);
         auto child = rig.Child("Child", *other);
         rig.On(*child, "child");
         aggregate->installAllInstallersOnThisObject = true;
         aggregate->installers = {rig.On(*other, "listed")};
         aggregate->configurationInstallers = {rig.Configuration("settings")};
         aggregate->_installFromChildOfRoots = true;
         aggregate->_roots = {platform::engine::SharedOf(other->transform())};
         return aggregate;
       },
       {"beside", "listed", "settings", "child"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Rig rig;
    row.make(rig)->InstallForContainer(*rig.container);
    EXPECT_EQ(*rig.log, row.expected);
  }
}

TEST_F(AggregateInstallers, TheSearcherRunsTheActiveOnesOfTheLoadedScenes) {
  Rig rig;
  SceneManager::RegisterScene("Aggregates", [&](platform::engine::Scene) {
    auto on = GameObject::Create("On");
    rig.Aggregate(*on)->installers = {rig.On(*on, "on")};
    auto off = GameObject::Create("Off");
    rig.Aggregate(*off)->installers = {rig.On(*off, "off")};
    off->SetActive(false);
    auto nested = GameObject::Create("Nested", &GameObject::Create("Parent")->transform());
    rig.Aggregate(*nested)->installers = {rig.On(*nested, "nested")};
  });
  SceneManager::LoadScene("Aggregates");
  engine.Step();
  auto searcher = rig.root->AddComponent<AggregateMonoInstallerSearcher>();
  searcher->InstallInto(*rig.container);
  EXPECT_EQ(*rig.log, (std::vector<std::string>{"on", "nested"}));
}

}  // namespace
}  // namespace game::startup::testing
