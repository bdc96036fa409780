/*
 * Translates the game's haptic types into device patterns and passes them to whichever haptics
 * object is current at the time of the call. One-shot pulses are checked against the player's
 * setting first; starting and stopping the continuous haptic are not. Both kinds of playback share
 * one mapping, which throws for an unknown type before anything plays.
 */
#include "game/services/app_services/vibration_system.h"

#include "game/services/player_settings/player_settings.h"
#include "platform/sdk/haptics.h"

namespace game::services::app_services {

namespace {

using platform::sdk::HapticPattern;

HapticPattern PatternOf(HapticType hapticType) {
  switch (hapticType) {
    case HapticType::Light:
      return HapticPattern::LightImpact;
    case HapticType::Soft:
      return HapticPattern::SoftImpact;
    case HapticType::Medium:
      return HapticPattern::MediumImpact;
    case HapticType::Heavy:
      return HapticPattern::HeavyImpact;
    case HapticType::Selection:
      return HapticPattern::Selection;
    case HapticType::Success:
      return HapticPattern::Success;
  }
  // Reached by a number cast to the enumeration, such as 6. Leaving out a default label lets
  // compilers warn when a new enumerator has no case.
  throw InvalidEnumArgumentException("hapticType", static_cast<int32_t>(hapticType), "HapticType");
}

}  // namespace

// The base class gets the argument name separately and adds the "(Parameter 'hapticType')" ending
// to the message, so the text here leaves it out.
InvalidEnumArgumentException::InvalidEnumArgumentException(std::string argumentName, int32_t invalidValue,
                                                           std::string enumName)
    : platform::ArgumentException("The value of argument '" + argumentName + "' (" + std::to_string(invalidValue) +
                                      ") is invalid for Enum type '" + enumName + "'.",
                                  argumentName) {}
InvalidEnumArgumentException::InvalidEnumArgumentException(const InvalidEnumArgumentException&) = default;
InvalidEnumArgumentException& InvalidEnumArgumentException::operator=(const InvalidEnumArgumentException&) = default;
InvalidEnumArgumentException::~InvalidEnumArgumentException() = default;
std::string_view InvalidEnumArgumentException::name() const noexcept { return "InvalidEnumArgumentException"; }

void VibrationsSystem::Haptic(HapticType type) {
  if (!_playerSettings->UseVibrations().Value()) return;
  platform::sdk::Haptics::Current().PlayPattern(PatternOf(type));
}

void VibrationsSystem::StartContinuousHaptic(HapticType type, float duration) {
  // The negated comparison also catches NaN, which then gets the longest duration just as 0 and -2
  // do.
  if (!(duration > 0)) duration = MaxDuration;
  platform::sdk::Haptics::Current().PlayContinuous(Intensity, Sharpness, duration, PatternOf(type));
}

void VibrationsSystem::StopContinuousHaptic() { platform::sdk::Haptics::Current().StopContinuous(); }

}  // namespace game::services::app_services
