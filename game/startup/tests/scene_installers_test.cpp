// The location scene's container under the project: its contracts, the round's
// machine and readers, the booster panel and the scene's input lock.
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

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/cards_menu_tabs.h"
#include "game/features/cards_menu/item3d/arrows_navigation.h"
#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/new_area_section.h"
#include "game/features/cards_menu/rods/rod_card_list_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rod_parameters_view.h"
#include "game/features/cards_menu/rods/rod_score_sections.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/features/cards_menu/widgets/upgrade_button.h"
#include "game/features/duels/fishing/duel_fishing_model.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/tension_hints.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service.h"
#include "game/services/performance/quality_switchers.h"
#include "game/startup/location_scene.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/startup/location_scene_installers.h"
#include "game/features/reward_screens/results/fishing_result_screens.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/player_state/fishing_state_model.h"
#include "game/ui/results/upper_combo_counter.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/fishing_model.h"
#include "game/ui/flying_items/fly_destinations.h"
#include "game/ui/interface_groups.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/popup_service.h"
#include "game/ui/resources_bar.h"
#include "game/ui/view_entry_systems.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/overlay_installers.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

using platform::engine::GameObject;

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

// The lures tab's popup is made from its template by the scene's provider,
// which injects the view and every part of it that takes services.
TEST_F(SceneInstallers, TheLuresTabPopupIsMadeFromItsLayoutAndInjectedByTheScene) {
  Load();
  auto scene = Scene();
  auto& providers = scene->Resolve<ui::IPopupProvidersCollection<ui::QuellbayPopups>>()->Providers();
  ASSERT_TRUE(providers.contains(ui::QuellbayPopups::LuresMenu));
  const auto view = ui::CastView<features::cards_menu::LuresMenuView>(providers.at(ui::QuellbayPopups::LuresMenu)->Provide());
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->LocationButton, nullptr) << "constructed with its services";
  EXPECT_NE(view->_upgradeButtonController->Model(), nullptr);
  EXPECT_NE(view->LeftArrowHintPosition, nullptr);
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The rods tab's popup is made from its template by the scene's provider:
// its own context binds the views and their entries, the tab bar learns it
// is the rods tab, and every view that takes services is injected.
TEST_F(SceneInstallers, TheRodsTabPopupIsMadeFromItsTemplateWithItsViewsInjected) {
  namespace cm = features::cards_menu;
  Load();
  auto& providers = Scene()->Resolve<ui::IPopupProvidersCollection<ui::QuellbayPopups>>()->Providers();
  ASSERT_TRUE(providers.contains(ui::QuellbayPopups::RodsMenu));
  const auto popup = providers.at(ui::QuellbayPopups::RodsMenu)->Provide();
  const auto root = ui::CastView<cm::RodsRootView>(popup);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ui::MvpdStaticExtensions::TryGetSubView(popup, ui::QuellbayPopups::Generic, std::nullopt, std::nullopt), popup);
  const auto tabs = ui::MvpdStaticExtensions::TryGetSubView<cm::CardsMenuTabsView>(popup);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->TabType(), cm::CardsMenuTabType::RodsTab) << "the tab type is given to the tab bar";
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::RodCardListView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::Rod3dItemRender>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::RodInfoSectionView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::RodParametersView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::NewAreaSectionView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::RodBestScoreSectionView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::RodTotalScoreSectionView>(popup), nullptr);
  EXPECT_NE(ui::MvpdStaticExtensions::TryGetSubView<cm::ArrowsNavigationView>(popup), nullptr);
  // The info section's rarity tag is the real one, given its services.
  const auto info = ui::MvpdStaticExtensions::TryGetSubView<cm::RodInfoSectionView>(popup);
  ASSERT_NE(info, nullptr);
  const auto tag = std::dynamic_pointer_cast<ui::RarityTag>(info->_rarityTag);
  ASSERT_NE(tag, nullptr);
  tag->UpdateModel(::Common::Base::Types::Enums::ItemRarity::Rare);
  EXPECT_EQ(tag->_text->text(), "Rare");
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The full-screen menus show the currency bar of the location's interface:
// the popup providers hand out the scene's own bar for it, so the bar's
// entry, which the cards menu page enables as it opens, shows that bar.
TEST_F(SceneInstallers, TheMenusCurrencyBarIsTheScenesOwnBar) {
  Load();
  auto scene = Scene();
  const auto bar = scene->Resolve<ui::ResourcesModelViewController>();
  auto& providers = scene->Resolve<ui::IPopupProvidersCollection<ui::QuellbayPopups>>()->Providers();
  ASSERT_TRUE(providers.contains(ui::QuellbayPopups::ResourcesGroup));
  EXPECT_EQ(ui::CastView<ui::ResourcesModelViewController>(providers.at(ui::QuellbayPopups::ResourcesGroup)->Provide()), bar);
  EXPECT_NO_THROW(scene->Resolve<ui::ResourcesGroupGenericViewEntrySystem>()->Show());
  engine.Step();
  EXPECT_TRUE(bar->gameObject().activeSelf()) << "shown";
  EXPECT_TRUE(unhandled.empty());
  EXPECT_EQ(engineLog->Texts(platform::engine::LogType::Exception), std::vector<std::string>{});
}

