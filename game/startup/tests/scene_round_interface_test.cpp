// The location scene's round interface: the radar's and the fight's layouts,
// the lure upgrade, opponent search, in-duel and lure selection screens, the
// red dots and the flights. The reward popups are in
// scene_reward_popups_test.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/features/cards_menu/lure_upgrade_controller.h"
#include "game/features/cards_menu/lure_upgrade_screen.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/features/duels/screens/lure_selection_cards_select.h"
#include "game/features/duels/screens/master_lure_selection_screen.h"
#include "game/features/duels/screens/matchmaking_screen.h"
#include "game/features/duels/screens/simple_lure_selection_screen.h"
#include "game/features/quest_events/presenters/quest_chapters_red_dot_configurator.h"
#include "game/fishing/hub/collections_button_face.h"
#include "game/fishing/hub/hub_button_red_dot_strategies.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/radar/radar_target_views.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/startup/location_scene.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/red_dots/red_dot_configurators.h"
#include "game/ui/red_dots/red_dot_controller.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/log_console.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;

using game::startup::LocationScene;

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

// The balance's tension bar variant, bound in the scene ahead of the
// installers that read it.
class TensionBarVariant final : public platform::engine::ConfigurationInstaller {
 public:
  explicit TensionBarVariant(std::string variant) : variant_(std::move(variant)) {}
  void InstallBindings() override {
    auto config = std::make_shared<game::networking::testing::FakeGlobalConfig>();
    config->TensionBar = variant_;
    Container().Bind<game::ui::IUiRootBalancing>().FromInstance(std::make_shared<Balancing>(std::move(config)));
  }

 private:
  class Balancing final : public game::ui::IUiRootBalancing {
   public:
    explicit Balancing(std::shared_ptr<game::networking::IGlobalConfig> config) : config_(std::move(config)) {}
    bool UseStickMechanics() const override { return false; }
    std::shared_ptr<game::networking::IGlobalConfig> GlobalConfig() const override { return config_; }

   private:
    std::shared_ptr<game::networking::IGlobalConfig> config_;
  };
  std::string variant_;
};

