#pragma once
// Stand-in for the phone's haptics package: one pulse of a named pattern, a
// continuous haptic with its intensity, sharpness, duration and the pattern
// played where continuous haptics are not supported, and its stop. Headless
// nothing vibrates: the recording package keeps every call with its exact
// values, writes one plain engine-log line per call, and can be told to fail.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::sdk {

enum class HapticPattern : int32_t {
  LightImpact,
  SoftImpact,
  MediumImpact,
  HeavyImpact,
  Selection,
  Success,
};
std::string ToString(HapticPattern pattern);

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void PlayPattern(HapticPattern pattern) = 0;
  // `duration` in seconds.
  virtual void PlayContinuous(float intensity, float sharpness, float duration, HapticPattern fallback) = 0;
  virtual void StopContinuous() = 0;
};

class RecordingHaptics final : public IHaptics {
 public:
  enum class CallKind { Pattern, Continuous, Stop };
  struct Call {
    CallKind Kind = CallKind::Pattern;
    // The pulse's pattern, or the continuous haptic's fallback.
    HapticPattern Pattern = HapticPattern::LightImpact;
    float Intensity = 0;
    float Sharpness = 0;
    float Duration = 0;
    bool operator==(const Call&) const = default;
  };

  // "[Haptics] Play <pattern>"
  void PlayPattern(HapticPattern pattern) override;
  // "[Haptics] PlayContinuous intensity=<i> sharpness=<s> duration=<d> fallback=<pattern>"
  void PlayContinuous(float intensity, float sharpness, float duration, HapticPattern fallback) override;
  // "[Haptics] StopContinuous"
  void StopContinuous() override;

  std::vector<Call> Calls() const;
  // While set, every call is recorded and then throws SdkFailure.
  void SetFailing(bool failing);
  void Clear();

 private:
  void Record(Call call, const std::string& line);
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  bool failing_ = false;
};

class Haptics {
 public:
  // The installed package; a recording one until another is installed.
  static IHaptics& Current();
  // Null restores the default recording package.
  static void Install(std::shared_ptr<IHaptics> haptics);
};

// Installs a fresh recording package for the lifetime of a scope (tests).
class ScopedHaptics {
 public:
  ScopedHaptics() : haptics_(std::make_shared<RecordingHaptics>()) { Haptics::Install(haptics_); }
  ~ScopedHaptics() { Haptics::Install(nullptr); }
  ScopedHaptics(const ScopedHaptics&) = delete;
  ScopedHaptics& operator=(const ScopedHaptics&) = delete;
  RecordingHaptics* operator->() const { return haptics_.get(); }

 private:
  std::shared_ptr<RecordingHaptics> haptics_;
};

}  // namespace platform::sdk
