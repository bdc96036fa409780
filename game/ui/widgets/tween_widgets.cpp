/*
 * Plays small effects on UI objects: fades, moves, a pulsing scale and a flare sweep, plus a
 * countdown text and helpers that switch on or colour several objects. Fades, moves and the flare
 * are handed to the platform as tweens, while the pulse is a routine that sets the scale itself.
 * TweenAlpha depends on Awake having found its group before Play.
 */
#include "game/ui/widgets/tween_widgets.h"

#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/time.h"
#include "platform/system/format.h"

namespace game::ui {

namespace engine = platform::engine;
using platform::ui::Tweens;

TweenAlpha::TweenAlpha(const TweenAlpha& other)
    : Component(other),
      _autoPlay(other._autoPlay),
      _from(other._from),
      _to(other._to),
      _duration(other._duration),
      _resetDoDefaultOnCompleate(other._resetDoDefaultOnCompleate) {}

void TweenAlpha::Awake() {
  _target = gameObject().GetComponentInChildren<platform::ui::CanvasGroup>(true);
  // Taken before a Play changes the alpha, as Reset returns to this value.
  if (_target) _defaultAlpha = _target->alpha();
}

void TweenAlpha::Start() {
  if (_autoPlay == AutoStartTween::Start) Play();
}

void TweenAlpha::OnEnable() {
  if (_autoPlay == AutoStartTween::OnEnable) Play();
}

void TweenAlpha::Play(std::function<void()> onComplete) {
  // Without a live target nothing plays, and onComplete is not called.
  if (!_target || _target->IsDestroyed()) return;
  _target->SetAlpha(_from);
  auto target = _target;
  Tweens::Fade(*_target, _to, _duration)->OnComplete([this, target, onComplete = std::move(onComplete)] {
    // The caller's callback runs before the alpha goes back to its default.
    if (onComplete) onComplete();
    if (_resetDoDefaultOnCompleate) target->SetAlpha(_defaultAlpha);
  });
}

void TweenAlpha::Reset() {
  if (_target) _target->SetAlpha(_defaultAlpha);
}

void TweenPosition::Start() {
  if (_autoPlay == AutoStartTween::Start) Play();
}

void TweenPosition::OnEnable() {
  if (_autoPlay == AutoStartTween::OnEnable) Play();
}

void TweenPosition::Play(engine::Vector3 from, engine::Vector3 to, std::function<void()> onComplete, float durationMult) {
  transform().SetPosition(from);
  // The factor scales the set duration: 0.5 with durationMult 2 gives 1.
  auto tween = Tweens::Move(transform(), to, _duration * durationMult);
  if (_easeStyle) tween->SetEase(_easeStyle);
  tween->OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

void ScalePulseController::StartPulse() {
  // Two pulses at once would both write the scale, so the running one is stopped first.
  if (_routine) StopRoutine(_routine);
  _routine = StartRoutine(Pulse());
}

void ScalePulseController::StopPulse() {
  transform().SetLocalScale(_originalScale);
  if (_routine) StopRoutine(_routine);
  _routine = {};
}

void ScalePulseController::OnDisable() {
  transform().SetLocalScale(_originalScale);
  _routine = {};
}

engine::Routine ScalePulseController::Pulse() {
  while (true) {
    float elapsed = 0;
    while (elapsed < IterationTime) {
      // Position within the pass, from 0 towards 1: an elapsed of 0.5 in an IterationTime of 2
      // gives 0.25. The scale is the original times the curve at that point, so passes do not
      // build on one another.
      const float t = IterationTime > 0 ? elapsed / IterationTime : 1.0f;
      transform().SetLocalScale(_originalScale * _scaleCurve.Evaluate(t));
      co_yield nullptr;
      elapsed += engine::Time::deltaTime();
    }
    transform().SetLocalScale(_originalScale * _scaleCurve.Evaluate(1));
  }
}

FlareController::FlareController(const FlareController& other)
    : Component(other),
      _flareSparkleRec(other._flareSparkleRec),
      _flareRec(other._flareRec),
      _flareSparkle(other._flareSparkle),
      _flare(other._flare),
      _flareSparkleSpeed(other._flareSparkleSpeed),
      _flareSpeed(other._flareSpeed),
      _flareSparkleFadeTime(other._flareSparkleFadeTime),
      _flareFadeTime(other._flareFadeTime),
      _amplitude(other._amplitude),
      _fadeDelay(other._fadeDelay) {}

void FlareController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_flareSparkleRec);
  map.Remap(_flareRec);
  map.Remap(_flareSparkle);
  map.Remap(_flare);
}

