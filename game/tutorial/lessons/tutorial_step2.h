/*
 * Splits each lesson into three roles. Strategies do the work in the Entry and Exit of a fishing
 * state, a configurator puts them on the machine and takes them off, and an activation strategy
 * holds the condition for doing so. The strategies write their progress to the shared tutorial
 * state model, and the activation strategies watch that model, so a lesson's own progress can end
 * it. Step 2 spans three states and is tied to a tutorial step; the aiming lesson has one state
 * and is tied to a catch count.
 */
#pragma once
// The lessons after the first catch. Step 2: the guide sends the player for
// a bigger fish from the start-fishing button, the lure panel stays simple
// while the line is cast, and the bite completes the step (or, without the
// guide, the first hub after the first catch does). The aiming lesson: on
// the configured catch count, outside duels, the radar takes only a shot
// good enough and explains aiming through the guide.
#include <memory>
#include <string>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/deferred_states_group.h"
#include "game/tutorial/framework/subscription.h"
#include "game/tutorial/framework/tutorial_step_configurator_init_strategy.h"
#include "game/tutorial/lessons/guide_overlays.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace platform::engine {
// Forward declarations are enough here because these types are used only through shared pointers,
// references and dependency lists. Holding one by value would need its full header.
class RectTransform;
}
namespace game::features::collections {
class FishCollectionsTutorialData;
}
namespace game::player_state {
class DuelStateModel;
}
namespace game::services::balancing {
class IRadarTutorialConfig;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::fishing {
namespace hud {
class CurrentLureInformationController;
}
class FishingGameInterfaceController;
class IBoostersSlotsViewController;
class ReelButtonController;
namespace radar {
class IRadarSystem;
class ITargetsCollectionData;
}  // namespace radar
}  // namespace game::fishing
namespace game::ui {
class ArrowsUiHighlightController;
class IHintService;
class InputLockController;
class ShadowsUiHighlightController;
class TutorialNpcController;
class TutorialNpcModel;
// An enum class declared without a base type is an int underneath, so the definition must keep int
// too or the two declarations clash.
enum class TutorialNpcPosition;
}  // namespace game::ui

namespace game::tutorial {

// The flag given to the constructor fixes the mode for the object's whole life: either a decorated
// hub, or a step completed on entry with nothing shown.
class ReadyToFishingStateTutorialStep2Strategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  ReadyToFishingStateTutorialStep2Strategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                           std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                           std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                           std::shared_ptr<fishing::IBoostersSlotsViewController> boostersSlots,
                                           GuideOverlays overlays, bool useNpcInTutorialStep2);
  void Entry() override;
  void Exit() override;

 private:
  // Takes down the guide and the shadow only. The arrow, the hole and the booster lock stay until
  // Exit, so the start button is still pointed out after the text is gone.
  void HideNpcHint();

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<fishing::FishingGameInterfaceController> _gameInterfaceController;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<fishing::IBoostersSlotsViewController> _boostersSlots;
  GuideOverlays _overlays;
  bool _useNpc;
  // The opposite of the constructor's flag. Entry and Exit both test it, so the cleanup follows
  // the same path as the setup.
  bool _skipTutorial;
  // Must stay declared below _gameInterfaceController: members are initialised in the order of
  // declaration, and this one is read through that pointer.
  std::shared_ptr<platform::engine::RectTransform> _startFishingButtonRect;
  // Ties a handler on the shared input lock to this object. It is filled by the guided Entry and
  // reset by Exit, and stays empty when the lesson is skipped.
  Subscription _outerAreaClick;
};

class CastingTutorialStep2StateStrategy final : public state_machine::BaseGameState<state_machine::CastingStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<fishing::hud::CurrentLureInformationController>;
  // The Dependencies list above names the constructor's parameter types in the same order, so
  // change the two together.
  explicit CastingTutorialStep2StateStrategy(std::shared_ptr<fishing::hud::CurrentLureInformationController> lureInformation)
      : _lureInformation(std::move(lureInformation)) {}
  void Entry() override;

 private:
  std::shared_ptr<fishing::hud::CurrentLureInformationController> _lureInformation;
};

// Ends the guided step. It completes when a fish bites, not when the fish is landed, so losing
// that fish doesn't bring the lesson back.
class FishBitingTutorialStep2StateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<fishing::hud::CurrentLureInformationController, player_state::TutorialStateModel>;
  // The order of the parameters matches the Dependencies list, as in the casting strategy.
  FishBitingTutorialStep2StateStrategy(std::shared_ptr<fishing::hud::CurrentLureInformationController> lureInformation,
                                       std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
      : _lureInformation(std::move(lureInformation)), _tutorialStateModel(std::move(tutorialStateModel)) {}
  void Entry() override;

 private:
  std::shared_ptr<fishing::hud::CurrentLureInformationController> _lureInformation;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
};

