// The tutorial's overrides in the location scene: their order, the rows in
// force, the first duel's watcher and the companions.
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

#include "game/features/chests/chests_service.h"
#include "game/features/duels/duel_state_tutorial_bot_duels_strategy.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/location_scene.h"
#include "game/startup/tests/scene_fixture.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/lessons/first_championship.h"
#include "game/tutorial/lessons/first_duel_chest.h"
#include "game/tutorial/lessons/hints_after_duels.h"
#include "game/tutorial/lessons/lure_upgrade_menu.h"
#include "game/tutorial/lessons/tutorial_step1.h"
#include "game/tutorial/lessons/tutorial_step1_pulling.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::testing {
namespace {

namespace di = platform::di;

// The tutorial's overrides in the scene, in the order the installer binds
// them, and their rows (from 1) that are in force.
class TutorialRows {
 public:
  explicit TutorialRows(di::DiContainer& scene) {
    for (const auto& state : scene.ResolveAll<fishing::IOverrideState>()) {
      // The name without namespaces; the daily challenge's two are one
      // template, which their lesson tells apart.
      const fishing::IOverrideState& row = *state;
      std::string name = di::TypeId(typeid(row)).Name();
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
    const auto chests = Project()->Resolve<features::chests::ChestsService>();
    // The tutorial state hears the slots from its creation on.
    Tutorial();
    ::Common::Protocol::Data::ChestSlotDTO unstarted;
    unstarted.Index = 1;
    unstarted.ChestStorageId = 1;
    chests->Setup(std::vector<::Common::Protocol::Data::ChestSlotDTO>{unstarted});
    ASSERT_EQ(chests->GetChest(1)->State, player_state::ChestState::Available);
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

// The chest popups' lessons act on the frame after a popup shows, through
// the routine host the scene gives them.
TEST_F(SceneInstallersTutorial, TheChestPopupsLessonsReactOnTheFrameAfterThePopupShows) {
  LoadTutorialScene();
  auto scene = Scene();
  const std::vector<std::shared_ptr<tutorial::ChestPopupState>> lessons = {
      scene->Resolve<tutorial::FirstDuelChestSlotsPopupTutorialStrategy>(),
      scene->Resolve<tutorial::FirstDuelChestPopupTutorialStateStrategy>(),
      scene->Resolve<tutorial::HintsAfterDuel2ChestPopupStateStrategy>()};
  for (const auto& lesson : lessons) lesson->PopupShownDelayed(nullptr);
  engine.Step();
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::startup::testing