// Every variant's bars come with the hints and combo the fight drives;
// without a balance the variant is B.
TEST_F(SceneInstallers, TheFightsBarsOfTheBalancesVariantServeTheirFaces) {
  struct Row {
    const char* variant;  // null: the project's balance
    const char* bars;
  };
  for (const Row& row : {Row{nullptr, "ProgressBarB(Clone)"}, Row{"C", "ProgressBarC(Clone)"}, Row{"D", "ProgressBarD(Clone)"},
                         Row{"E", "ProgressBarE(Clone)"}}) {
    SCOPED_TRACE(row.variant ? row.variant : "the project's balance");
    Load([&row](LocationScene& scene) {
      if (row.variant)
        scene.context->configurationInstallers.insert(scene.context->configurationInstallers.begin(),
                                                      std::make_shared<TensionBarVariant>(row.variant));
    });
    auto scene = Scene();
    ASSERT_FALSE(location.barLayouts->empty()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
    const auto& bars = *location.barLayouts->front();
    EXPECT_EQ(bars.name(), row.bars);
    EXPECT_EQ(scene->Resolve<game::fishing::ICoreMechanicsBarsController>().get(),
              static_cast<game::fishing::ICoreMechanicsBarsController*>(
                  bars.GetComponent<game::fishing::CoreMechanicsBarsViewController>().get()));
    EXPECT_NE(scene->Resolve<game::fishing::ITensionBarUpdateMechanics>(), nullptr);
    EXPECT_NE(scene->Resolve<game::fishing::IEnergyBarUpdateMechanics>(), nullptr);
    // What the fight's start resolves besides the bars.
    EXPECT_NE(scene->TryResolve<game::fishing::ITensionHintsMechanics>(), nullptr);
    EXPECT_EQ(location.barLayouts->size(), 2u);
    if (location.barLayouts->size() == 2u) {
      EXPECT_EQ(scene->Resolve<game::fishing::TensionHintsController>(),
                location.barLayouts->back()->GetComponentInChildren<game::fishing::TensionHintsController>(true));
    }
    EXPECT_TRUE(unhandled.empty());
    Unload();
  }
}

// The lure upgrade screen stays hidden; its installer serves it and the
// upgrade controller, and its views took the scene's services.
TEST_F(SceneInstallers, TheLureUpgradeScreenLayoutServesItsInjectedScreenAndTheUpgradeController) {
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  ASSERT_NE(location.lureUpgradeScreen, nullptr);
  const auto screen = location.lureUpgradeScreen->GetComponent<features::cards_menu::LureUpgradeScreen>();
  EXPECT_EQ(scene->Resolve<features::cards_menu::LureUpgradeScreen>(), screen);
  EXPECT_NE(scene->Resolve<features::cards_menu::LureUpgradeController>(), nullptr);
  EXPECT_FALSE(screen->gameObject().activeSelf());
  screen->AssignData(player_state::testing::MakeLureCard(11, 1));
  ASSERT_NE(screen->_upgradeButtonView->Model(), nullptr);
  EXPECT_EQ(screen->_upgradeButtonView->Model()->HeaderText.Value(), "Upgrade");
  EXPECT_EQ(screen->_bestPointsText->text(), "<sprite=19>0");
  EXPECT_TRUE(unhandled.empty());
  Unload();
}

// The opponent search screen the duel's states drive is the catalogue's
// layout, made hidden under the scene's canvas and served under its face.
TEST_F(SceneInstallers, TheMatchmakingScreenIsTheLaidOutOneUnderTheCanvas) {
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  const auto screen = scene->Resolve<features::duels::screens::MatchmakingScreenController>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(scene->Resolve<features::duels::IMatchmakingScreenController>().get(),
            static_cast<features::duels::IMatchmakingScreenController*>(screen.get()));
  EXPECT_EQ(screen->transform().parent(), &location.ui->_mainCanvas->transform());
  EXPECT_FALSE(screen->gameObject().activeSelf());
  EXPECT_NE(screen->_playerView->_flagController, nullptr);
  EXPECT_TRUE(unhandled.empty());
  Unload();
}

// The duel states' interface reaches the laid-out display of the duel's
// type; the Master one serves its switcher, and the radar screen's lure card
// is the duel's single card over the screen's own upgrade button.
TEST_F(SceneInstallers, TheInDuelInterfacesAreTheLaidOutOnesAndTheRadarCardIsTheDuelsSingleCard) {
  namespace fd = features::duels;
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  ASSERT_EQ(location.duelInterfaceLayouts.size(), 2u);
  const auto simple = location.duelInterfaceLayouts[0]->GetComponent<fd::DuelInterfaceController>();
  const auto master = location.duelInterfaceLayouts[1]->GetComponent<fd::DuelInterfaceController>();
  ASSERT_NE(simple, nullptr);
  ASSERT_NE(master, nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<fd::DuelInterfaceDecorator>(scene->Resolve<ui::IDuelInterfaceController>()), nullptr);
  const auto duel = scene->Resolve<player_state::DuelStateModel>();
  duel->DuelType = ::Common::Base::Types::Enums::DuelType::Master;
  EXPECT_EQ(scene->Resolve<ui::IDuelInterfaceController>()->Countdown(), master->Countdown());
  duel->DuelType = ::Common::Base::Types::Enums::DuelType::Simple;
  EXPECT_EQ(scene->Resolve<ui::IDuelInterfaceController>()->Countdown(), simple->Countdown());
  duel->DuelType = ::Common::Base::Types::Enums::DuelType::None;
  EXPECT_EQ(scene->Resolve<fd::InGameLureSelectionController>(), master->_duelLureCardsController);

  const auto radar = scene->Resolve<game::fishing::hud::BaitThrowingInterfaceController>();
  const auto card = std::dynamic_pointer_cast<fd::SimpleDuelLureCardController>(radar->LureCardSelector());
  ASSERT_NE(card, nullptr);
  EXPECT_NE(card, simple->_duelLureCardsController);
  EXPECT_EQ(card->_upgradeButton, radar->LureCardUpgradeButton());
  EXPECT_TRUE(unhandled.empty());
  Unload();
}

// The lure selection screens come from their layouts: the Simple screen took
// the wheel from the scene and a swipe on it reaches the state; the Master
// screen took the scene's services.
TEST_F(SceneInstallers, TheLureSelectionLayoutsServeTheirScreens) {
  namespace fd = features::duels;
  Load({});
  ASSERT_TRUE(location.context->HasRun()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Exception));
  auto scene = Scene();
  ASSERT_EQ(location.lureSelectionLayouts.size(), 3u);
  const auto master = location.lureSelectionLayouts[2]->GetComponent<fd::LureSelectionScreenController>();
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(scene->Resolve<fd::ILureSelectionScreenController>().get(),
            static_cast<fd::ILureSelectionScreenController*>(master.get()));
  EXPECT_EQ(master->OpponentCardsCount(), 4);
  EXPECT_EQ(master->_lureSelectionText->text(), "CHOOSE YOUR LURE:");
  const auto screen = location.lureSelectionLayouts[0]->GetComponent<fd::SimpleLureSelectionScreenController>();
  const auto wheel = location.lureSelectionLayouts[1]->GetComponent<fd::LureSelectionCardsSelectController>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(wheel, nullptr);
  const auto face = scene->Resolve<fd::ISimpleLureSelectionScreenController>();
  EXPECT_EQ(face.get(), static_cast<fd::ISimpleLureSelectionScreenController*>(screen.get()));
  EXPECT_EQ(face->CardsSelect().get(), static_cast<fd::ILureSelectionCardsSelectController*>(wheel.get()));
  EXPECT_EQ(wheel->_cards.size(), 10u);
  std::vector<platform::engine::Vector2> spins;
  const auto heard = face->SpinTriggered.Add([&spins](platform::engine::Vector2 swipe) { spins.push_back(swipe); });
  face->ShowSwipeEngageMessage();
  platform::ui::PointerEventData data;
  screen->Swipes()->OnPointerDown(data);
  data.delta = {-40, 0};
  for (int frame = 0; frame < 30 && spins.empty(); ++frame) {
    engine.Step();
    screen->Swipes()->OnDrag(data);
  }
  heard->Dispose();
  EXPECT_EQ(spins, (std::vector<platform::engine::Vector2>{{-1, 0}}));
  EXPECT_TRUE(unhandled.empty());
  Unload();
}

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
  EXPECT_TRUE(engineLog->Texts(platform::engine::LogType::Error).empty()) << ::testing::PrintToString(engineLog->Texts(platform::engine::LogType::Error));
  // The duel result screen's targets are the scene's.
  auto targets = scene->Resolve<ui::ICurrencyTargetProvider>();
  EXPECT_EQ(targets->SoftCurrencyTarget(), location.ui->_currencyTargetProvider->SoftCurrency.get());
}

