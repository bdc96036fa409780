#pragma once
// The lures tab's half of the lure upgrade lesson: after the hub hint, the
// first opening of the tab with an upgradeable equipped lure scrolls to the
// configured card, lets only the upgrade button take input, and records the
// lesson on the server at the upgrade. A level gained by the upgrade keeps
// the screen locked until the level bar's animation ends. Beside it, the
// tab's level-up strategy, which nothing binds.
#include <functional>
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::stand_ins {
class ExperienceTutorialScreen;
}  // namespace game::stand_ins
namespace game::services::analytics {
class DTDLogger;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::player_state {
class ICardsUpgradeSystem;
class IEquippedLureCardsData;
class UserInventory;
}  // namespace game::player_state
namespace game::features::cards_menu {
class ILureMenuData;
class LuresMenuView;
}  // namespace game::features::cards_menu
namespace game::ui {
class IHintService;
class IQbPopupService;
class LuresMenuViewEntryData;
class ServerResponseLoaderPresenter;
}  // namespace game::ui

namespace game::tutorial {

class LureUpgradeTutorialPresenter final : public platform::IDisposable {
 public:
  static constexpr const char* CantUpgradeLog = "LureTutorCantUpgrade";
  static constexpr const char* UpgradeLog = "LureTutorUpgrade";

  struct Menu {
    std::shared_ptr<ui::IQbPopupService> popupService;
    std::shared_ptr<ui::LuresMenuViewEntryData> luresTab;
    std::shared_ptr<features::cards_menu::ILureMenuData> lureMenuData;
  };
  struct Cards {
    std::shared_ptr<player_state::ICardsUpgradeSystem> upgradeSystem;
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLures;
  };
  // The loader is asked for only when the lesson completes: the presenter
  // starts with its scene, before the loader's popup is set up.
  using LoaderSource = std::function<std::shared_ptr<ui::ServerResponseLoaderPresenter>()>;
  LureUpgradeTutorialPresenter(Menu menu, GuideOverlays overlays, std::shared_ptr<ui::IHintService> hints,
                               std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                               std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider, Cards cards,
                               std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                               std::shared_ptr<player_state::UserInventory> userInventory,
                               LoaderSource serverResponseLoader, std::shared_ptr<services::analytics::DTDLogger> devLog);
  ~LureUpgradeTutorialPresenter() override;
  // Also ends a lesson in progress and its listeners.
  void Dispose() override;

 private:
  void OnTabEnabled();
  platform::engine::Routine Lesson();
  void OnUpgraded();
  platform::async::Task<void> Complete();
  void CleanUp();

  Menu _menu;
  GuideOverlays _overlays;
  std::shared_ptr<ui::IHintService> _hints;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  Cards _cards;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  LoaderSource _serverResponseLoader;
  std::shared_ptr<services::analytics::DTDLogger> _devLog;

  Subscription _tabState;
  std::shared_ptr<features::cards_menu::LuresMenuView> _view;
  std::shared_ptr<platform::engine::RectTransform> _upgradeButtonRect;
  platform::engine::RoutineHandle _routine;
  bool _levelChanged = false;
  bool _upgradePressed = false;
  bool _lureUpgraded = false;
  Subscription _cardUpgraded;
  Subscription _outerAreaClick;
  Subscription _levelChangedListener;
  Subscription _upgradePressedListener;
  Subscription _lureUpgradedListener;
  Subscription _levelUpAnimationEnded;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Kept as designed and bound by nothing: in the lures tab, an upgrade press
// locks the input for half a second, and the level bar's level-up animation
// opens the screen that explains experience and new areas.
class LevelUpTutorialLureMenuStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  static constexpr float LockSeconds = 0.5f;
  LevelUpTutorialLureMenuStateStrategy(std::shared_ptr<ui::IQbPopupService> popupService, GuideOverlays overlays,
                                       std::shared_ptr<ui::IHintService> hints,
                                       std::shared_ptr<stand_ins::ExperienceTutorialScreen> experienceScreen,
                                       std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                       std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~LevelUpTutorialLureMenuStateStrategy() override;
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<ui::IQbPopupService> _popupService;
  GuideOverlays _overlays;
  std::shared_ptr<ui::IHintService> _hints;
  std::shared_ptr<stand_ins::ExperienceTutorialScreen> _experienceScreen;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<features::cards_menu::LuresMenuView> _view;
  platform::engine::RoutineHandle _release;
  Subscription _screenClosed;
  Subscription _levelUpAnimationEnded;
  Subscription _upgradePressed;
};

}  // namespace game::tutorial
