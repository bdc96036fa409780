#pragma once
// Haptic feedback through the phone's haptics package. One-shot pulses obey
// the player's vibration setting, read at every call, so a change in the
// settings takes effect at the next pulse; the continuous haptic does not.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/system/exceptions.h"

namespace game::services::player_settings {
class IPlayerSettingsData;
}

namespace game::services::app_services {

enum class HapticType : int32_t { Light = 0, Soft = 1, Medium = 2, Heavy = 3, Selection = 4, Success = 5 };

class IVibrationSystem {
 public:
  virtual ~IVibrationSystem() = default;
  virtual void Haptic(HapticType type) = 0;
  // A duration (seconds) that is not above zero runs until stopped, at most
  // the system's longest.
  virtual void StartContinuousHaptic(HapticType type, float duration = 0) = 0;
  virtual void StopContinuousHaptic() = 0;
};

// A value that is none of its enumeration's; names the argument.
class InvalidEnumArgumentException final : public platform::ArgumentException {
 public:
  InvalidEnumArgumentException(std::string argumentName, int32_t invalidValue, std::string enumName);
  InvalidEnumArgumentException(const InvalidEnumArgumentException&);
  InvalidEnumArgumentException& operator=(const InvalidEnumArgumentException&);
  ~InvalidEnumArgumentException() override;
  std::string_view name() const noexcept override;
};

class VibrationsSystem final : public IVibrationSystem {
 public:
  using Dependencies = platform::di::Deps<player_settings::IPlayerSettingsData>;
  using Interfaces = platform::di::Contracts<IVibrationSystem>;

  static constexpr float MaxDuration = 1000;
  static constexpr float Intensity = 0.3f;
  static constexpr float Sharpness = 0.8f;

  explicit VibrationsSystem(std::shared_ptr<player_settings::IPlayerSettingsData> playerSettings)
      : _playerSettings(std::move(playerSettings)) {}

  // Nothing while vibrations are off; a type outside the enumeration throws
  // InvalidEnumArgumentException only while they are on.
  void Haptic(HapticType type) override;
  void StartContinuousHaptic(HapticType type, float duration = 0) override;
  void StopContinuousHaptic() override;

 private:
  std::shared_ptr<player_settings::IPlayerSettingsData> _playerSettings;
};

}  // namespace game::services::app_services
