#pragma once
// The location scene of the chest mechanics as tests build it: the real
// strip, slots screen and details popup (chest_view_rigs.h) behind the real
// popup service, the fishing screen's navigator and the main page's system,
// the round's machine in ReadyToFishing (its pre-fishing ceremonies end at
// once), the scene object, the overlay, the resources bar, the loader, and
// small doubles of the duel and shop faces. The chests service, balancing,
// localisation, routine host, opening model and ad service are the test's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/services/ads/ads_service.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/duel_faces.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/page_data.h"
#include "game/ui/page_systems.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/testing/server_response_loader_rig.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/scene_components.h"

namespace game::features::chests::testing {

using ::Common::Base::Types::Enums::ButtonType;

class SettableDuelUnlockStates final : public ui::IDuelUnlockStates {
 public:
  struct Tracker final : ui::IDuelUnlockStateTracker {
    bool IsUnlocked() const override { return unlocked; }
    bool unlocked = false;
  };
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(ButtonType type) override {
    return type == ButtonType::MainButton ? main : nullptr;
  }
  std::shared_ptr<Tracker> main = std::make_shared<Tracker>();
};

class RecordingDuelFlow final : public ui::testing::StillDuelFlowManager {
 public:
  void RequestBeginDuel() override { calls.push_back("request"); }
  platform::async::Task<void> BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType duelType,
                                                        ui::DuelStartSource source) override {
    calls.push_back("begin " + std::to_string(static_cast<int>(duelType)) + " " + std::to_string(static_cast<int>(source)));
    co_return;
  }
  std::vector<std::string> calls;
};

class RecordingShopModel final : public ui::IShopModel {
 public:
  ui::ShopCategory InitialCategory() const override { return category; }
  void SetInitialCategory(ui::ShopCategory value) override { category = value; }
  ui::ShopCategory category;
};

// What the scene takes from the test.
struct ChestSceneParts {
  std::shared_ptr<ChestsService> service;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<player_state::IChestRewardModel> rewardModel;
  std::shared_ptr<player_state::IChestRewardModelEvents> rewardEvents;
  std::shared_ptr<services::ads::IAdsService> ads;
};

struct ChestSceneRig {
  using S = state_machine::FishingGameStates;
  using P = ui::QuellbayPopups;

  explicit ChestSceneRig(ChestSceneParts given) : parts(std::move(given)) {
    screens.popups.Provide(P::ChestSlots, slots.screen);
    screens.popups.Provide(P::ChestPopup, popup.popup);
    auto notice = engine::GameObject::Create("PositionedPopup");
    notice->AddComponent<engine::RectTransform>();
    notice->SetActive(false);
    screens.popups.Provide(P::Positioned, notice->AddComponent<ui::testing::TestView>());
    popup.root->SetActive(false);

    page = std::make_shared<ui::MainGameScreenPageData>(
        std::make_shared<ui::AreaSelectorViewEntryData>(), std::make_shared<ui::AreaRewardViewEntryData>(),
        std::make_shared<ui::DailyChallengeViewEntryData>(), std::make_shared<ui::PlayerSettingsViewEntryData>(), chestSlotsEntry,
        std::make_shared<ui::RodSelectorViewEntryData>(), std::make_shared<ui::RateUsViewEntryData>());
    screens.layer->AddPage(page);
    pageSystem = std::make_shared<ui::MainGameScreenPageSystem>(screens.layer, screens.service);
    pageSystem->Init();
    screens.layer->ActivatePage(ui::ScreenPageType::MainGame);

    // The round's ceremonies have nothing to show: the hub follows at once.
    machine->Configure(S::PreFishingCeremonies).OnEntry(platform::Action([raw = machine.get()] {
      raw->Fire(state_machine::FishingGameTriggers::PreFishingCeremoniesCompleted);
    }));
    screens.machines->SetInstance(machine);
    machine->StartGame();
    machine->StartGame();

    overlay->gameObject().SetActive(false);
    bar->gameObject().SetActive(false);
  }
  ~ChestSceneRig() {
    if (mechanics) mechanics->Dispose();
    sprites->EndAll();
  }
  ChestSceneRig(const ChestSceneRig&) = delete;
  ChestSceneRig& operator=(const ChestSceneRig&) = delete;

  // Built and initialised as the scene's container does.
  std::shared_ptr<ChestSceneMechanics> Start() {
    mechanics = std::make_shared<ChestSceneMechanics>(
        parts.service, strip.strip, scene, parts.rewardModel, parts.rewardEvents, overlay, parts.localisation, parts.host,
        screens.service, chestSlots, duelUnlocks, duelFlow, bar, parts.balancing, loader.presenter, machine, shop, parts.ads);
    mechanics->OnPopupOpened.Add([this] { ++popupsOpened; });
    mechanics->OnPopupClosed.Add([this] { ++popupsClosed; });
    mechanics->OnRewardShown.Add([this] { ++rewardsShown; });
    mechanics->Initialize();
    return mechanics;
  }

  void ShowSlotsScreen() { chestSlots->ShowChestSlots(); }
  void EndShowAnimation() { slots.screen->_showAnimationEvents->OnAnimationEvent("OnComplete"); }
  bool SlotsScreenShown() const { return slots.screenObject->activeSelf(); }
  bool PopupShown() const { return popup.root->activeSelf(); }
  bool LoaderShown() const { return loader.presenter->IsServerResponseLoaderShowed(); }
  // The navigator's log lines that start with `prefix`.
  std::vector<std::string> Navigation(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const auto& line : navigation)
      if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
  }

  ChestSceneParts parts;
  std::shared_ptr<ControlledSprites> sprites = std::make_shared<ControlledSprites>();
  std::shared_ptr<SettableDuelUnlockStates> duelUnlocks = std::make_shared<SettableDuelUnlockStates>();
  StripRig strip{sprites};
  ScreenRig slots{sprites, duelUnlocks, false};
  // Without its close clip, so a close hides it at once.
  PopupRig popup{sprites, 0};

  // "show <popup> <return state>", "rebind <return state> [skip]" and the screens' lines.
  ui::testing::Log navigation;
  ui::testing::ScreensRig screens{navigation};
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlotsEntry = std::make_shared<ui::ChestSlotsViewEntryData>();
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlots = std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlotsEntry);
  std::shared_ptr<ui::MainGameScreenPageData> page;
  std::shared_ptr<ui::MainGameScreenPageSystem> pageSystem;
  std::shared_ptr<state_machine::FishingGameStateMachine> machine = std::make_shared<state_machine::FishingGameStateMachine>();

  std::shared_ptr<fishing::SceneMonoController> scene =
      engine::GameObject::Create("Scene")->AddComponent<fishing::SceneMonoController>();
  std::shared_ptr<ui::GameUiOverlay> overlay = engine::GameObject::Create("GameUiOverlay")->AddComponent<ui::GameUiOverlay>();
  std::shared_ptr<ui::ResourcesModelViewController> bar = ui::testing::MakeCurrenciesBar();
  ui::testing::ServerResponseLoaderRig loader;
  std::shared_ptr<RecordingDuelFlow> duelFlow = std::make_shared<RecordingDuelFlow>();
  std::shared_ptr<RecordingShopModel> shop = std::make_shared<RecordingShopModel>();

  std::shared_ptr<ChestSceneMechanics> mechanics;
  int popupsOpened = 0;
  int popupsClosed = 0;
  int rewardsShown = 0;
};

}  // namespace game::features::chests::testing