// The championship's red dot lives with the application and marks the hub
// of whichever scene is loaded: each scene's dots are published before its
// hub. The group claims' popups, not built yet, have views to show.
TEST_F(SceneInstallers, TheScenesRedDotsArePublishedAndTheGroupClaimPopupsHaveViews) {
  Load();
  auto scene = Scene();
  const auto dots = Project()->Resolve<Quellbay::Utils::ICrossSceneProvider<ui::IRedDotService>>();
  EXPECT_EQ(dots->Instance(), scene->Resolve<ui::IRedDotService>());
  auto& providers = scene->Resolve<ui::IPopupProvidersCollection<ui::QuellbayPopups>>()->Providers();
  for (const auto id : {ui::QuellbayPopups::BoostersRewardsClaim, ui::QuellbayPopups::CurrenciesRewardsClaim,
                        ui::QuellbayPopups::MultipleCardsRewardsClaim})
    EXPECT_TRUE(providers.contains(id)) << ui::ToString(id);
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
  // 15 of the 30 stars that open the shipped area 2, whose bonus
  // coefficient is 0.1: half of it in area 1.
  inventory->UpdateItemCount(personal(Enums::PersonalItemType::CurrentLocation), 1);
  namespace ap = services::area_progression;
  const auto progress = Scene()->Resolve<ap::IAreaUnlockProgressService>();
  EXPECT_EQ(progress.get(), static_cast<ap::IAreaUnlockProgressService*>(Scene()->Resolve<ap::AreaUnlockProgressService>().get()));
  EXPECT_EQ(progress->GetAreaUnlockProgress(), (ap::AreaUnlockProgressModel{0.5f, 15, 30, false, {1, 0}, {2, 30}}));
  EXPECT_EQ(progress->GetBonus(), 5);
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
  // The fixture's catalogue has no rod models: both of the initial state's rod loads
  // (the equipped rod, then no override) fail on the catalogue key, and those
  // are the only faults that reach the sinks.
  EXPECT_EQ(unhandled.size(), 2u);
  for (const auto& line : engineLog->Texts(platform::engine::LogType::Exception))
    EXPECT_NE(line.find("No Location found for Key=Assets/DynamicAssets/Rods/"), std::string::npos) << line;
}

// The round asks the provider before each operation: while the player is
// in a duel it gets the duels' own model, bound once under every face.
TEST_F(SceneInstallers, TheRoundFishesWithTheDuelsModelOnlyInADuel) {
  namespace sm = state_machine;
  using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;
  Load();
  const auto provider = Scene()->Resolve<sm::IFishingModelProvider>();
  const auto duelModel = Scene()->Resolve<features::duels::DuelFishingModel>();
  EXPECT_EQ(Scene()->Resolve<sm::IDuelFishingModel>().get(), static_cast<sm::IDuelFishingModel*>(duelModel.get()));
  const auto duel = Project()->Resolve<player_state::DuelStateModel>();
  EXPECT_NE(provider->GetFishingModel().get(), static_cast<sm::IFishingModel*>(duelModel.get()));
  duel->CurrentDuelState.SetValue(DuelState::Started);
  engine.Step();
  EXPECT_EQ(provider->GetFishingModel().get(), static_cast<sm::IFishingModel*>(duelModel.get()));
  duel->CurrentDuelState.SetValue(DuelState::Finished);
  engine.Step();
  EXPECT_NE(provider->GetFishingModel().get(), static_cast<sm::IFishingModel*>(duelModel.get()));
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

}  // namespace
}  // namespace game::startup::testing

namespace game::startup::testing {
namespace {

// The round-end screens of the scene are the layouts' real ones, and the
// combo counter flies its items; the failure screen's Give up
// takes no press before the settings' time has passed since the screen.
TEST_F(SceneInstallers, TheRoundEndScreensAreTheLayoutsAndGiveUpWaitsItsTime) {
  namespace rs = features::reward_screens;
  Load();
  auto scene = Scene();
  const auto success = std::dynamic_pointer_cast<rs::SuccessfulFishingController>(scene->Resolve<fishing::SuccessfulFishingController>());
  const auto failure = std::dynamic_pointer_cast<rs::UnsuccessfulFishingController>(scene->Resolve<fishing::UnsuccessfulFishingController>());
  ASSERT_TRUE(success && failure);
  const auto counter = scene->Resolve<ui::UpperComboCounterController>();
  EXPECT_TRUE(counter->ComboItemMover()) << "the counter's layout carries the combo items' mover";

  auto state = Project()->Resolve<player_state::FishingStateModel>();
  state->FishData.ItemId = 1;
  state->FishData.CurrentItemLevel = 1;
  failure->ShowAndUpdate(*state);
  const float appear = scene->Resolve<fishing::UnsuccessfulFishingSettings>()->GiveUpButtonAppearTime;
  const auto pressable = [&] { return failure->_giveUpButton->gameObject().activeInHierarchy() && failure->_giveUpButton->IsInteractable(); };
  constexpr float dt = 0.1f;
  const int before = static_cast<int>(appear / dt) - 1;
  engine.Step(before, dt);
  EXPECT_FALSE(pressable()) << "after " << before * dt << " s of " << appear;
  EXPECT_TRUE(engine.StepUntil(pressable, 5, dt));
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::startup::testing
