/*
 * Holds the movement rules of the radar marker and the show handshake of the field it moves on.
 * The field model writes the field's size and extent once, at construction; the marker model reads
 * them from the shared field data on every move, so the field model has to be built before the
 * marker moves.
 */
#include "game/fishing/radar/radar_field.h"

#include <algorithm>
#include <cmath>

#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "platform/engine/time.h"

namespace game::fishing::radar {

float Fraction(float value, float range) {
  if (range == 0) return 0;
  return std::clamp(value / range, 0.0f, 1.0f);
}

// Shifts the value so that -extent becomes 0: with an extent of 30, -15 gives 15 / 60 = 0.25.
float RelativeOnField(float value, float extent) { return Fraction(value + extent, 2 * extent); }

FieldModel::FieldModel(std::shared_ptr<IFieldMutableData> data,
                       std::shared_ptr<services::balancing::ICurrentLocationRadarConfigProvider> radarConfigProvider)
    : _data(std::move(data)) {
  const auto fieldSize = radarConfigProvider->GetRadarConfig()->FieldSize();
  _data->SetFieldSize(fieldSize);
  // Edges of -20 and 40 give an extent of 40, so the left edge has the relative position 0.25, not
  // 0.
  _data->SetMaxFieldExtent(std::max(std::abs(fieldSize.LeftEdge), std::abs(fieldSize.RightEdge)));
  // Set last, so a subscriber finds the size and extent in place.
  _data->SetInitialized(true);
}

platform::async::Task<> FieldModel::ShowAsync() {
  _show.Begin();
  // The task is taken before the write, because a report from inside it also forgets the wait.
  auto shown = _show.Task();
  // A view that reports from inside this write completes the show at once.
  _data->SetShown(true);
  return shown;
}

void FieldModel::ReportShown() {
  _show.Complete();
  _show.Forget();
}

MarkerModel::MarkerModel(std::shared_ptr<IMarkerMutableData> data, std::shared_ptr<IFieldData> fieldData,
                         std::shared_ptr<services::balancing::ICurrentLocationRadarConfigProvider> radarConfigProvider,
                         std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider)
    : _data(std::move(data)),
      _fieldData(std::move(fieldData)),
      _config(radarConfigProvider->GetRadarConfig()),
      _commonConfig(radarBalancingProvider->GetCommonRadarConfig()) {}

void MarkerModel::ResetMovement() {
  ResetMovement(_config->MarkerSpeed(), _commonConfig->MarkerSpeedCoefficient(), _config->DefaultMarkerDirection(),
                _config->DefaultMarkerPosition());
}

// The direction is used as a factor, so 1 moves right, -1 left and 0 not at all.
void MarkerModel::ResetMovement(float speed, float speedCoefficient, int32_t direction, float startPosition) {
  _direction = direction;
  _speed = speed * speedCoefficient;
  MoveTo(startPosition);
}

// Overshoot is cut off, not reflected: with a right edge of 30, a step to 30.4 lands on 30, and
// the next frame moves left from there.
void MarkerModel::Update() {
  const auto field = _fieldData->FieldSize();
  const float angle =
      _data->Position().Value() + _speed * static_cast<float>(_direction) * platform::engine::Time::deltaTime();
  if (angle >= field.RightEdge)
    _direction = -1;
  else if (angle <= field.LeftEdge)
    _direction = 1;
  // Not std::clamp: edges set the wrong way round must not be undefined.
  MoveTo(std::max(field.LeftEdge, std::min(angle, field.RightEdge)));
}

void MarkerModel::MoveTo(float angle) {
  // Relative first: a subscriber of the angle reads the matching value.
  _data->SetRelativePosition(RelativeOnField(angle, _fieldData->MaxFieldExtent()));
  _data->SetPosition(angle);
}

}  // namespace game::fishing::radar
