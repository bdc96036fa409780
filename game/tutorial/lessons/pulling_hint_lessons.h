#pragma once
// The hints of a new player's early fights: the tension bar's low and high
// ends, and the power move once the energy bar is full.
#include <cstdint>
#include <memory>

#include "game/fishing/hud/core_mechanics_bars.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"

namespace game::tutorial {

// Shows the low or the high tension hint over the bars panel when the
// tension reaches an end, and hides it once the tension has spent the hint
// time between the two.
class TutorialTensionLimitPullingStateStrategy final : public CheckingPullingCompanion {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, Quellbay::Utils::CoroutineManager, ui::IHintService,
                         services::localisation::LocalisationDataProvider, ui::IntentsConstants,
                         services::balancing::GameBalancingProvider, fishing::CoreMechanicsBarsViewController>;

  TutorialTensionLimitPullingStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           std::shared_ptr<ui::IHintService> hintService,
                                           std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                           std::shared_ptr<ui::IntentsConstants> intentsConstants,
                                           const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing,
                                           const std::shared_ptr<fishing::CoreMechanicsBarsViewController>& bars);

  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<ui::HintData> Request(const char* key) const;
  platform::engine::Routine Check();
  void Show(const std::shared_ptr<ui::HintData>& hint);
  void Hide();

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<ui::IHintService> _hintService;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IntentsConstants> _intentsConstants;
  std::shared_ptr<const services::balancing::ITutorialTensionLimitPullingStateConfig> _config;
  std::shared_ptr<platform::engine::RectTransform> _barsPanel;
  std::shared_ptr<ui::HintData> _lowHint;
  std::shared_ptr<ui::HintData> _highHint;
  bool _lowHintShown = false;
  bool _highHintShown = false;
  float timeToHidePopup = 0;
};

// Points at the power move while the energy bar is full; every other hint
// goes and none may appear meanwhile.
class PowerMoveReadyPullingStateStrategy final : public CheckingPullingCompanion {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, Quellbay::Utils::CoroutineManager, ui::IHintService,
                         services::localisation::LocalisationDataProvider, ui::IntentsConstants,
                         ui::SpecialTutorialIconsController, fishing::CoreMechanicsBarsViewController>;

  PowerMoveReadyPullingStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                     std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                     std::shared_ptr<ui::IHintService> hintService,
                                     std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                     std::shared_ptr<ui::IntentsConstants> intentsConstants,
                                     std::shared_ptr<ui::SpecialTutorialIconsController> icons,
                                     const std::shared_ptr<fishing::CoreMechanicsBarsViewController>& bars);

  void Entry() override;
  void Exit() override;

 private:
  platform::engine::Routine Check();
  void Show();
  void Hide();

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<ui::IHintService> _hintService;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<ui::IntentsConstants> _intentsConstants;
  std::shared_ptr<ui::SpecialTutorialIconsController> _icons;
  std::shared_ptr<platform::engine::RectTransform> _iconRect;
  platform::engine::Vector2 _iconPosition{};
  std::shared_ptr<ui::HintData> _hint;
  bool _hintShown = false;
};

// Both hint lessons join a fight in progress; a removal ends the tension
// hints at once, and the power-move hint too, so its lock on new hints
// cannot outlast the lesson.
class TensionLimitsStatesConfigurator final
    : public PullingStatesConfigurator<TutorialTensionLimitPullingStateStrategy, true, ExitOnRemoval::WhenInState> {
  using PullingStatesConfigurator::PullingStatesConfigurator;
};
class PowerMoveReadyStatesConfigurator final
    : public PullingStatesConfigurator<PowerMoveReadyPullingStateStrategy, true, ExitOnRemoval::WhenInState> {
  using PullingStatesConfigurator::PullingStatesConfigurator;
};

// From the second catch until duels unlock, except for the catch that
// teaches the red zone.
template <class TConfigurator>
class EarlyFightsHintActivationStrategy : public CatchCountActivationStrategy<TConfigurator> {
  using Base = CatchCountActivationStrategy<TConfigurator>;

 public:
  EarlyFightsHintActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                    std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory,
                                    const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
      : Base(std::move(tutorialStateModel), std::move(configuratorFactory)),
        _duelUnlockCount(balancing->FishingCountsForDuelUnlockTutorial()),
        _redZoneCount(balancing->FishingCountsForRedZoneTutorial()) {}
  bool AddCondition() override {
    const int32_t catches = this->FishingSuccess();
    return catches != 0 && catches < _duelUnlockCount && catches != _redZoneCount;
  }

 private:
  int32_t _duelUnlockCount;
  int32_t _redZoneCount;
};

class TensionLimitsStatesActivationStrategy final
    : public EarlyFightsHintActivationStrategy<TensionLimitsStatesConfigurator> {
  using EarlyFightsHintActivationStrategy::EarlyFightsHintActivationStrategy;
};
class PowerMoveReadyStatesActivationStrategy final
    : public EarlyFightsHintActivationStrategy<PowerMoveReadyStatesConfigurator> {
  using EarlyFightsHintActivationStrategy::EarlyFightsHintActivationStrategy;
};

}  // namespace game::tutorial
