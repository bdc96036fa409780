#pragma once
// The presentation of the radar field, the sweeping marker and the radar's
// boosters panel. Showing the field is animated: the edge lines swing out
// from the radar's axis to the field's edge angles while the arc lines slide
// from a start point to their radial places; when both end the presenter
// reports the field shown, failed or not, so the mini-game never waits on a
// broken appearance. Here too the installer of the radar field's views.
// Main thread.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/radar/radar_field.h"
#include "game/fishing/radar/radar_target_views.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"

namespace game::fishing::radar {

class IRadarBoostersData;
class ITargetSplashView;

class FieldConfig {
 public:
  AnimationCurve _edgesMovementCurve;
  float _edgesMovementDuration = 0;
  AnimationCurve _horizontalLinesPositioningCurve;
  float _horizontalLinesDuration = 0;
  float _verticalLinesExtraLength = 0;
  float _verticalLinesMandatoryDistanceFromCenter = 0;
  const AnimationCurve& EdgesMovementCurve() const { return _edgesMovementCurve; }
  float EdgesMovementDuration() const { return _edgesMovementDuration; }
  const AnimationCurve& HorizontalLinesPositioningCurve() const { return _horizontalLinesPositioningCurve; }
  float HorizontalLinesDuration() const { return _horizontalLinesDuration; }
  float VerticalLinesExtraLength() const { return _verticalLinesExtraLength; }
  float VerticalLinesMandatoryDistanceFromCenter() const { return _verticalLinesMandatoryDistanceFromCenter; }
  // The fields by their names; a value of the wrong kind is FormatException.
  static std::shared_ptr<FieldConfig> FromJson(const nlohmann::json& values);
};

struct RadarHorizontalLine {
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
  AnimationCurve _movementCurve;
  const std::shared_ptr<platform::engine::RectTransform>& RectTransform() const { return _rectTransform; }
  const AnimationCurve& MovementCurve() const { return _movementCurve; }
};

class EdgesAnimator final : public platform::engine::Component {
 public:
  std::shared_ptr<DoublePivotRadialMover> _leftEdgeRadialMover, _rightEdgeRadialMover;
  std::shared_ptr<platform::engine::RectTransform> _leftLine, _rightLine;
  std::shared_ptr<FieldConfig> _fieldConfig;
  platform::async::Task<> AnimateAsync(MinigameFieldSize fieldSize, platform::async::CancellationToken token);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class HorizontalLinesAnimator final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> _startPoint;
  std::vector<RadarHorizontalLine> _lines;
  std::shared_ptr<FieldConfig> _fieldConfig;
  // Line i of n > 1 ends at the positioning curve's value at 1 - i / (n - 1); a single line at 1.
  std::vector<float> RelativePositions() const;
  platform::async::Task<> AnimateAsync(MinigameFieldSize fieldSize, platform::async::CancellationToken token);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class IFieldView {
 public:
  virtual ~IFieldView() = default;
  virtual platform::async::Task<> ShowAsync(MinigameFieldSize fieldSize) = 0;
  virtual void Hide() = 0;
};

class FieldView final : public platform::engine::Component, public IFieldView {
 public:
  using Interfaces = platform::di::Contracts<IFieldView>;
  static constexpr const char* ShownKey = "Shown";
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<EdgesAnimator> _edgesAnimator;
  std::shared_ptr<HorizontalLinesAnimator> _horizontalLinesAnimator;

  // Cancelled (at once on a disabled view) when the view is disabled.
  platform::async::Task<> ShowAsync(MinigameFieldSize fieldSize) override;
  // The animators are not reversed.
  void Hide() override { _animator->SetBool(ShownKey, false); }

 protected:
  void OnEnable() override { _cancellationTokenSource.Begin(); }
  void OnDisable() override { _cancellationTokenSource.End(); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  ViewCancellation _cancellationTokenSource;
};

class IFieldPresenter {
 public:
  virtual ~IFieldPresenter() = default;
};

class FieldPresenter final : public IFieldPresenter, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IFieldPresenter, platform::IDisposable>;
  using Dependencies = platform::di::Deps<IFieldModel, IFieldData, IFieldView>;
  FieldPresenter(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data, std::shared_ptr<IFieldView> view);
  ~FieldPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  static platform::async::Task<> OnShownAsync(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data,
                                              std::shared_ptr<IFieldView> view, bool shown);
  static platform::async::Task<> ShowAndReportAsync(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data,
                                                    std::shared_ptr<IFieldView> view);

