#pragma once
// The change-rod lesson: once the player owns enough rods, the hub walks
// through the rod selector in three guided taps (the selector button, the
// configured rod in the wheel, equipping it) and records the lesson as
// passed. Leaving the hub ends the lesson; the next hub entry starts over.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace game::features::rod_selector {
class RodSelectorButtonView;
class RodSelectorView;
}  // namespace game::features::rod_selector
namespace game::features::cards_menu {
class CardsMenuTutorialSystem;
class ICardsMenuTutorialData;
class IRodsMenuData;
}  // namespace game::features::cards_menu
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::player_state {
class TutorialStateModel;
}
namespace game::fishing {
class FishingGameInterfaceController;
}
namespace game::ui {
class InputLockController;
class TutorialNpcController;
class TutorialScreenDimmingMechanics;
}  // namespace game::ui

namespace game::tutorial {

class ChangeRodTutorialReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks>,
      public platform::IDisposable {
 public:
  static constexpr const char* AlreadyEquippedMess = "Configured in storage rod is equipped";
  static constexpr const char* NotFoundRod = "Configured in storage rod not found";
  static constexpr const char* LockedRod = "Configured in storage rod is locked";
  static constexpr const char* StepCancelled = "[Change rod tutorial] Step was cancelled, returning.";

  struct Views {
    std::shared_ptr<features::rod_selector::RodSelectorButtonView> rodSelectorButton;
    std::shared_ptr<features::rod_selector::RodSelectorView> rodSelector;
    std::shared_ptr<fishing::FishingGameInterfaceController> hub;
  };
  struct Overlays {
    std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimming;
    std::shared_ptr<ui::TutorialNpcController> guide;
    std::shared_ptr<ui::InputLockController> inputLock;
  };
  ChangeRodTutorialReadyToFishingStateStrategy(Views views, Overlays overlays,
                                               std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                               std::shared_ptr<platform::async::CancellationTokenSource> sharedCancellation,
                                               std::shared_ptr<features::cards_menu::CardsMenuTutorialSystem> cardsMenuTutorialSystem,
                                               std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                                               std::shared_ptr<features::cards_menu::IRodsMenuData> rodsMenuData);
  ~ChangeRodTutorialReadyToFishingStateStrategy() override;

  // Runs on its own; the hub does not wait for it.
  void Entry() override;
  // Takes the lesson down and cancels it.
  void Exit() override;
  void Dispose() override;

 private:
  platform::async::Task<void> RunLesson();
  bool TutorialRodReady(int32_t rodId) const;
  platform::async::Task<void> PressSelectorButton(platform::async::CancellationToken token);
  platform::async::Task<void> PickRod(int32_t rodId, platform::async::CancellationToken token);
  platform::async::Task<void> Equip(platform::async::CancellationToken token);
  void HideOverlay();

  Views _views;
  Overlays _overlays;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<platform::async::CancellationTokenSource> _sharedCancellation;
  std::shared_ptr<features::cards_menu::CardsMenuTutorialSystem> _cardsMenuTutorialSystem;
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<features::cards_menu::IRodsMenuData> _rodsMenuData;
  std::shared_ptr<platform::async::CancellationTokenSource> _lessonSource;
};

class ChangeRodStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ChangeRodTutorialReadyToFishingStateStrategy>;
  // The lesson starts at the next hub entry; a removal on the hub (a
  // higher priority taking over) takes a running lesson down.
  ChangeRodStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                              std::shared_ptr<ChangeRodTutorialReadyToFishingStateStrategy> companion);
};

class ChangeRodStatesActivationStrategy final
    : public fishing::AbstractPriorityConfigurationInitStrategy<ChangeRodStatesConfigurator> {
 public:
  ChangeRodStatesActivationStrategy(std::shared_ptr<fishing::IActivationStrategiesPriorityManager> priorityManager,
                                    std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                    std::shared_ptr<features::cards_menu::ICardsMenuTutorialData> cardsMenuTutorialData,
                                    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                    const services::balancing::GameBalancingProvider& gameBalancingProvider);
  int32_t Priority() const override { return 10; }
  bool AllowDeactivateByHigherPriority() const override { return true; }
  bool AddCondition() override;
  // A lesson passed before this scene tracks nothing.
  void Subscribe() override;
  // Once passed, the strategy stops tracking for the rest of the scene.
  void RemoveOverride() override;

 private:
  std::shared_ptr<features::cards_menu::ICardsMenuTutorialData> _cardsMenuTutorialData;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  bool _completedAtConstruction;
  int32_t _rodsNeeded = 0;
};

}  // namespace game::tutorial
