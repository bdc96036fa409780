/*
 * Turns each haptic request into a Call value and a log line and passes both to Record, the one
 * place that stores, fails or logs. Pulse and stop fill the numbers they do not use with zero, so
 * recorded calls can be compared field by field. Haptics::Current picks between the installed
 * package and a static recording one.
 */
#include "platform/sdk/haptics.h"

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/format.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {

namespace {
ServiceSlot<IHaptics>& HapticsSlot() {
  static ServiceSlot<IHaptics> slot;
  return slot;
}
}  // namespace

std::string ToString(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::LightImpact:
      return "LightImpact";
    case HapticPattern::SoftImpact:
      return "SoftImpact";
    case HapticPattern::MediumImpact:
      return "MediumImpact";
    case HapticPattern::HeavyImpact:
      return "HeavyImpact";
    case HapticPattern::Selection:
      return "Selection";
    case HapticPattern::Success:
      return "Success";
  }
  // Reached only by a value outside the enum, which prints as its number: 6, one past Success,
  // gives "6".
  return std::to_string(static_cast<int32_t>(pattern));
}

void RecordingHaptics::PlayPattern(HapticPattern pattern) {
  Record({CallKind::Pattern, pattern, 0, 0, 0}, "[Haptics] Play " + ToString(pattern));
}

void RecordingHaptics::PlayContinuous(float intensity, float sharpness, float duration, HapticPattern fallback) {
  Record({CallKind::Continuous, fallback, intensity, sharpness, duration},
         "[Haptics] PlayContinuous intensity=" + FloatToString(intensity) + " sharpness=" + FloatToString(sharpness) +
             " duration=" + FloatToString(duration) + " fallback=" + ToString(fallback));
}

void RecordingHaptics::StopContinuous() {
  // The pattern and zeros equal Call's defaults, so a stop compares equal to a Call with only Kind
  // set.
  Record({CallKind::Stop, HapticPattern::LightImpact, 0, 0, 0}, "[Haptics] StopContinuous");
}

void RecordingHaptics::Record(Call call, const std::string& line) {
  bool failing = false;
  {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    // Read under the same lock as the append but acted on after release, so neither the throw nor
    // the log write happens with mutex_ held.
    failing = failing_;
  }
  if (failing) throw SdkFailure("haptics unavailable");
  engine::EngineLog::Log(line);
}

std::vector<RecordingHaptics::Call> RecordingHaptics::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}
void RecordingHaptics::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}
void RecordingHaptics::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

IHaptics& Haptics::Current() {
  static RecordingHaptics fallback;
  IHaptics* haptics = HapticsSlot().Get();
  return haptics ? *haptics : fallback;
}
void Haptics::Install(std::shared_ptr<IHaptics> haptics) { HapticsSlot().Install(std::move(haptics)); }

}  // namespace platform::sdk