// The hub's collections dot is a pooled dot on the real button's anchor: shown
// on entering the hub while the button's flag is set, put away on leaving.
TEST_F(SceneInstallers, TheHubsCollectionsDotSitsOnTheRealButtonAndFollowsItsFlag) {
  using S = state_machine::FishingGameStates;
  Load();
  auto scene = Scene();
  const auto view = std::dynamic_pointer_cast<features::collections::CollectionsButtonView>(
      scene->Resolve<game::fishing::ICollectionsButtonView>());
  ASSERT_NE(view, nullptr);
  const auto strategy = scene->Resolve<game::fishing::CollectionsButtonRedDotReadyToFishingStateStrategy>();
  auto& dot = dynamic_cast<ui::RedDotController&>(*strategy->Dot());
  EXPECT_EQ(dot.transform().parent(), view->Rect().get());
  EXPECT_FALSE(dot.Shown());

  auto machine = scene->Resolve<state_machine::FishingGameStateMachine>();
  Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
  ASSERT_TRUE(engine.StepUntil([&] { return machine->State() == S::Initial; }, 10));
  const auto enterHub = [&] {
    machine->OpenScreen(S::ReadyToFishing);
    machine->CloseScreen();
    ASSERT_EQ(machine->State(), S::ReadyToFishing);
  };
  const auto leaveHub = [&] { machine->OpenScreen(S::ReadyToFishing); };

  enterHub();
  EXPECT_FALSE(dot.Shown()) << "nothing waits";
  leaveHub();
  Project()->Resolve<services::collection_rewards::CollectionRewardsData>()->PendingRewardNewFishesAccess().Add({21});
  ASSERT_TRUE(view->RedDotActive());
  enterHub();
  EXPECT_TRUE(dot.Shown());
  leaveHub();
  EXPECT_FALSE(dot.Shown());
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The scene's one runner is stepped once per frame, and every red-dot
// configurator exists from the build on.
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
  EXPECT_TRUE(scene->HasBinding<game::features::quest_events::QuestChaptersRedDotConfigurator>());
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::startup::testing