void FlareController::OnEnable() {
  if (!_flareSparkleRec || !_flareRec || !_flareSparkle || !_flare) return;
  auto anchoredX = [](engine::RectTransform& rect, float x) {
    auto position = rect.anchoredPosition();
    position.x = x;
    return position;
  };
  // Five sequences started together; the sparkle and the flare sweep in
  // opposite directions.
  Tweens::MakeSequence()->Append(Tweens::Fade(*_flareSparkle, 0, 0)).Join(Tweens::Fade(*_flare, 0, 0));
  // Zero duration puts the parts at their starting points, ready for the sweep below.
  Tweens::MakeSequence()
      ->Append(Tweens::AnchorPos(*_flareSparkleRec, anchoredX(*_flareSparkleRec, -_amplitude), 0))
      .Join(Tweens::AnchorPos(*_flareRec, anchoredX(*_flareRec, _amplitude), 0));
  Tweens::MakeSequence()
      ->Append(Tweens::Fade(*_flareSparkle, 1, _flareSparkleFadeTime))
      .Join(Tweens::Fade(*_flare, 1, _flareFadeTime));
  // With _amplitude 100 the sparkle goes from -100 to 100 and the flare from 100 to -100. The
  // speed fields are passed as durations, so a larger value is slower.
  Tweens::MakeSequence()
      ->Append(Tweens::AnchorPos(*_flareSparkleRec, anchoredX(*_flareSparkleRec, _amplitude), _flareSparkleSpeed))
      .Join(Tweens::AnchorPos(*_flareRec, anchoredX(*_flareRec, -_amplitude), _flareSpeed));
  // The delay counts from the common start, not from the end of the fade-in, because this is a
  // sequence of its own.
  Tweens::MakeSequence()
      ->AppendInterval(_fadeDelay)
      .Append(Tweens::Fade(*_flareSparkle, 0, _flareSparkleFadeTime))
      .Join(Tweens::Fade(*_flare, 0, _flareFadeTime));
}

void TimerView::UpdateTimeLeft(platform::TimeSpan timeLeft) {
  if (!_timerText || !_localisation) return;
  std::string time;
  // Two of the four flags are set in each branch, and the pair moves one place right as the time
  // shrinks: 2 days take the first branch, 5 hours the second, 40 minutes, zero or less the third.
  if (timeLeft.Days() > 0)
    time = _localisation->GetLocalisedTimeSpan(timeLeft, true, true, false, false);
  else if (timeLeft.Hours() >= 1)
    time = _localisation->GetLocalisedTimeSpan(timeLeft, false, true, true, false);
  else
    time = _localisation->GetLocalisedTimeSpan(timeLeft, false, false, true, true);
  _timerText->SetText(platform::FormatText(_prefix + _format, time));
}

void RecursiveEnabilitySwitcher::EnableAll() {
  // A std::function, so that the lambda can call itself; parents are switched on before their
  // children.
  std::function<void(engine::GameObject&)> enable = [&](engine::GameObject& object) {
    object.SetActive(true);
    for (const auto& child : object.Children()) enable(*child);
  };
  enable(gameObject());
}

void ColorSharedGraphics::SetColor(engine::Color color) {
  for (const auto& graphic : _graphics)
    if (graphic && !graphic->IsDestroyed()) graphic->SetColor(color);
}

}  // namespace game::ui
