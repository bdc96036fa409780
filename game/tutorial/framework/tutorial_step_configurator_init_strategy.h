#pragma once
// The activation strategy of an override that belongs to one numbered
// tutorial step: in force from the completion of the step before it until
// its own step is completed, never once the tutorial is passed. Completing a
// step moves CurrentStep at once, so the override goes inside the call that
// completed its step and the next step's override is considered there too.
#include <cstdint>
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/player_state/tutorial_state_model.h"

namespace game::tutorial {

using TutorialStepsEnum = player_state::TutorialStepsEnum;

template <class TConfigurator>
class AbstractTutorialStepConfiguratorInitStrategy : public fishing::AbstractConfiguratorInitStrategy<TConfigurator> {
  using Base = fishing::AbstractConfiguratorInitStrategy<TConfigurator>;

 public:
  AbstractTutorialStepConfiguratorInitStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                               std::shared_ptr<typename Base::ConfiguratorFactory> configuratorFactory)
      : Base(std::move(configuratorFactory)), TutorialStateModel(std::move(tutorialStateModel)) {}

  virtual TutorialStepsEnum StepId() const = 0;
  TutorialStepsEnum CurrentStep() const { return TutorialStateModel->CurrentStep().Value(); }

  // The step after the last completed one; the sum wraps as the one-byte
  // step does.
  bool AddCondition() override {
    const auto next = static_cast<uint8_t>(static_cast<uint8_t>(CurrentStep()) + 1);
    return static_cast<uint8_t>(StepId()) == next && !TutorialStateModel->TutorialPassed().Value();
  }
  // A lesson that tracks more calls this first.
  void Subscribe() override {
    this->TrackProperty(TutorialStateModel->CurrentStep());
    this->TrackProperty(TutorialStateModel->TutorialPassed());
  }

 protected:
  std::shared_ptr<player_state::TutorialStateModel> TutorialStateModel;
};

}  // namespace game::tutorial
