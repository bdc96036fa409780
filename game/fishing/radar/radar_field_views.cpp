/*
 * Turns the radar's data streams into what the player sees: each presenter subscribes in its
 * constructor and passes shown flags or angles on to a view. Showing the field takes the longest
 * path, from the flag through the view to two animations that run side by side under one
 * cancellation token, and ends with a report to the field model. The marker and the boosters panel
 * only switch animator flags and set positions. The installer puts presenters and views into a
 * child container, and the OnCloned methods point a copied view at the parts of its own copy.
 */
#include "game/fishing/radar/radar_field_views.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/radar/target_splashes.h"
#include "game/fishing/radar/view_steps.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/services/balancing/designer_values_reader.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/when_all.h"
#include "platform/system/exceptions.h"

namespace game::fishing::radar {

namespace async = platform::async;
namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

// Designer curves may overshoot; the clamp keeps a value of 1.2 at 1 and one of -0.1 at 0, so that
// nothing is drawn past its end position.
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// The keys are literal strings that match the member names, so renaming a member here does not
// rename its value in the asset. Curves are returned and assigned, while floats are written
// straight into the new config.
std::shared_ptr<FieldConfig> FieldConfig::FromJson(const nlohmann::json& values) {
  const services::balancing::AssetReader reader("FieldConfig");
  const std::string at = "the asset";
  auto config = std::make_shared<FieldConfig>();
  config->_edgesMovementCurve = reader.Curve(values, "_edgesMovementCurve", at);
  reader.Float(values, "_edgesMovementDuration", at, config->_edgesMovementDuration);
  config->_horizontalLinesPositioningCurve = reader.Curve(values, "_horizontalLinesPositioningCurve", at);
  reader.Float(values, "_horizontalLinesDuration", at, config->_horizontalLinesDuration);
  reader.Float(values, "_verticalLinesExtraLength", at, config->_verticalLinesExtraLength);
  reader.Float(values, "_verticalLinesMandatoryDistanceFromCenter", at, config->_verticalLinesMandatoryDistanceFromCenter);
  return config;
}

// The lines get their height once, before the tween, and only the angles change over time. Both
// edges share one progress value, so they open together: with edges at -40 and 40, a progress of
// 0.5 puts them at -20 and 20.
async::Task<> EdgesAnimator::AnimateAsync(MinigameFieldSize fieldSize, async::CancellationToken token) {
  // With an offset of 100, a height of 400 and an extra length of 20 the lines end at 520, which
  // is 20 beyond the field's outer arc.
  const float top = fieldSize.VerticalPositionOffset + fieldSize.Height + _fieldConfig->VerticalLinesExtraLength();
  for (const auto& line : {_leftLine, _rightLine}) line->SetAnchoredPosition({line->anchoredPosition().x, top});
  co_await ProgressTweenAsync(
      _fieldConfig->EdgesMovementDuration(),
      [this, fieldSize](float p) {
        const float q = Clamp01(_fieldConfig->EdgesMovementCurve().Evaluate(p));
        _leftEdgeRadialMover->Move(q * fieldSize.LeftEdge);
        _rightEdgeRadialMover->Move(q * fieldSize.RightEdge);
      },
      token);
}

// A copy has to move its own parts and not those of the object it was copied from. The config is
// no part of the object tree and is left out, so copies can share it. A new reference to a part of
// the tree needs a line here.
void EdgesAnimator::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_leftEdgeRadialMover);
  map.Remap(_rightEdgeRadialMover);
  map.Remap(_leftLine);
  map.Remap(_rightLine);
}

void HorizontalLinesAnimator::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_startPoint);
  // The loop takes each line by reference so that the new transform lands in the vector itself.
  // The movement curve is held by value and needs no remapping.
  for (auto& line : _lines) map.Remap(line._rectTransform);
}

void FieldView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_edgesAnimator);
  map.Remap(_horizontalLinesAnimator);
}

void MarkerView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_radialMover);
  map.Remap(_line);
}

void RadarFieldViewInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_fieldView);
  map.Remap(_markerView);
  map.Remap(_targetView);
  // This view is held by its interface, so it is cast across to the engine's object type to be
  // looked up in the map. A view that is no engine object, or has no copy in the map, is left as
  // it is.
  if (auto* splash = dynamic_cast<platform::engine::Object*>(_targetSplashView.get())) {
    if (auto copy = map.Find(splash)) _targetSplashView = std::dynamic_pointer_cast<ITargetSplashView>(copy);
  }
  map.Remap(_radarRectReference);
  map.Remap(_radarFieldActivation);
}

