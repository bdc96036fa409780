/*
 * Shows a points number on a label and moves it to a new value over time. UpdateModel stops a
 * running count-up and starts the CountUp coroutine, which steps the label, plays the particle and
 * swells the label once. _shownValue follows each step, while _pointsValue changes only when a
 * count-up ends or is stopped, so it is where the next one starts. UpdateWithCustomFormat is a
 * separate route to the same label, driven by a tween over _cachedPoint. The settings class reads
 * its tuning values from JSON.
 */
#include "game/ui/points_vfx_controller.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/time.h"
#include "platform/system/format.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

engine::Color DuelParticipantViewControllerSettings::GetColorDependingOnState(player_state::BattleState state) const {
  switch (state) {
    case player_state::BattleState::Win:
      return WinColor;
    case player_state::BattleState::Lose:
      return LoseColor;
    default:
      return DrawColor;
  }
}

std::shared_ptr<DuelParticipantViewControllerSettings> DuelParticipantViewControllerSettings::FromJson(
    const nlohmann::json& values, const std::string& source) {
  const services::balancing::AssetReader reader(source.c_str());
  if (!values.is_object()) reader.Refuse("the asset", "an object");
  auto settings = std::make_shared<DuelParticipantViewControllerSettings>();
  reader.Integer(values, "PointsIncreaseProcessSteps", "the asset", settings->PointsIncreaseProcessSteps);
  reader.Float(values, "PointsIncreaseProcessTime", "the asset", settings->PointsIncreaseProcessTime);
  reader.Float(values, "PointsIncreaseFinalEffectTime", "the asset", settings->PointsIncreaseFinalEffectTime);
  reader.Float(values, "PointsIncreaseFinalEffectValue", "the asset", settings->PointsIncreaseFinalEffectValue);
  reader.Float(values, "DelayBeforeFishesPointsUpdate", "the asset", settings->DelayBeforeFishesPointsUpdate);
  settings->WinColor = reader.Color(values, "WinColor", "the asset", settings->WinColor);
  settings->LoseColor = reader.Color(values, "LoseColor", "the asset", settings->LoseColor);
  settings->DrawColor = reader.Color(values, "DrawColor", "the asset", settings->DrawColor);
  settings->NotBestFishColor = reader.Color(values, "NotBestFishColor", "the asset", settings->NotBestFishColor);
  // A count of 0 passes and turns stepping off: CountUp then sets the value at once, with no
  // particle or swell.
  if (settings->PointsIncreaseProcessSteps < 0) reader.Refuse("the asset.PointsIncreaseProcessSteps", "a count of 0 or more");
  // The test is written as !(value >= 0) because NaN compares false with everything, so it is
  // refused along with negatives.
  for (const auto& [name, value] : {std::pair{"PointsIncreaseProcessTime", settings->PointsIncreaseProcessTime},
                                    std::pair{"PointsIncreaseFinalEffectTime", settings->PointsIncreaseFinalEffectTime},
                                    std::pair{"DelayBeforeFishesPointsUpdate", settings->DelayBeforeFishesPointsUpdate}})
    if (!(value >= 0)) reader.Refuse(std::string("the asset.") + name, "seconds of 0 or more");
  return settings;
}

// The copy takes the widgets, settings and services but not the count-up handle, the tween or the
// three counters, which start afresh at their defaults. The widget pointers are still the source's
// until OnCloned remaps them.
PointsVfxController::PointsVfxController(const PointsVfxController& other)
    : SimpleModelViewController<int32_t>(other),
      _points(other._points),
      _pointsParticle(other._pointsParticle),
      _settings(other._settings),
      _routines(other._routines),
      _format(other._format) {}

PointsVfxController::~PointsVfxController() = default;

void PointsVfxController::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController<int32_t>::OnCloned(map);
  map.Remap(_points);
  map.Remap(_pointsParticle);
}

void PointsVfxController::OnDestroy() {
  StopCountUp();
  // The tween's callbacks capture this, so it must not outlive the controller.
  if (_customTween) _customTween->Kill();
  _customTween = nullptr;
}

void PointsVfxController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  using Deps = platform::di::Deps<platform::di::Optional<DuelParticipantViewControllerSettings>,
                                  platform::di::Optional<Quellbay::Utils::CoroutineManager>,
                                  platform::di::Optional<services::localisation::LocalisationDataProvider>>;
  engine::InjectMethodWith(*this, static_cast<Deps*>(nullptr), &PointsVfxController::Construct, container, arguments);
}

