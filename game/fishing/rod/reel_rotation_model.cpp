/*
 * Keeps the reel's angle and turns it each update, forward while the button is held or turns are
 * still owed, and the opposite way otherwise. Pointer events set the held flag and the owed
 * degrees, Update spends them, and each new angle and delta is published through properties. The
 * presenter passes the angle on to the rod's reel, and the audio mechanics bound here reads the
 * delta. The installer makes one rotation model serve as both model and data.
 */
#include "game/fishing/rod/reel_rotation_model.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/balancing/designer_values_reader.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/time.h"

namespace game::fishing {

float ReelSettings::GetSpeedForDirection(ReelDirection d) const {
  // The map is filled on the first call and kept, so the speeds and the main direction must be set
  // before then; later changes to those fields have no effect here.
  if (_directionSpeeds.empty()) {
    _directionSpeeds[MainDirection] = Speed;
    _directionSpeeds[GetOppositeDirection()] = OppositeSpeed;
  }
  return _directionSpeeds.at(d);
}

std::shared_ptr<ReelSettings> ReelSettings::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("ReelSettings");
  const std::string at = "ReelSettings";
  if (!values.is_object()) reader.Refuse(at, "an object");
  auto settings = std::make_shared<ReelSettings>();
  int32_t direction = static_cast<int32_t>(settings->MainDirection);
  reader.Float(values, "MinCycles", at, settings->MinCycles);
  reader.Integer(values, "MainDirection", at, direction);
  // The number is checked before the cast, so no value outside the two directions gets into the
  // enum.
  if (direction != 0 && direction != 1) reader.Refuse(at + ".MainDirection", "0 or 1");
  settings->MainDirection = static_cast<ReelDirection>(direction);
  reader.Float(values, "Speed", at, settings->Speed);
  reader.Float(values, "OppositeSpeed", at, settings->OppositeSpeed);
  reader.Float(values, "ButtonSpeedMultiplier", at, settings->ButtonSpeedMultiplier);
  reader.Float(values, "ModelSpeedMultiplier", at, settings->ModelSpeedMultiplier);
  reader.Float(values, "LowTensionLockTime", at, settings->LowTensionLockTime);
  reader.Float(values, "LowTensionThreshold", at, settings->LowTensionThreshold);
  reader.Float(values, "HighTensionThreshold", at, settings->HighTensionThreshold);
  return settings;
}

ReelRotationModelAndData::ReelRotationModelAndData(std::shared_ptr<pulling::ReelInputController> input,
                                                   std::shared_ptr<ReelSettings> settings, float speedMultiplier)
    : _input(std::move(input)), _settings(std::move(settings)), _speedMultiplier(speedMultiplier) {
  _subscriptions.push_back(_input->PointerDown.Add([this] { SetNeedRotating(true); }));
  // A release only drops the held flag; turns still owed go on winding in Update.
  _subscriptions.push_back(_input->PointerUp.Add([this] { _needRotating = false; }));
}

ReelRotationModelAndData::~ReelRotationModelAndData() { Dispose(); }

void ReelRotationModelAndData::Dispose() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

// A new press tops up the owed turn, so that even a short tap winds a minimum amount. With a
// minimum of 360 degrees, a press with 100 still owed makes it 460, and one with 400 owed adds
// nothing. Holding drives the queue below zero, and the max drops that debt so the next press gets
// its full minimum.
void ReelRotationModelAndData::SetNeedRotating(bool value) {
  if (!_needRotating && value && _cyclesAngleQueue < _settings->MinCyclesInDegrees())
    _cyclesAngleQueue = std::max(_cyclesAngleQueue, 0.0f) + _settings->MinCyclesInDegrees();
  _needRotating = value;
}

// Scaling by the frame time makes the turn per second independent of the frame rate: speed 180,
// multiplier 2 and a direction value of 1 give 7.2 degrees in a frame of 0.02 seconds.
float ReelRotationModelAndData::StepDelta(ReelDirection direction) const {
  return _settings->GetSpeedForDirection(direction) * _speedMultiplier * ReelSettings::GetValueForDirection(direction) *
         platform::engine::Time::deltaTime();
}

void ReelRotationModelAndData::SetAngle(float angle, float delta) {
  // Adding 360 first brings small negative angles into range, as fmod keeps the sign: -10 becomes
  // 350, and 365 becomes 5. The angle must not be below -360 for this to hold.
  _angle = std::fmod(angle + 360.0f, 360.0f);
  // The angle goes out before the delta, so a subscriber to the angle that reads the delta still
  // sees the previous one.
  _angleProperty.SetValue(_angle);
  _angleDelta = delta;
  _angleDeltaProperty.SetValue(_angleDelta);
}

void ReelRotationModelAndData::Update() {
  if (!_rotatingEnabled) return;
  // With 360 degrees owed and steps of 7.2, a quick tap keeps the reel winding for about 50
  // updates after the release.
  if (_cyclesAngleQueue > 0 || _needRotating) {
    const float delta = StepDelta(_settings->MainDirection);
    SetAngle(_angle + delta, delta);
    // The owed turns drop by the step's size whichever way the reel winds.
    _cyclesAngleQueue -= std::fabs(delta);
  } else {
    const float delta = StepDelta(_settings->GetOppositeDirection());
    SetAngle(_angle + delta, delta);
  }
}

void ReelRotationModelAndData::ToggleRotating(bool value) {
  // The flag changes before Reset publishes angle zero, so the presenter, which checks for
  // rotation, passes that zero on when switching on and ignores it when switching off.
  _rotatingEnabled = value;
  Reset();
}

void ReelRotationModelAndData::Reset() {
  _cyclesAngleQueue = 0;
  _angle = 0;
  _angleProperty.SetValue(0);
  _angleDelta = 0;
  _angleDeltaProperty.SetValue(0);
  _needRotating = false;
}

// Turns the reel by a given amount, whether or not rotation is enabled, and leaves the owed turns
// as they are.
void ReelRotationModelAndData::Rotate(float delta) { SetAngle(_angle + delta, delta); }

GameReelRotationPresenter::GameReelRotationPresenter(std::shared_ptr<IGameReelRotator> rotator,
                                                     std::shared_ptr<IGameReelData> data) {
  // The handler shares ownership of the rotator but holds the data by raw pointer, so the data
  // must outlive the subscription.
  _subscription = data->Angle().Subscribe([rotator, raw = data.get()](float angle) {
    if (raw->RotatingEnabled()) rotator->RotateToAngle(angle);
  });
}

void GameReelRotationPresenter::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

void ReelButtonMechanicsInstaller::InstallBindings() {
  auto& container = Container();
  auto sub = container.CreateSubContainer();
  auto* parent = &container;
  // The model is built in a sub-container from a factory that resolves its parts from the parent
  // through a raw pointer, so the parent must still exist when the factory runs.
  sub->Bind<ReelRotationModelAndData>()
      .FromMethod([parent] {
        auto settings = parent->Resolve<ReelSettings>();
        return std::make_shared<ReelRotationModelAndData>(parent->Resolve<pulling::ReelInputController>(), settings,
                                                          settings->ModelSpeedMultiplier);
      })
      .AsSingle();
  // The three contracts lead to one cached object, so whoever turns the reel and whoever reads its
  // angle share the same state.
  auto binding = container.Bind<IGameReelModel, IGameReelData, ReelRotationModelAndData>().To<ReelRotationModelAndData>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(binding, sub);
  container.Bind<IReelAudioMechanics>().To<BidirectionalReelAudioMechanics>().AsSingle();
  container.Bind<IReelAudioController>().To<ReelAudioController>().AsSingle();
}

}  // namespace game::fishing
