#pragma once
// The designer's settings of the round's end: the pull-up presentation and
// the failure screen's give-up delay. Read from the project template's
// designer values; every key is required, and a missing one or one of the
// wrong type fails the load naming the asset and the key.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "libs/game_utils/easing.h"
#include "libs/game_utils/range.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/value_types.h"

namespace game::fishing {

using Range = Quellbay::Utils::Range;

// A rod pose: its local position and rotation (Euler angles in degrees as
// the engine's Quaternion::Euler takes them: z, then x, then y).
struct RodPose {
  platform::engine::Vector3 Position{};
  platform::engine::Quaternion Rotation = platform::engine::Quaternion::identity();
};

class PullUpStateSettings {
 public:
  bool EndlessPullUp = false;
  float PrepareRodTime = 0;
  float PrepareRodRodRotationAngleNormalized = 0;
  float PrepareRodRodDeformLevel = 0;
  bool UseCustomPosition = false;
  platform::engine::Vector3 PrepareRodPosition{};
  Quellbay::Utils::EasingFunctions PrepareRodEasingFunction = Quellbay::Utils::EasingFunctions::Linear;
  float MoveToPullUpPointRodAngleNormalized = 0;
  float MoveToPullUpPointRodBendLevel = 0;
  float MoveToPullUpPointMinTime = 0;
  float MoveToPullUpPointSpeed = 1;
  float MoveToPullUpPointReelRotationSpeed = 0;
  Quellbay::Utils::EasingFunctions RodMoveToPullUpPointEasingFunction = Quellbay::Utils::EasingFunctions::Linear;
  float MoveToPullUpPointWobblingLevel = 0;
  float RodBendDelay = 0;
  float RodBendRodAngleNormalized = 0;
  float RodBendRodBendLevel = 0;
  float RodBendDurationTime = 0;
  float RodBendReelRotationSpeed = 0;
  Quellbay::Utils::EasingFunctions RodBendEasingFunction = Quellbay::Utils::EasingFunctions::Linear;
  float RodBendWobblingLevel = 0;
  std::vector<RodPose> RodRisePoses;
  float RodRiseDelay = 0;
  float RodRiseDuration = 0;
  Quellbay::Utils::EasingFunctions RodRiseEasingFunction = Quellbay::Utils::EasingFunctions::Linear;
  float JumpUpDelay = 0;
  float FishMoveToPresentationPositionTime = 0;
  float FishMoveToPresentationMinY = 0;
  float FishMoveToPresentationMaxY = 0;
  platform::engine::AnimationCurve FishMoveToPresentationCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  platform::engine::AnimationCurve FishMoveToPresentationHorizontalCurve =
      platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  Quellbay::Utils::EasingFunctions FishPreEasingFunction = Quellbay::Utils::EasingFunctions::Linear;
  float FishPresentationTime = 0;
  Range WobbleTimeRange{};
  std::vector<Range> WobbleTimeExclusions;
  float RodEndWobbleAmplitudeMultiplier = 0;
  float RodHorizontalRotationWobbleAmplitudeMultiplier = 0;
  float WobbleSpeedMultiplier = 0;
  float PauseBeforeFIshingResultPopup = 0;

  // The allowed wobble intervals: the range with the exclusions cut out, in
  // order. Exclusions are taken as given, ascending and inside the range.
  std::vector<Range> WobbleTimeRanges() const;
};

class UnsuccessfulFishingSettings {
 public:
  // Seconds the failure screen keeps the give-up button hidden.
  float GiveUpButtonAppearTime = 2;
};

// {"_pullUpStateSettings": {...every field above, named as declared with a
// leading underscore and a lower-case first letter...}, "_unsuccessfulFishingSettings":
// {"_giveUpButtonAppearTime"}}. Vectors are [x, y, z]; a pose is {"position",
// "rotation"}; a range {"min", "max"}; a curve a list of {"time", "value",
// "inTangent", "outTangent"}; an easing its name.
std::shared_ptr<PullUpStateSettings> ReadPullUpStateSettings(const nlohmann::json& designerValues);
std::shared_ptr<UnsuccessfulFishingSettings> ReadUnsuccessfulFishingSettings(const nlohmann::json& designerValues);

}  // namespace game::fishing