// Each argument may be null. Without settings CountUp jumps straight to the value, without
// routines the controller runs the coroutine itself, and without localisation SetLabel falls back
// to plain digits.
void PointsVfxController::Construct(std::shared_ptr<DuelParticipantViewControllerSettings> settings,
                                    std::shared_ptr<Quellbay::Utils::CoroutineManager> routines,
                                    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  _settings = std::move(settings);
  _routines = std::move(routines);
  if (localisation)
    _format = [localisation](int32_t points) { return localisation->GetLocalisedPointsAsString(points); };
}

void PointsVfxController::SetLabel(int32_t value) {
  _shownValue = value;
  if (_points) _points->SetText(_format ? _format(value) : std::to_string(value));
}

void PointsVfxController::SetScale(float scale) {
  if (_points) _points->transform().SetLocalScale({scale, scale, 1});
}

void PointsVfxController::StopCountUp() {
  if (!_countUp.IsRunning()) return;
  // The stop goes through the same runner that UpdateModel started the coroutine on.
  if (_routines)
    _routines->TerminateCoroutine(_countUp);
  else if (HasOwner())
    StopRoutine(_countUp);
  _countUp = {};
  // Two count-ups on one label would let the older finish last and leave
  // the score below its value: the new one goes on from what is shown.
  _pointsValue = _shownValue;
  // A stop in the middle of the swell would otherwise leave the label at an in-between scale.
  SetScale(1);
}

void PointsVfxController::UpdateModel(int32_t value) {
  // This must come before CountUp runs, as it moves _pointsValue to the number on screen, which
  // CountUp takes as its start.
  StopCountUp();
  if (_routines)
    _countUp = _routines->RunCoroutine(CountUp(value));
  else
    _countUp = StartRoutine(CountUp(value));
}

engine::Routine PointsVfxController::CountUp(int32_t value) {
  const int32_t steps = _settings ? _settings->PointsIncreaseProcessSteps : 0;
  if (steps < 1) {
    SetLabel(value);
    _pointsValue = value;
    co_return;
  }
  // Integer division drops the remainder, and the last step makes up for it by showing the value
  // itself. From 0 to 25 in 10 steps perStep is 2, so the label shows 2, 4 and so on to 18, then
  // 25. A change smaller than the step count gives 0, and the label holds still until the last
  // step.
  const int32_t perStep = (value - _pointsValue) / steps;
  // _settings cannot be null from here on, since a missing one gave 0 steps and returned above.
  const float stepTime = _settings->PointsIncreaseProcessTime / static_cast<float>(steps);
  const int32_t from = _pointsValue;
  for (int32_t step = 1; step <= steps; ++step) {
    co_yield engine::WaitForSecondsRealtime{stepTime};
    SetLabel(step == steps ? value : from + step * perStep);
  }
  if (_pointsParticle) _pointsParticle->Play();
  const float effectTime = _settings->PointsIncreaseFinalEffectTime;
  // Leaving here also keeps a zero time from being the divisor of t below.
  if (effectTime <= 0) {
    _pointsValue = value;
    co_return;
  }
  const float peak = _settings->PointsIncreaseFinalEffectValue;
  const double start = engine::Time::realtimeSinceStartup();
  while (true) {
    co_yield nullptr;
    const float t = static_cast<float>((engine::Time::realtimeSinceStartup() - start) / effectTime);
    // The scale climbs from 1 to the peak in the first half and returns in the second. With a peak
    // of 1.2 it is 1.1 at t = 0.25, 1.2 at 0.5 and 1.1 again at 0.75. The clamp holds it at 1 when
    // the last frame lands past t = 1.
    const float scale = t <= 0.5f ? 1 + (peak - 1) * std::clamp(2 * t, 0.0f, 1.0f)
                                  : peak + (1 - peak) * std::clamp(2 * (t - 0.5f), 0.0f, 1.0f);
    SetScale(scale);
    if (t >= 1) break;
  }
  _pointsValue = value;
}

// Progress is kept in _cachedPoint, so a call that replaces a running tween goes on from the
// number last written; CachePoint sets another start. _shownValue and _pointsValue are not
// touched.
void PointsVfxController::UpdateWithCustomFormat(int32_t value, std::string format) {
  if (_customTween) _customTween->Kill();
  _customTween = platform::ui::Tweens::To(
      [this] { return static_cast<float>(_cachedPoint); },
      [this, format = std::move(format)](float v) {
        _cachedPoint = static_cast<int32_t>(std::lround(v));
        if (_points) _points->SetText(platform::FormatText(format, _cachedPoint));
      },
      static_cast<float>(value), 1.0f);
}

}  // namespace game::ui
