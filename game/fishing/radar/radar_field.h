#pragma once
// The radar field, a ring sector whose horizontal coordinate is an angle in
// degrees and whose vertical one a radial distance, and the marker sweeping
// it from edge to edge. The field model holds the current location's field
// size and runs the show handshake with the field view; the marker model
// moves the marker once per frame of the mini-game and keeps its angle also
// as a relative value in 0..1. Main thread.
#include <cstdint>
#include <memory>

#include "game/fishing/radar/view_report_wait.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::services::balancing {
class ICurrentLocationRadarConfigProvider;
class IRadarBalancingProvider;
}  // namespace game::services::balancing

namespace game::fishing::radar {

using services::balancing::MinigameFieldSize;
template <class T>
using ReadOnlyProperty = platform::reactive::IReadOnlyReactiveProperty<T>;

// `value` / `range` clamped to 0..1; 0 for an empty range.
float Fraction(float value, float range);
// `value` between -extent and +extent as 0..1, clamped; 0 for an extent of 0.
float RelativeOnField(float value, float extent);

class IFieldData {
 public:
  virtual ~IFieldData() = default;
  virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
  virtual const ReadOnlyProperty<bool>& Shown() const = 0;
  virtual MinigameFieldSize FieldSize() const = 0;
  // The larger of the edges' absolute values.
  virtual float MaxFieldExtent() const = 0;
};
class IFieldMutableData : public IFieldData {
 public:
  virtual void SetInitialized(bool initialized) = 0;
  virtual void SetShown(bool shown) = 0;
  virtual void SetFieldSize(MinigameFieldSize fieldSize) = 0;
  virtual void SetMaxFieldExtent(float extent) = 0;
};

class FieldData final : public IFieldMutableData {
 public:
  using Interfaces = platform::di::Contracts<IFieldData, IFieldMutableData>;
  const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
  const ReadOnlyProperty<bool>& Shown() const override { return _shown; }
  MinigameFieldSize FieldSize() const override { return _fieldSize; }
  float MaxFieldExtent() const override { return _maxFieldExtent; }
  void SetInitialized(bool initialized) override { _initialized.SetValue(initialized); }
  void SetShown(bool shown) override { _shown.SetValue(shown); }
  void SetFieldSize(MinigameFieldSize fieldSize) override { _fieldSize = fieldSize; }
  void SetMaxFieldExtent(float extent) override { _maxFieldExtent = extent; }

 private:
  MinigameFieldSize _fieldSize;
  float _maxFieldExtent = 0;
  platform::reactive::ReactiveProperty<bool> _initialized{false};
  platform::reactive::ReactiveProperty<bool> _shown{false};
};

class IFieldModel {
 public:
  virtual ~IFieldModel() = default;
  // Shows the field; completes when its view has reported, or after ten
  // seconds of real time.
  virtual platform::async::Task<> ShowAsync() = 0;
  virtual void ReportShown() = 0;
  virtual void Hide() = 0;
};

class FieldModel final : public IFieldModel {
 public:
  using Interfaces = platform::di::Contracts<IFieldModel>;
  using Dependencies = platform::di::Deps<IFieldMutableData, services::balancing::ICurrentLocationRadarConfigProvider>;
  // The field size of the location current now, for the scene's lifetime.
  FieldModel(std::shared_ptr<IFieldMutableData> data,
             std::shared_ptr<services::balancing::ICurrentLocationRadarConfigProvider> radarConfigProvider);

  platform::async::Task<> ShowAsync() override;
  // Completes the pending show; without one it only ends a time-out.
  void ReportShown() override;
  void Hide() override { _data->SetShown(false); }

 private:
  std::shared_ptr<IFieldMutableData> _data;
  ViewReportWait _show;
};

class IMarkerData {
 public:
  virtual ~IMarkerData() = default;
  virtual const ReadOnlyProperty<bool>& Shown() const = 0;
  // The marker's angle in degrees.
  virtual const ReadOnlyProperty<float>& Position() const = 0;
  // The angle on the field's symmetric extent, 0..1.
  virtual float RelativePosition() const = 0;
};
class IMarkerMutableData : public IMarkerData {
 public:
  virtual void SetShown(bool shown) = 0;
  virtual void SetPosition(float position) = 0;
  virtual void SetRelativePosition(float relativePosition) = 0;
};

class MarkerData final : public IMarkerMutableData {
 public:
  using Interfaces = platform::di::Contracts<IMarkerData, IMarkerMutableData>;
  const ReadOnlyProperty<bool>& Shown() const override { return _shown; }
  const ReadOnlyProperty<float>& Position() const override { return _position; }
  float RelativePosition() const override { return _relativePosition; }
  void SetShown(bool shown) override { _shown.SetValue(shown); }
  void SetPosition(float position) override { _position.SetValue(position); }
  void SetRelativePosition(float relativePosition) override { _relativePosition = relativePosition; }

 private:
  float _relativePosition = 0;
  platform::reactive::ReactiveProperty<bool> _shown{false};
  platform::reactive::ReactiveProperty<float> _position{0.0f};
};

class IMarkerModel {
 public:
  virtual ~IMarkerModel() = default;
  // Back to the configured speed, direction and start.
  virtual void ResetMovement() = 0;
  // One frame of movement on scaled engine time.
  virtual void Update() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class MarkerModel final : public IMarkerModel {
 public:
  using Interfaces = platform::di::Contracts<IMarkerModel>;
  using Dependencies = platform::di::Deps<IMarkerMutableData, IFieldData, services::balancing::ICurrentLocationRadarConfigProvider,
                                          services::balancing::IRadarBalancingProvider>;
  MarkerModel(std::shared_ptr<IMarkerMutableData> data, std::shared_ptr<IFieldData> fieldData,
              std::shared_ptr<services::balancing::ICurrentLocationRadarConfigProvider> radarConfigProvider,
              std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider);

  void ResetMovement() override;
  void ResetMovement(float speed, float speedCoefficient, int32_t direction, float startPosition);
  void Update() override;
  void Show() override { _data->SetShown(true); }
  void Hide() override { _data->SetShown(false); }

 private:
  void MoveTo(float angle);

  std::shared_ptr<IMarkerMutableData> _data;
  std::shared_ptr<IFieldData> _fieldData;
  std::shared_ptr<const services::balancing::IRadarConfig> _config;
  std::shared_ptr<const services::balancing::ICommonRadarConfig> _commonConfig;
  float _speed = 0;
  int32_t _direction = 1;
};

}  // namespace game::fishing::radar