// Treats the three strategies as one unit: they are added and removed together through the group,
// never one by one.
class TutorialStep2StatesConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, ReadyToFishingStateTutorialStep2Strategy,
                         CastingTutorialStep2StateStrategy, FishBitingTutorialStep2StateStrategy>;
  TutorialStep2StatesConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                  std::shared_ptr<ReadyToFishingStateTutorialStep2Strategy> readyToFishing,
                                  std::shared_ptr<CastingTutorialStep2StateStrategy> casting,
                                  std::shared_ptr<FishBitingTutorialStep2StateStrategy> biting);
  void AddOverride() override { _group.Add(); }
  void RemoveOverride() override { _group.Remove(); }
  // Disposing does not take the strategies off the machine; that is the work of RemoveOverride.
  void Dispose() override {}

 private:
  DeferredStatesGroup _group;
};

class TutorialStep2StatesActivationStrategy final
    : public AbstractTutorialStepConfiguratorInitStrategy<TutorialStep2StatesConfigurator> {
 public:
  TutorialStep2StatesActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                        std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                        std::shared_ptr<features::collections::FishCollectionsTutorialData> collectionsTutorialData,
                                        bool useNpcInTutorialStep2);
  // The same id that the hub and the biting strategies complete. If one of them changes, the
  // others must follow, or the step that is finished is no longer the one watched here.
  TutorialStepsEnum StepId() const override { return TutorialStepsEnum::EndFishing2; }
  // With the guide, the step waits for the collection lesson that follows
  // the first catch.
  bool AddCondition() override;
  // Adds the reward lesson's property to those the base class tracks.
  void Subscribe() override;

 private:
  std::shared_ptr<features::collections::FishCollectionsTutorialData> _collectionsTutorialData;
  // Worked out from the same flag as in the hub strategy. Both must be given the same value: here
  // it drops the wait for the reward lesson, there it completes the step at once.
  bool _skipTutorial;
};

// Between Entry and Exit this strategy is called from two sides: by the radar, to judge a shot,
// and by the input lock, for taps outside the button.
class BaitThrowingMinigameTutorialStrategy final
    : public state_machine::BaseGameState<state_machine::BaitThrowingGameCallbacks> {
 public:
  BaitThrowingMinigameTutorialStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                       std::shared_ptr<fishing::radar::IRadarSystem> radarSystem,
                                       std::shared_ptr<fishing::radar::ITargetsCollectionData> targets,
                                       std::shared_ptr<ui::IHintService> hints,
                                       std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                       GuideOverlays overlays,
                                       std::shared_ptr<const services::balancing::IRadarTutorialConfig> radarTutorialConfig,
                                       // The reel (cast) button's view: its highlight rectangle is the button's.
                                       std::shared_ptr<fishing::ReelButtonController> reelButton);
  void Entry() override;
  void Exit() override;

 private:
  // Returns true to let the shot go. It is more than a test: a pass clears the decorations, and a
  // refusal puts up the arrow and the miss text.
  bool ValidateShot();
  void OnInvalidInput();
  void HideDecorations();

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<fishing::radar::IRadarSystem> _radarSystem;
  std::shared_ptr<fishing::radar::ITargetsCollectionData> _targets;
  std::shared_ptr<ui::IHintService> _hints;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  GuideOverlays _overlays;
  // Kept for the whole lesson because the threshold is asked for while a shot is being judged, not
  // copied at construction.
  std::shared_ptr<const services::balancing::IRadarTutorialConfig> _config;
  std::shared_ptr<platform::engine::RectTransform> _reelButtonRect;
  // Reset on an accepted shot as well as on Exit, so a tap that follows a good shot no longer
  // brings up the miss text.
  Subscription _outerAreaClick;
};

// With a single state to cover, this holds one StateActions and attaches it directly, where step 2
// needs a group.
class MinigameTutorialConfigurator final : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, BaitThrowingMinigameTutorialStrategy>;
  MinigameTutorialConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                               std::shared_ptr<BaitThrowingMinigameTutorialStrategy> strategy);
  void AddOverride() override { _actions.Attach(); }
  void RemoveOverride() override { _actions.Detach(); }
  void Dispose() override {}

 private:
  StateActions _actions;
};

// Built on the general activation base and not on the one for tutorial steps, so it has no step id
// and the lesson completes no step.
class MinigameTutorialActivationStrategy final : public fishing::AbstractConfiguratorInitStrategy<MinigameTutorialConfigurator> {
 public:
  MinigameTutorialActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                     std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                     std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                     const services::balancing::IRadarTutorialConfig& radarTutorialConfig);
  bool AddCondition() override;
  void Subscribe() override;

 private:
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  // Read once at construction and compared for equality with the number of successful catches.
  int32_t _castingTutorialSuccessfulFishingNumber;
};

}  // namespace game::tutorial
