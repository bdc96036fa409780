#pragma once
// The lure and shop lessons of the hub. In a Master duel, after the first
// fish, the guide points at the duel's lure cards until the second is
// chosen; on a configured catch count she points at the lures button, and
// the lesson is recorded on the server once the equipped lure cannot be
// upgraded any more; until their catch counts the lures button, and the shop
// and currency buttons, take no press.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/fishing/machine/override_strategies.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "game/ui/duel_faces.h"
#include "game/ui/view_entries.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Canvas;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::features::duels {
class InGameLureSelectionController;
}
namespace game::services::analytics {
class DTDLogger;
}
namespace game::fishing {
class FishingGameInterfaceController;
}
namespace game::ui {
class ResourcesModelViewController;
class ServerResponseLoaderPresenter;
}

namespace game::tutorial {

using HubCompanion = state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>;

// The guide at the duel's lure cards until the second card is selected.
class LuresTutorialReadyToFishingStateStrategy final : public HubCompanion, public platform::IDisposable {
 public:
  struct Duel {
    std::shared_ptr<ui::IDuelFlowManager> flow;
    std::shared_ptr<player_state::DuelStateModel> state;
    std::shared_ptr<features::duels::InGameLureSelectionController> lureSwitcher;
  };
  LuresTutorialReadyToFishingStateStrategy(Duel duel, std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           GuideOverlays overlays,
                                           std::shared_ptr<networking::ILocalisationDataProvider> localisation);
  ~LuresTutorialReadyToFishingStateStrategy() override;

  void Entry() override;
  void Exit() override;
  void Dispose() override {}

 private:
  platform::engine::Routine Hint();
  void HideHint();
  void SetCardsSortingOverride(bool value) const;

  Duel _duel;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  GuideOverlays _overlays;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<platform::engine::RectTransform> _cardsArea;
  std::shared_ptr<platform::ui::Canvas> _firstCardCanvas;
  std::shared_ptr<platform::ui::Canvas> _secondCardCanvas;
  // Kept after the hint ends: every later exit clears the hint again.
  platform::engine::RoutineHandle _hint;
  bool _hintStarted = false;
  Subscription _outerAreaClick;
};

// The guide at the hub's lures button while the equipped lure can be
// upgraded; with nothing to upgrade the lesson is recorded as complete.
class LureUpgradeTutorialReadyToFishingStateStrategy final : public HubCompanion {
 public:
  struct Services {
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel;
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure;
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem;
    std::shared_ptr<ui::ServerResponseLoaderPresenter> loader;
    std::shared_ptr<services::analytics::DTDLogger> developmentLog;
  };
  LureUpgradeTutorialReadyToFishingStateStrategy(Services services,
                                                 const std::shared_ptr<fishing::FishingGameInterfaceController>& hub,
                                                 GuideOverlays overlays,
                                                 std::shared_ptr<networking::ILocalisationDataProvider> localisation);

  void Entry() override;
  void Exit() override;

 private:
  bool CanUpgradeNow(const player_state::LureCardPtr& lure) const;
  // Runs on its own: a failure reaches the unobserved-error sink after the
  // loader is hidden.
  platform::async::Task<void> Complete();

  Services _services;
  GuideOverlays _overlays;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<platform::engine::RectTransform> _luresButtonRect;
  Subscription _equippedLure;
  Subscription _outerAreaClick;
};

// The hub's lures button takes no press.
class LockLureMenuReadyToFishingStateStrategy final : public HubCompanion {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController>;
  explicit LockLureMenuReadyToFishingStateStrategy(std::shared_ptr<fishing::FishingGameInterfaceController> hub)
      : _hub(std::move(hub)) {}
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<fishing::FishingGameInterfaceController> _hub;
};

// The hub's shop and offer buttons and both currency plus buttons take no
// press.
class LockShopGroupReadyToFishingStateStrategy final : public HubCompanion {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController, ui::ResourcesModelViewController>;
  LockShopGroupReadyToFishingStateStrategy(std::shared_ptr<fishing::FishingGameInterfaceController> hub,
                                           std::shared_ptr<ui::ResourcesModelViewController> resourcesBar)
      : _hub(std::move(hub)), _resourcesBar(std::move(resourcesBar)) {}
  void Entry() override { Toggle(false); }
  void Exit() override { Toggle(true); }

 private:
  void Toggle(bool interactable);

