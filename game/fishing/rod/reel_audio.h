#pragma once
// The reel's sounds: clicks while it turns (slow while line runs off, fast
// while the player reels in, silent when it stands still) and the creak of
// a line under high tension.
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "platform/di/dependencies.h"

namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services

namespace game::fishing {

class IGameReelData;

class IReelAudioMechanics {
 public:
  virtual ~IReelAudioMechanics() = default;
  virtual void Update() = 0;
  virtual void Reset() = 0;
};

enum class RotationDirection : int32_t { Left = 0, Right = 1, Stop = 2 };

// Switches the reel sound only when the reel's turning direction changes.
class BidirectionalReelAudioMechanics final : public IReelAudioMechanics {
 public:
  using Dependencies = platform::di::Deps<FishingGameAudioSystem, IGameReelData>;
  using Interfaces = platform::di::Contracts<IReelAudioMechanics>;
  BidirectionalReelAudioMechanics(std::shared_ptr<FishingGameAudioSystem> audioSystem, std::shared_ptr<IGameReelData> reelData)
      : _audioSystem(std::move(audioSystem)), _reelData(std::move(reelData)) {}
  void Update() override;
  void Reset() override { _lastDirection = RotationDirection::Stop; }

 private:
  std::shared_ptr<FishingGameAudioSystem> _audioSystem;
  std::shared_ptr<IGameReelData> _reelData;
  RotationDirection _lastDirection = RotationDirection::Stop;
};

class IReelAudioController {
 public:
  virtual ~IReelAudioController() = default;
  virtual void PlaySlowSpeed() = 0;
  virtual void PlayFastSpeed() = 0;
  virtual void PlayMaxSpeed() = 0;
  virtual void Stop() = 0;
};

// Designer values, with their initial ones.
class ReelAudioSettings {
 public:
  float HighTensionMinimalDuration = 0.7f;
  float RotatingMinimalDuration = 0.7f;
  float SlowSpeedMaxValue = 0.3f;
  float MediumSpeedMaxValue = 0.7f;
  // The tension from which the tension sound plays.
  float FastSpeedMaxValue = 0.9f;

  // Designer JSON with the field names; FormatException naming the field for
  // a value of the wrong kind.
  static std::shared_ptr<ReelAudioSettings> FromJson(const nlohmann::json& values);
};

class ReelAudioController final : public IReelAudioController {
 public:
  using Dependencies = platform::di::Deps<FishingGameAudioSystem, services::app_services::IVibrationSystem,
      ReelAudioSettings>;
  using Interfaces = platform::di::Contracts<IReelAudioController>;
  ReelAudioController(std::shared_ptr<FishingGameAudioSystem> audioSystem,
                      std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                      std::shared_ptr<ReelAudioSettings> settings);

  void PlaySlowSpeed() override { Play(ReelRotatingSpeed::Slow); }
  void PlayFastSpeed() override { Play(ReelRotatingSpeed::Fast); }
  void PlayMaxSpeed() override { Play(ReelRotatingSpeed::SuperFast); }
  void Play(ReelRotatingSpeed speed) { _audioSystem->PlayReelRotating(speed); }
  void Stop() override;
  // A speed driven by the player's actions and a tension sound with minimal
  // durations; the fight drives the reel through the mechanics instead.
  void Update(float tensionLevel, bool userActionMade);

 private:
  void StartRotating(ReelRotatingSpeed speed);
  void UpdateRotating(bool userActionMade, float deltaTime);
  void UpdateTension(float tensionLevel, float deltaTime);

  std::shared_ptr<FishingGameAudioSystem> _audioSystem;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  std::shared_ptr<ReelAudioSettings> _settings;
  bool _tensionIsPlaying = false;
  float _tensionProtectTime = 0;
  float _rotatingProtectTime = 0;
  ReelRotatingSpeed _lastRotatingSpeed = ReelRotatingSpeed::Slow;
};

}  // namespace game::fishing
