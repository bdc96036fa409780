/*
 * Answers the balancing interfaces for the guided pulls from plain fields: each getter returns one
 * public field unchanged, and the field's initializer is what a default-built object reports.
 * FromJson hands back a shared object that can serve both as the timing config and as the storage
 * switch. The fields are public and writable while the getters are const, so a write made after
 * the object has been shared is seen by its other holders.
 */
#pragma once
// The designers' timing assets of the guided pulls. Each carries the switch
// that lets the balance table's row win; a value the designer file leaves
// out keeps its default, and a value of the wrong kind refuses the file.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/services/balancing/tutorial_steps/tutorial_step_configs.h"

namespace game::tutorial {

using services::balancing::TimeScalingData;

// One object carries both the timings and the switch that says whether they count, so the two
// can't come from different sources.
class TutorialState2Settings final : public services::balancing::ITutorialState2Config,
                                     public services::balancing::IUseStorageValuesInstead {
 public:
  static std::shared_ptr<TutorialState2Settings> FromJson(const nlohmann::json& values);

  float HideAnimationWaitTime() const override { return hideAnimationWaitTime; }
  float ShowMinHintPowerBarValue() const override { return showMinHintPowerBarValue; }
  float ShowMaxHintPowerBarValue() const override { return showMaxHintPowerBarValue; }
  float HintsMinShowTime() const override { return hintsMinShowTime; }
  float MinHoldingTime() const override { return minHoldingTime; }
  float MinReleasingTime() const override { return minReleasingTime; }
  float From3aTo3bStepsDelay() const override { return from3aTo3bStepsDelay; }
  float Before4bStepDelay() const override { return before4bStepDelay; }
  float From4bTo4cStepsDelay() const override { return from4bTo4cStepsDelay; }
  float From4cTo4dStepsDelay() const override { return from4cTo4dStepsDelay; }
  float ShowTime4dStep() const override { return showTime4dStep; }
  float Before4fStepDelay() const override { return before4fStepDelay; }
  float ShowTime4fStep() const override { return showTime4fStep; }
  TimeScalingData Step3TimeScalingIntro() const override { return step3TimeScalingIntro; }
  TimeScalingData Step3TimeScalingOutro() const override { return step3TimeScalingOutro; }
  TimeScalingData Step4TimeScalingIntro() const override { return step4TimeScalingIntro; }
  TimeScalingData Step4TimeScalingOutro() const override { return step4TimeScalingOutro; }
  bool UseOkButtonFor3a() const override { return useOkButtonFor3a; }
  bool UseOkButtonFor4b() const override { return useOkButtonFor4b; }
  bool UseOkButtonFor4d() const override { return useOkButtonFor4d; }
  bool UseOkButtonFor4f() const override { return useOkButtonFor4f; }
  bool UseStorageValuesInstead() const override { return useStorageValuesInstead; }

  float hideAnimationWaitTime = 1;
  // Lower and upper ends of one band, 0.3 to 0.9 by default. Change them as a pair so that the
  // lower stays below the upper.
  float showMinHintPowerBarValue = 0.3f;
  float showMaxHintPowerBarValue = 0.9f;
  float hintsMinShowTime = 1;
  float minHoldingTime = 1;
  float minReleasingTime = 1;
  float from3aTo3bStepsDelay = 1;
  float before4bStepDelay = 1;
  float from4bTo4cStepsDelay = 1;
  float from4cTo4dStepsDelay = 1;
  float showTime4dStep = 1;
  float before4fStepDelay = 1;
  float showTime4fStep = 1;
  // Freeze into each step and back to normal speed, half a second each.
  TimeScalingData step3TimeScalingIntro{0, 0.5f};
  // An intro ends at speed 0, so its outro, ending at 1, is what gives the game its speed back.
  // Keep each intro with its outro.
  TimeScalingData step3TimeScalingOutro{1, 0.5f};
  TimeScalingData step4TimeScalingIntro{0, 0.5f};
  TimeScalingData step4TimeScalingOutro{1, 0.5f};
  bool useOkButtonFor3a = false;
  bool useOkButtonFor4b = false;
  bool useOkButtonFor4d = false;
  bool useOkButtonFor4f = false;
  // On by default, so timings edited in an asset take effect only once the asset turns this off.
  bool useStorageValuesInstead = true;
};

// Built the same way as the class above: two interfaces over public fields, with the defaults in
// the initializers.
class TutorialTensionLimitPullingStateSettings final : public services::balancing::ITutorialTensionLimitPullingStateConfig,
                                                       public services::balancing::IUseStorageValuesInstead {
 public:
  static std::shared_ptr<TutorialTensionLimitPullingStateSettings> FromJson(const nlohmann::json& values);

  float MinTension() const override { return minTension; }
  float MaxTension() const override { return maxTension; }
  float ShowHintTime() const override { return showHintTime; }
  bool UseStorageValuesInstead() const override { return useStorageValuesInstead; }

  // By default the two limits read 0 and 1. As above, change them together to keep the lower one
  // below the upper.
  float minTension = 0;
  float maxTension = 1;
  float showHintTime = 5;
  bool useStorageValuesInstead = true;
};

}  // namespace game::tutorial