  std::shared_ptr<fishing::FishingGameInterfaceController> _hub;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
};

// Before the shop unlocks, opening the lures or the rods tab switches the
// currency plus buttons off; nothing here switches them on again.
class LockShopGroupCardsMenuPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, services::balancing::GameBalancingProvider,
                                          ui::LuresMenuViewEntryData, ui::RodsMenuViewEntryData, ui::ResourcesModelViewController>;
  LockShopGroupCardsMenuPresenter(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                  const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing,
                                  const std::shared_ptr<ui::LuresMenuViewEntryData>& luresMenu,
                                  const std::shared_ptr<ui::RodsMenuViewEntryData>& rodsMenu,
                                  std::shared_ptr<ui::ResourcesModelViewController> resourcesBar);
  void Dispose() override;

 private:
  void TabShown(bool enabled);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<ui::ResourcesModelViewController> _resourcesBar;
  const int32_t _fishingsCountToUnlockShopButtons;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// One hub companion, attached at the next hub entry or at once in the hub,
// starting there; its removal detaches it and always ends it.
template <class TCompanion>
class DeferredHubStatesConfigurator : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, TCompanion>;
  DeferredHubStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                                std::shared_ptr<TCompanion> companion)
      : _companion(companion) {
    constexpr auto state = state_machine::FishingGameStates::ReadyToFishing;
    AddDeferred(machine, state, StateActions::Of(machine, state, std::shared_ptr<HubCompanion>(std::move(companion))),
                ExitOnRemoval::Always);
  }

 protected:
  std::shared_ptr<TCompanion> _companion;
};

class LuresTutorialStatesConfigurator final
    : public DeferredHubStatesConfigurator<LuresTutorialReadyToFishingStateStrategy> {
 public:
  using DeferredHubStatesConfigurator::DeferredHubStatesConfigurator;
  void Dispose() override {
    DeferredHubStatesConfigurator::Dispose();
    _companion->Dispose();
  }
};
class LockLureMenuStatesConfigurator final : public DeferredHubStatesConfigurator<LockLureMenuReadyToFishingStateStrategy> {
  using DeferredHubStatesConfigurator::DeferredHubStatesConfigurator;
};
class LockShopGroupStatesConfigurator final
    : public DeferredHubStatesConfigurator<LockShopGroupReadyToFishingStateStrategy> {
  using DeferredHubStatesConfigurator::DeferredHubStatesConfigurator;
};

// Attached at once, starting at once in the hub; its removal always ends it.
class LureUpgradeStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, LureUpgradeTutorialReadyToFishingStateStrategy>;
  LureUpgradeStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                                std::shared_ptr<LureUpgradeTutorialReadyToFishingStateStrategy> companion) {
    constexpr auto state = state_machine::FishingGameStates::ReadyToFishing;
    AddImmediate(StateActions::Of(machine, state, std::shared_ptr<HubCompanion>(std::move(companion))),
                 ExitOnRemoval::Always);
  }
};

// While fewer Master duels are won than the duel table's count.
class LuresTutorialStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<LuresTutorialStatesConfigurator> {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, platform::di::IFactory<LuresTutorialStatesConfigurator>,
                                          services::balancing::GameBalancingProvider>;
  LuresTutorialStatesActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                        std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                        const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _duelsCountInformAnotherLureCard;
};

// On the lesson's catch count until the lesson is recorded; it goes only
// once the completion has come back, so passing the count keeps it.
class LureUpgradeStatesActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<LureUpgradeStatesConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<fishing::IActivationStrategiesPriorityManager, player_state::TutorialStateModel,
                         platform::di::IFactory<LureUpgradeStatesConfigurator>, services::balancing::GameBalancingProvider>;
  LureUpgradeStatesActivationStrategy(std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
                                      std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                      std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                      const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  int32_t Priority() const override { return 100; }
  bool AllowDeactivateByHigherPriority() const override { return true; }
  bool AddCondition() override;
  bool RemoveCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _fishingCountsForLureUpgradeTutorial;
};

class LockLureMenuActivationStrategy final
    : public CatchThresholdActivationStrategy<LockLureMenuStatesConfigurator, &GameBalancing::FishingToUnlockLureMenu,
                                              std::less<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};
class LockShopGroupActivationStrategy final
    : public CatchThresholdActivationStrategy<LockShopGroupStatesConfigurator,
                                              &GameBalancing::FishingsCountToUnlockShopButtons, std::less<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};

}  // namespace game::tutorial