std::vector<float> HorizontalLinesAnimator::RelativePositions() const {
  const size_t n = _lines.size();
  std::vector<float> positions;
  // A single line is handled apart because n - 1 would be 0 and the division would give no number.
  // With three lines the curve is read at 1, 0.5 and 0, so under a rising curve the first line is
  // the outermost. Without lines the result is empty.
  for (size_t i = 0; i < n; ++i)
    positions.push_back(n == 1 ? 1.0f
                               : _fieldConfig->HorizontalLinesPositioningCurve().Evaluate(
                                     1.0f - static_cast<float>(i) / static_cast<float>(n - 1)));
  return positions;
}

// Works out an end position for each line first, then slides all lines at once from the common
// start height. The task ends when the last slide has ended.
async::Task<> HorizontalLinesAnimator::AnimateAsync(MinigameFieldSize fieldSize, async::CancellationToken token) {
  const float start = _startPoint->anchoredPosition().y;
  const float bottom = fieldSize.VerticalPositionOffset;
  const float top = fieldSize.VerticalPositionOffset + fieldSize.Height;
  const auto relative = RelativePositions();
  std::vector<async::Task<>> slides;
  for (size_t i = 0; i < _lines.size(); ++i) {
    // The relative position is spread over the field's own height: with an offset of 100 and a
    // height of 400, a value of 0.5 ends at 300.
    const float final = bottom + (top - bottom) * Clamp01(relative[i]);
    // The slide keeps its own copy of the line, so it holds no reference into the vector while it
    // runs.
    const RadarHorizontalLine line = _lines[i];
    slides.push_back(ProgressTweenAsync(
        _fieldConfig->HorizontalLinesDuration(),
        [line, start, final](float p) {
          // From a start of 50 to an end of 300, a curve value of 0.5 gives 175. The x position is
          // read again and kept.
          const float y = start + (final - start) * Clamp01(line.MovementCurve().Evaluate(p));
          line.RectTransform()->SetAnchoredPosition({line.RectTransform()->anchoredPosition().x, y});
        },
        token));
  }
  co_await async::WhenAll(std::move(slides));
}

async::Task<> FieldView::ShowAsync(MinigameFieldSize fieldSize) {
  // This comes before the animator is touched, so a disabled view keeps its flag unchanged. The
  // presenter treats the exception as a quiet end of the show and still reports it.
  if (!_cancellationTokenSource.Active() || _cancellationTokenSource.IsCancellationRequested())
    throw platform::OperationCanceledException();
  // Both animations get the same token, so disabling the view cancels the two together.
  const auto token = _cancellationTokenSource.Token();
  _animator->SetBool(ShownKey, true);
  std::vector<async::Task<>> both;
  both.push_back(_edgesAnimator->AnimateAsync(fieldSize, token));
  both.push_back(_horizontalLinesAnimator->AnimateAsync(fieldSize, token));
  co_await async::WhenAll(std::move(both));
}

FieldPresenter::FieldPresenter(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data, std::shared_ptr<IFieldView> view)
    : _model(std::move(model)), _data(std::move(data)), _view(std::move(view)) {
  // The callback copies the three pointers and not the presenter, because a show can still be
  // running when the presenter is gone. It copies the members, since the parameters have already
  // been moved from. Dispose stops later flags but not a show under way.
  _subscription = _data->Shown().Subscribe(
      [model = _model, data = _data, view = _view](bool shown) { OnShownAsync(model, data, view, shown).Forget(); });
}

void FieldPresenter::Dispose() {
  if (_subscription) _subscription->Dispose();
  // Clearing the pointer makes a second call harmless, which is needed as the destructor calls
  // Dispose again.
  _subscription.reset();
}

async::Task<> FieldPresenter::OnShownAsync(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data,
                                           std::shared_ptr<IFieldView> view, bool shown) {
  // The task is started without being awaited, so an exception has no caller to reach and must end
  // here. That includes one thrown by Hide or by the report to the model.
  try {
    if (shown)
      co_await ShowAndReportAsync(model, data, view);
    else
      view->Hide();
  } catch (...) {
    ReportViewFailure("Error happened during Field showing or hiding: {0}", std::current_exception());
  }
}

async::Task<> FieldPresenter::ShowAndReportAsync(std::shared_ptr<IFieldModel> model, std::shared_ptr<IFieldData> data,
                                                 std::shared_ptr<IFieldView> view) {
  // Cancellation is an expected end and is not logged; other exceptions are. Either way control
  // reaches the report below, which is why that stands after the handlers and not inside the try
  // block.
  try {
    co_await view->ShowAsync(data->FieldSize());
  } catch (const platform::OperationCanceledException&) {
  } catch (...) {
    ReportViewFailure("Error happened during Field showing: {0}", std::current_exception());
  }
  model->ReportShown();
}

