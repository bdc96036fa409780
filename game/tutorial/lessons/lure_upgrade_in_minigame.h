#pragma once
// The lure upgrade lesson of the radar: on the configured catch count the
// guide points at the upgrade button of the radar's lure card, waits for the
// active lure's level to rise, then sends the player on to cast. Only the
// highlighted button takes input while it runs.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/deferred_states_group.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/lessons/tutorial_step2.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class Component;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class ICardsUpgradeSystem;
}
namespace game::fishing {
namespace pulling {
class ReelInputController;
}
namespace radar {
class IRadarLuresData;
}
}  // namespace game::fishing

namespace game::tutorial {

class LureUpgradeInMinigameStatesStrategy final
    : public state_machine::BaseGameState<state_machine::BaitThrowingGameCallbacks>,
      public platform::IDisposable {
 public:
  struct Round {
    std::shared_ptr<fishing::radar::IRadarLuresData> radarLures;
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem;
    std::shared_ptr<fishing::pulling::ReelInputController> reelInput;
    // The cast button's view: its highlight rectangle is the button's.
    std::shared_ptr<fishing::ReelButtonController> reelButton;
    // The upgrade button of the radar screen's lure card.
    std::shared_ptr<platform::engine::Component> upgradeButton;
  };
  LureUpgradeInMinigameStatesStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, Round round,
                                      GuideOverlays overlays, std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                      std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~LureUpgradeInMinigameStatesStrategy() override;

  void Entry() override;
  // Also stops the level wait, so a later upgrade outside the mini-game
  // cannot put the cast lesson on another screen.
  void Exit() override;
  void Dispose() override { Exit(); }

 private:
  platform::engine::Routine WaitForUpgrade(int32_t level);
  int32_t ActiveLureLevel() const;
  void OnUpgraded();
  void OnOuterTapBeforeUpgrade();
  void OnOuterTapAfterUpgrade();
  void OnCast();
  void ShowGuide(bool onTheRight, const char* key);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  Round _round;
  GuideOverlays _overlays;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<platform::engine::RectTransform> _castButtonRect;
  std::shared_ptr<platform::engine::RectTransform> _upgradeButtonRect;
  platform::engine::RoutineHandle _levelWait;
  Subscription _tapBeforeUpgrade;
  Subscription _tapAfterUpgrade;
  Subscription _reelClick;
  Subscription _reelPointerDown;
};

class LureUpgradeInMinigameStatesConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, LureUpgradeInMinigameStatesStrategy>;
  LureUpgradeInMinigameStatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                          std::shared_ptr<LureUpgradeInMinigameStatesStrategy> strategy);
  void AddOverride() override { _group.Add(); }
  void RemoveOverride() override;
  void Dispose() override {}

 private:
  std::shared_ptr<LureUpgradeInMinigameStatesStrategy> _strategy;
  DeferredStatesGroup _group;
};

class LureUpgradeInMinigameStatesActivationStrategy final
    : public fishing::AbstractConfiguratorInitStrategy<LureUpgradeInMinigameStatesConfigurator> {
 public:
  LureUpgradeInMinigameStatesActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                                std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                                const services::balancing::IRadarTutorialConfig& radarTutorialConfig);
  // A negative count switches the lesson off.
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  int32_t _fishingNeeded;
};

}  // namespace game::tutorial
