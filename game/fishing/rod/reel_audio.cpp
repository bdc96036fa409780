/*
 * Turns the reel's motion, the player's actions and the line's tension into calls on the audio
 * system. The direction mechanics polls the reel's angle delta and acts on changes of its sign.
 * The controller is fed a tension and an action flag instead, and runs two independent timers that
 * hold back some of its sound changes.
 */
#include "game/fishing/rod/reel_audio.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/services/balancing/designer_values_reader.h"
#include "platform/engine/time.h"

namespace game::fishing {

void BidirectionalReelAudioMechanics::Update() {
  const float delta = _reelData->AngleDelta().Value();
  // A NaN delta keeps the last direction and its sound; without this exit both comparisons below
  // would be false and NaN would count as a stop.
  if (std::isnan(delta)) return;
  const RotationDirection direction =
      delta < 0 ? RotationDirection::Left : delta > 0 ? RotationDirection::Right : RotationDirection::Stop;
  if (direction == _lastDirection) return;
  _lastDirection = direction;
  switch (direction) {
    case RotationDirection::Left:
      _audioSystem->PlayReelRotating(ReelRotatingSpeed::Slow);
      break;
    case RotationDirection::Right:
      _audioSystem->PlayReelRotating(ReelRotatingSpeed::Fast);
      break;
    case RotationDirection::Stop:
      _audioSystem->StopReelRotating();
      break;
  }
}

std::shared_ptr<ReelAudioSettings> ReelAudioSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("ReelAudioSettings");
  const std::string at = "ReelAudioSettings";
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<ReelAudioSettings>();
  reader.Float(values, "HighTensionMinimalDuration", at, settings->HighTensionMinimalDuration);
  reader.Float(values, "RotatingMinimalDuration", at, settings->RotatingMinimalDuration);
  reader.Float(values, "SlowSpeedMaxValue", at, settings->SlowSpeedMaxValue);
  reader.Float(values, "MediumSpeedMaxValue", at, settings->MediumSpeedMaxValue);
  reader.Float(values, "FastSpeedMaxValue", at, settings->FastSpeedMaxValue);
  return settings;
}

ReelAudioController::ReelAudioController(std::shared_ptr<FishingGameAudioSystem> audioSystem,
                                         std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem,
                                         std::shared_ptr<ReelAudioSettings> settings)
    : _audioSystem(std::move(audioSystem)), _vibrationSystem(std::move(vibrationSystem)), _settings(std::move(settings)) {}

void ReelAudioController::Stop() {
  _audioSystem->StopReelRotating();
  _audioSystem->StopLineTension();
}

void ReelAudioController::Update(float tensionLevel, bool userActionMade) {
  const float deltaTime = platform::engine::Time::deltaTime();
  UpdateRotating(userActionMade, deltaTime);
  UpdateTension(tensionLevel, deltaTime);
}

// Remembers the speed so that UpdateRotating does not restart the same sound every frame.
void ReelAudioController::StartRotating(ReelRotatingSpeed speed) {
  _audioSystem->PlayReelRotating(speed);
  _rotatingProtectTime = _settings->RotatingMinimalDuration;
  _lastRotatingSpeed = speed;
}

void ReelAudioController::UpdateRotating(bool userActionMade, float deltaTime) {
  // An action switches to Medium at once, even inside the protect time; the fall back to Slow
  // waits until that time has run out. With 0.7 seconds, a single action keeps Medium going for
  // about 0.7 seconds, and the timer also runs down while actions continue.
  if (userActionMade && _lastRotatingSpeed != ReelRotatingSpeed::Medium) {
    StartRotating(ReelRotatingSpeed::Medium);
  } else if (!userActionMade && _lastRotatingSpeed != ReelRotatingSpeed::Slow && _rotatingProtectTime <= 0) {
    StartRotating(ReelRotatingSpeed::Slow);
  } else if (_rotatingProtectTime > 0) {
    _rotatingProtectTime -= deltaTime;
  }
}

void ReelAudioController::UpdateTension(float tensionLevel, float deltaTime) {
  // The timer counts down only in frames that neither start nor stop the sound. With a threshold
  // of 0.9 and 0.7 seconds, a tension of 0.95 starts it, a drop to 0.5 is ignored until the time
  // is used up, and a tension that stays high plays it again after each such period.
  if (tensionLevel >= _settings->FastSpeedMaxValue && (!_tensionIsPlaying || _tensionProtectTime <= 0)) {
    _audioSystem->PlayLineTension();
    _tensionIsPlaying = true;
    _tensionProtectTime = _settings->HighTensionMinimalDuration;
  } else if (tensionLevel < _settings->FastSpeedMaxValue && _tensionIsPlaying && _tensionProtectTime <= 0) {
    _audioSystem->StopLineTension();
    _tensionIsPlaying = false;
  } else if (_tensionProtectTime > 0) {
    _tensionProtectTime -= deltaTime;
  }
}

}  // namespace game::fishing
