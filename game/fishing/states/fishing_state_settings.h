#pragma once
// The designer's settings of the cast road's states, one asset each, read
// from the project template's designer values.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/pulling/settings/unbreakable_line_pulling_state_settings.h"
#include "game/fishing/states/round_end_settings.h"
#include "platform/engine/animation_curve.h"

namespace game::fishing {

class CastingStateSettings {
 public:
  // Whether the current-lure panel shows during the radar mini-game; a
  // tutorial lesson turns it off for a while.
  bool ShowCurrentLureInfo = true;
  // Seconds from the hook's take-off to the start of the line release.
  float DelaySinceHookFlightStarted = 0;
  float LineReleasingDuration = 0;
  float WaterRippleLength = 0;
  // The line's stretch over the release, time 0..1.
  platform::engine::AnimationCurve ReleasingCurve = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
};

struct StartCastSettings {
  // Seconds before the rod swings.
  float StartInSecond = 0;
};

struct BaitThrowingGameSettings {
  // Seconds between the radar screen showing and the game starting.
  float StartInSecond = 0;
  // Off skips the mini-game.
  bool GameEnabled = true;
  float BoosterTipAnimationDuration = 0;
  float BoosterTipShownDuration = 0;
};

struct WaitingStateSettings {
  float MinWaitTime = 0;
  float MaxWaitTime = 0;
  float MinSonarWaitTime = 0;
  float MaxSonarWaitTime = 0;
};

struct FishBitingStateSettings {
  float LineStretchTime = 0;
  float AfterBiteDelay = 0;
  float RodPrepearingTime = 0;
  float RodFullStretchTime = 0;
};

// The cast road's five assets, which keep their defaults when the designer
// left one out, and the round end's two, which must be there.
struct FishingStateSettings {
  std::shared_ptr<CastingStateSettings> Casting = std::make_shared<CastingStateSettings>();
  std::shared_ptr<StartCastSettings> StartCast = std::make_shared<StartCastSettings>();
  std::shared_ptr<BaitThrowingGameSettings> BaitThrowing = std::make_shared<BaitThrowingGameSettings>();
  std::shared_ptr<WaitingStateSettings> Waiting = std::make_shared<WaitingStateSettings>();
  std::shared_ptr<FishBitingStateSettings> Biting = std::make_shared<FishBitingStateSettings>();
  std::shared_ptr<PullUpStateSettings> PullUp = std::make_shared<PullUpStateSettings>();
  std::shared_ptr<UnsuccessfulFishingSettings> Unsuccessful = std::make_shared<UnsuccessfulFishingSettings>();
  std::shared_ptr<pulling::UnbreakableLinePullingStateSettings> UnbreakableLine =
      std::make_shared<pulling::UnbreakableLinePullingStateSettings>();
};

// {"_castingStateSettings": {"_showCurrentLureInfo", "_delaySinceHookFlightStarted",
// "_lineReleasingDuration", "_waterRippleLength", "_releasingCurve": [{"time", "value",
// "inTangent", "outTangent"}]}, "_startCastSettings": {"_startInSecond"},
// "_baitThrowingGameSettings": {"_startInSecond", "_gameEnabled", "_boosterTipAnimationDuration",
// "_boosterTipShownDuration"}, "_waitingStateSettings": {"_minWaitTime", "_maxWaitTime",
// "_minSonarWaitTime", "_maxSonarWaitTime"}, "_fishBitingStateSettings": {"_lineStretchTime",
// "_afterBiteDelay", "_rodPrepearingTime", "_rodFullStretchTime"}},
// "_unbreakableLinePullingStateSettings": {"MinPowerBarValue", "MaxPowerBarValue"}
FishingStateSettings ReadFishingStateSettings(const nlohmann::json& designerValues);

}  // namespace game::fishing