// With a height of 400, an offset of 100, an extra length of 20 and a mandatory distance of 60,
// the line is placed at 520 and made 460 long. It shares its outer end with the edge lines, which
// use the same sum.
void MarkerView::SetVerticalPosition(float fieldHeight, float fieldVerticalOffset) {
  const float length = fieldHeight + fieldVerticalOffset + _config->VerticalLinesExtraLength();
  _line->SetAnchoredPosition({_line->anchoredPosition().x, length});
  _line->SetSizeDelta({_line->sizeDelta().x, length - _config->VerticalLinesMandatoryDistanceFromCenter()});
}

MarkerPresenter::MarkerPresenter(std::shared_ptr<IMarkerData> data, std::shared_ptr<IMarkerView> view,
                                 std::shared_ptr<IFieldData> fieldData)
    : _data(std::move(data)), _view(std::move(view)), _fieldData(std::move(fieldData)) {
  // The field size is read anew on each show, so a field that has changed since the last one gets
  // a line of the right length. The callback uses this presenter, so the subscription must end
  // before the presenter does; the destructor sees to that.
  _shownSubscription = _data->Shown().Subscribe([this](bool shown) {
    if (!shown) {
      _view->Hide();
      return;
    }
    _view->Show();
    const auto size = _fieldData->FieldSize();
    _view->SetVerticalPosition(size.Height, size.VerticalPositionOffset);
  });
  // Angles are applied whether or not the marker is shown.
  _positionSubscription = _data->Position().Subscribe([this](float angle) { _view->SetHorizontalPosition(angle); });
}

void MarkerPresenter::Dispose() {
  // The loop runs over the members' addresses so that the reset clears the members and not copies
  // of them.
  for (auto* subscription : {&_shownSubscription, &_positionSubscription}) {
    if (*subscription) (*subscription)->Dispose();
    subscription->reset();
  }
}

RadarBoostersPresenter::RadarBoostersPresenter(std::shared_ptr<IRadarBoostersData> data, std::shared_ptr<IRadarBoostersView> view)
    : _data(std::move(data)), _view(std::move(view)) {
  _subscription = _data->Shown().Subscribe([this](bool shown) { shown ? _view->Show() : _view->Hide(); });
}

void RadarBoostersPresenter::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

// Presenters that are marked as eager are bound before the views they need, so this order relies
// on eager objects being created only after the installation is complete.
void RadarFieldViewInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<RadarRectReference>().FromInstance(_radarRectReference);
  container.Bind<RadarFieldActivation>().FromInstance(_radarFieldActivation);
  _child = container.CreateSubContainer();
  ContainerQuellbayStaticExtensions::BindKernelManually(_child);
  _child->Bind<FishIconViewDataFactory>().AsSingle();
  // The presenters work through their subscriptions and nothing here asks for them, so without the
  // eager creation the field would not react to its data.
  _child->BindInterfacesTo<FieldPresenter>().AsSingle().NonLazy();
  _child->Bind<IFieldView>().FromInstance(std::static_pointer_cast<IFieldView>(_fieldView));
  _child->BindInterfacesTo<MarkerPresenter>().AsSingle().NonLazy();
  _child->Bind<IMarkerView>().FromInstance(std::static_pointer_cast<IMarkerView>(_markerView));
  _child->BindInterfacesTo<TargetPresenter>().AsSingle().NonLazy();
  _child->Bind<ITargetView>().FromInstance(std::static_pointer_cast<ITargetView>(_targetView));
  // The presenter is bound by its own type and as a disposable, and both contracts lead to a
  // single instance. Its three arguments are resolved by hand from the container that creates it.
  _child->Bind<RadarFieldTargetSplashPresenter, platform::IDisposable>()
      .To<RadarFieldTargetSplashPresenter>()
      .FromMethod([](di::InjectContext& c) {
        return std::make_shared<RadarFieldTargetSplashPresenter>(c.Container->Resolve<ITargetSplashModel>(),
                                                                 c.Container->Resolve<ITargetSplashData>(),
                                                                 c.Container->Resolve<ITargetSplashView>());
      })
      .AsSingle()
      .NonLazy();
  _child->Bind<ITargetSplashView>().FromInstance(_targetSplashView);
}

}  // namespace game::fishing::radar
