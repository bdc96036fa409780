#pragma once
// The guided first pull: the game slows or freezes while hints explain the
// tension bar and the reel button, waits until the player has held and then
// released the reel, and then comments on the tension until the pull ends.
// Every wait counts real time, so the script goes on at a time scale of 0.
#include <memory>
#include <string>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class RectTransform;
}
namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class FishingStateModel;
class IRodUpgradeConfig;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class ITutorialState2AndTensionLimitPullingBalancingProvider;
class ITutorialState2Config;
struct TimeScalingData;
}  // namespace game::services::balancing
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::fishing {
class EnergyPowerBarTutorialOverlayController;
class ICoreMechanicsBarsController;
class IReelAudioController;
class ReelButtonController;
namespace pulling {
class ReelInputController;
}
}  // namespace game::fishing
namespace game::ui {
class ArrowsUiHighlightController;
class ButtonUiHighlightController;
class HintData;
class IHintService;
class IntentsConstants;
class ShadowsUiHighlightController;
enum class TextPosition;
}  // namespace game::ui

namespace game::tutorial {

class PullingStateTutorialStep1Strategy final
    : public state_machine::BaseGameState<state_machine::PullingStateCallbacks>,
      public platform::IDisposable {
 public:
  // What no pull reaches and the rod balancing stack still accepts.
  static constexpr float UnreachableLineBreak = 1e7f;
  // A tension at which the wait before the second slow-down ends early.
  static constexpr float ProgressTension = 0.94f;

  struct Toolkit {
    std::shared_ptr<ui::ShadowsUiHighlightController> shadows;
    std::shared_ptr<ui::ArrowsUiHighlightController> arrows;
    std::shared_ptr<ui::IHintService> hints;
    std::shared_ptr<ui::ButtonUiHighlightController> okButton;
    std::shared_ptr<ui::IntentsConstants> intents;
    std::shared_ptr<ui::GameTimeScaleChangingService> timeScale;
  };
  struct Round {
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<fishing::pulling::ReelInputController> reelInput;
    // The reel button's view: its highlight rectangle is the reel button's.
    std::shared_ptr<fishing::ReelButtonController> reelButton;
    std::shared_ptr<fishing::ICoreMechanicsBarsController> bars;
    std::shared_ptr<fishing::IReelAudioController> reelAudio;
    std::shared_ptr<fishing::EnergyPowerBarTutorialOverlayController> energyOverlay;
  };

  PullingStateTutorialStep1Strategy(
      std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel, Round round, Toolkit toolkit,
      std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
      const services::balancing::ITutorialState2AndTensionLimitPullingBalancingProvider& balancing,
      std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~PullingStateTutorialStep1Strategy() override;

  void Entry() override;
  void Exit() override;
  void Dispose() override { StopRoutines(); }

 private:
  platform::engine::Routine MainRoutine();
  platform::engine::Routine Step3a();
  platform::engine::Routine Step3b();
  platform::engine::Routine WaitForHold();
  platform::engine::Routine WaitForProgress();
  platform::engine::Routine Step4bAnd4c();
  platform::engine::Routine Step4d();
  platform::engine::Routine WaitForRelease();
  platform::engine::Routine Step4f();
  platform::engine::Routine TensionCommentary();
  platform::engine::Routine ShowOkButton(const char* stepId, bool pause);

  void ChangeTimeScale(const services::balancing::TimeScalingData& data);
  void Pause(const services::balancing::TimeScalingData& data);
  void Resume(const services::balancing::TimeScalingData& data);
  void HideHighlights();
  void StopRoutines();
  // A light hint with the arrow's indent; `expanded` makes room for the
  // "Ok" button below the text.
  void ShowHint(const std::shared_ptr<platform::engine::RectTransform>& target, const std::string& key,
                const std::string& priorityKey, ui::TextPosition position, bool expanded);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  Round _round;
  Toolkit _toolkit;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<const services::balancing::ITutorialState2Config> _config;
  std::shared_ptr<platform::engine::RectTransform> _powerBarRect;
  std::shared_ptr<platform::engine::RectTransform> _reelButtonRect;
  std::shared_ptr<const player_state::IRodUpgradeConfig> _rodBalancingOverride;
  // Real time at which the last time-scale ease this strategy started ends.
  double _scaleChangesEnd = 0;
  platform::engine::RoutineHandle _mainRoutine;
  platform::engine::RoutineHandle _tensionRoutine;
};

}  // namespace game::tutorial
