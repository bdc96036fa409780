/*
 * Declares the numbered names for fishing, each with an explicit value and a fixed width.
 * FishTagEnum is a four-byte set of bits; the others are one byte wide and hold one choice at a
 * time.
 */
#pragma once
// Fishing: configuration keys, fish states and tags, controls and measurement.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// These are keys, not settings: CalculatePoints passes BasePoints to FishingConfigsExt::Value to
// get the number itself. The keys run from 1 to 24 without gaps, so a new one can take 25. In
// FishTagEnum each tag is a power of two, so Spiky and Red together are 17 and the next free tag
// is 64.
ORV_ENUM(FishingConfigs, uint8_t, "Common.Base.Types.Enums", ThrowRetryPrice = 1, FishVerticalSpeedMultiplier = 2,
         ReelRotationAngle = 3, PassiveFishMoveSpeed = 4, PassiveFishRestingTimeMin = 5,
         PassiveFishRestingTimeMax = 6, PassiveFishResistingTimeMin = 7, PassiveFishResistingTimeMax = 8,
         AggressiveFishMoveSpeed = 9, AggressiveFishRestingTimeMin = 10, AggressiveFishRestingTimeMax = 11,
         AggressiveFishResistingTimeMin = 12, AggressiveFishResistingTimeMax = 13, BasePoints = 14,
         FishingCountCatchFishOfLure = 15, CaughtFishTextDelay = 16, ZeroZoneTensionFail = 17, MaxTapLimit = 18,
         TapWindow = 19, IdlePlayingTime = 20, SwitchToNextState = 21, UseHardcodeFishing = 22,
         FishZoneRegeneratesTime = 23, FishingCountForComboActivation = 24)

ORV_ENUM(LureProbabilityConfigs, uint8_t, "Common.Base.Types.Enums", LureSelectedProbability = 1,
         DefaultLureProbability = 2, StepLureProbability = 3, IgnoreLureProbability = 4, UpgradeLureProbability = 5,
         BotLureSelectedProbability = 6, MinLureProbability = 7)

ORV_ENUM(FishState, uint8_t, "Common.Base.Types.Enums", Starting = 1, Resisting = 2, Resting = 3)

// Flags.
ORV_ENUM(FishTagEnum, int32_t, "Common.Base.Types.Enums", None = 0, Spiky = 1, Tiny = 2, Colorful = 4, Green = 8,
         Red = 16, Black = 32)

ORV_ENUM(ControlsModeEnum, uint8_t, "Common.Base.Types.Enums", Along = 1, Opposite = 2)

ORV_ENUM(MeasurementSystem, uint8_t, "Common.Base.Types.Enums", Imperial = 1, Metric = 2)

}  // namespace Common::Base::Types::Enums
