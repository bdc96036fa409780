#pragma once
// The location scene of the chest mechanics as tests build it: the real
// strip, slots screen and details popup (chest_view_rigs.h) behind the real
// popup service, the fishing screen's navigator and the main page's system,
// the round's machine in ReadyToFishing (its pre-fishing ceremonies end at
// once), the scene object, the overlay, the resources bar, the loader, and
// small doubles of the duel and shop faces. The chests service, balancing,
// localisation, routine host, opening model and ad service are the test's.
// Built in chest_scene_rig.cpp, so that the tests' unit compiles only what
// it reaches.
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/tests/chest_view_rigs.h"
#include "game/ui/duel_faces.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/testing/screens_test_rig.h"
#include "game/ui/testing/server_response_loader_rig.h"
#include "platform/async/task.h"
#include "shared_model/enums/duel_type.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing {
class SceneMonoController;
}
namespace game::player_state {
class IChestRewardModel;
class IChestRewardModelEvents;
}  // namespace game::player_state
namespace game::services::ads {
class IAdsService;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::ui {
class ChestSlotsViewEntryData;
class ChestSlotsViewEntrySystem;
class GameUiOverlay;
class MainGameScreenPageData;
class MainGameScreenPageSystem;
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::features::chests {
class ChestSceneMechanics;
class ChestsService;
}  // namespace game::features::chests

namespace game::features::chests::testing {

using ::Common::Base::Types::Enums::ButtonType;

class SettableDuelUnlockStates final : public ui::IDuelUnlockStates {
 public:
  struct Tracker final : ui::IDuelUnlockStateTracker {
    bool IsUnlocked() const override { return unlocked; }
    bool unlocked = false;
  };
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(ButtonType type) override;
  std::shared_ptr<Tracker> main = std::make_shared<Tracker>();
};

class RecordingDuelFlow final : public ui::testing::StillDuelFlowManager {
 public:
  void RequestBeginDuel() override;
  platform::async::Task<void> BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType duelType,
                                                        ui::DuelStartSource source) override;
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
  explicit ChestSceneRig(ChestSceneParts given);
  ~ChestSceneRig();
  ChestSceneRig(const ChestSceneRig&) = delete;
  ChestSceneRig& operator=(const ChestSceneRig&) = delete;

  // Built and initialised as the scene's container does.
  std::shared_ptr<ChestSceneMechanics> Start();

  void ShowSlotsScreen();
  void EndShowAnimation();
  bool SlotsScreenShown() const;
  bool PopupShown() const;
  bool LoaderShown() const;
  // The navigator's log lines that start with `prefix`.
  std::vector<std::string> Navigation(const std::string& prefix) const;

  ChestSceneParts parts;
  std::shared_ptr<ControlledSprites> sprites;
  std::shared_ptr<SettableDuelUnlockStates> duelUnlocks;
  StripRig strip;
  ScreenRig slots;
  // Without its close clip, so a close hides it at once.
  PopupRig popup;

  // "show <popup> <return state>", "rebind <return state> [skip]" and the screens' lines.
  ui::testing::Log navigation;
  ui::testing::ScreensRig screens;
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlotsEntry;
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlots;
  std::shared_ptr<ui::MainGameScreenPageData> page;
  std::shared_ptr<ui::MainGameScreenPageSystem> pageSystem;
  std::shared_ptr<state_machine::FishingGameStateMachine> machine;

  std::shared_ptr<fishing::SceneMonoController> scene;
  std::shared_ptr<ui::GameUiOverlay> overlay;
  std::shared_ptr<ui::ResourcesModelViewController> bar;
  ui::testing::ServerResponseLoaderRig loader;
  std::shared_ptr<RecordingDuelFlow> duelFlow;
  std::shared_ptr<RecordingShopModel> shop;

  std::shared_ptr<ChestSceneMechanics> mechanics;
  int popupsOpened = 0;
  int popupsClosed = 0;
  int rewardsShown = 0;
};

}  // namespace game::features::chests::testing