  std::shared_ptr<IFieldModel> _model;
  std::shared_ptr<IFieldData> _data;
  std::shared_ptr<IFieldView> _view;
  platform::DisposablePtr _subscription;
};

class IMarkerView {
 public:
  virtual ~IMarkerView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetVerticalPosition(float fieldHeight, float fieldVerticalOffset) = 0;
  virtual void SetHorizontalPosition(float angle) = 0;
};

class MarkerView final : public platform::engine::Component, public IMarkerView {
 public:
  using Interfaces = platform::di::Contracts<IMarkerView>;
  static constexpr const char* ShownKey = "Shown";
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<DoublePivotRadialMover> _radialMover;
  std::shared_ptr<platform::engine::RectTransform> _line;
  std::shared_ptr<FieldConfig> _config;

  void Show() override { _animator->SetBool(ShownKey, true); }
  void Hide() override { _animator->SetBool(ShownKey, false); }
  // The line reaches past the outer edge and keeps clear of the centre.
  void SetVerticalPosition(float fieldHeight, float fieldVerticalOffset) override;
  void SetHorizontalPosition(float angle) override { _radialMover->Move(angle); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class IMarkerPresenter {
 public:
  virtual ~IMarkerPresenter() = default;
};

class MarkerPresenter final : public IMarkerPresenter, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IMarkerPresenter, platform::IDisposable>;
  using Dependencies = platform::di::Deps<IMarkerData, IMarkerView, IFieldData>;
  MarkerPresenter(std::shared_ptr<IMarkerData> data, std::shared_ptr<IMarkerView> view, std::shared_ptr<IFieldData> fieldData);
  ~MarkerPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  std::shared_ptr<IMarkerData> _data;
  std::shared_ptr<IMarkerView> _view;
  std::shared_ptr<IFieldData> _fieldData;
  platform::DisposablePtr _shownSubscription, _positionSubscription;
};

class IRadarBoostersView {
 public:
  virtual ~IRadarBoostersView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class RadarBoostersView final : public platform::engine::Component, public IRadarBoostersView {
 public:
  using Interfaces = platform::di::Contracts<IRadarBoostersView>;
  static constexpr const char* ShownKey = "Shown";
  std::shared_ptr<platform::ui::Animator> _animator;
  void Show() override { _animator->SetBool(ShownKey, true); }
  // A disabled panel is left as it is.
  void Hide() override {
    if (_animator->isActiveAndEnabled()) _animator->SetBool(ShownKey, false);
  }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }
};

class IRadarBoostersPresenter {
 public:
  virtual ~IRadarBoostersPresenter() = default;
};

class RadarBoostersPresenter final : public IRadarBoostersPresenter, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IRadarBoostersPresenter, platform::IDisposable>;
  using Dependencies = platform::di::Deps<IRadarBoostersData, IRadarBoostersView>;
  RadarBoostersPresenter(std::shared_ptr<IRadarBoostersData> data, std::shared_ptr<IRadarBoostersView> view);
  ~RadarBoostersPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  std::shared_ptr<IRadarBoostersData> _data;
  std::shared_ptr<IRadarBoostersView> _view;
  platform::DisposablePtr _subscription;
};

// The radar field's views in the scene: the rectangle reference and the
// activation switch go to the scene's container, the presenters to a child
// container with its own kernel, created eagerly.
class RadarFieldViewInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<FieldView> _fieldView;
  std::shared_ptr<MarkerView> _markerView;
  std::shared_ptr<TargetView> _targetView;
  std::shared_ptr<ITargetSplashView> _targetSplashView;
  std::shared_ptr<RadarRectReference> _radarRectReference;
  std::shared_ptr<RadarFieldActivation> _radarFieldActivation;
  void InstallBindings() override;
  // The child container, once installed.
  std::shared_ptr<platform::di::DiContainer> Child() const { return _child; }

 protected:
  // The child holds the scene's container, which holds these views.
  void OnDestroy() override { _child.reset(); }
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<platform::di::DiContainer> _child;
};

}  // namespace game::fishing::radar
