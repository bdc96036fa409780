/*
 * Turns a fish's balancing into the numbers a fight runs on. The random draws pass the two ends of
 * one configured range to GetRandValue, which asks the engine's random for a value between them,
 * and GetTwickSettings copies the twitch values into one struct. No state is kept here, so a
 * second call for the same fish gives a new draw; a caller that needs a stable value must store
 * the first.
 */
#include "game/player_state/fish_config.h"

#include "platform/engine/engine_random.h"

namespace game::player_state {

float FishConfigExtension::GetRandomRestingSpeedDecreasing(const IFishConfig& config) {
  return GetRandValue(config.RestingSpeedDecreasingMin(), config.RestingSpeedDecreasingMax());
}

float FishConfigExtension::GetRandomResistingSpeedDecreasing(const IFishConfig& config) {
  return GetRandValue(config.ResistingSpeedDecreasingMin(), config.ResistingSpeedDecreasingMax());
}

float FishConfigExtension::GetRandomPassiveFishRestingTime(const IFishConfig& config) {
  return GetRandValue(config.PassiveFishRestingTimeMin(), config.PassiveFishRestingTimeMax());
}

float FishConfigExtension::GetRandomPassiveFishResistingTime(const IFishConfig& config) {
  return GetRandValue(config.PassiveFishResistingTimeMin(), config.PassiveFishResistingTimeMax());
}

float FishConfigExtension::GetRandomAggressiveFishRestingTime(const IFishConfig& config) {
  return GetRandValue(config.AggressiveFishRestingTimeMin(), config.AggressiveFishRestingTimeMax());
}

float FishConfigExtension::GetRandomAggressiveFishResistingTime(const IFishConfig& config) {
  return GetRandValue(config.AggressiveFishResistingTimeMin(), config.AggressiveFishResistingTimeMax());
}

float FishConfigExtension::GetRandomStartSpeedDecreasing(const IFishConfig& config) {
  return GetRandValue(config.StartSpeedDecreasingMin(), config.StartSpeedDecreasingMax());
}

float FishConfigExtension::GetRandomFishStartTime(const IFishConfig& config) {
  return GetRandValue(config.FishStartTimeMin(), config.FishStartTimeMax());
}

// The one place here that touches the engine's random, so each draw above goes through it. With
// equal ends, such as 2 and 2, the result is that value.
float FishConfigExtension::GetRandValue(float a, float b) { return platform::engine::Random::Range(a, b); }

TwickSettings FishConfigExtension::GetTwickSettings(const IFishConfig& config) {
  TwickSettings settings;
  settings.StartTwick = config.TwickStart();
  settings.EndTwick = config.TwickEnd();
  settings.TotalDuration = config.TwickDuration();
  settings.StartDuration = config.TwickStartDuration();
  settings.EndDuration = config.TwickEndDuration();
  settings.CycleDelay = config.TwickCycle();
  settings.MinHoldTime = config.TimeStartMin();
  // The config gives this count as uint8_t; it widens to int32_t without loss.
  settings.ConsequentTaps = config.TapStartMin();
  settings.TapWindow = config.TapTimeDuration();
  settings.BlacklistedStates = config.StatesDisabled();
  return settings;
}

}  // namespace game::player_state
