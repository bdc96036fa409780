/*
 * Declares small components that work on their own object's transform or on graphics wired to them
 * in the editor. Both tweens are driven through ITween: the parameterless Play forwards to an
 * overload that takes a completion callback. The copy constructors written out here carry settings
 * across and leave running state behind. References to other objects are passed through the clone
 * map in OnCloned after the copy.
 */
#pragma once
// Small self-contained screen widgets: fade and move tweens that may start
// themselves, a looping scale pulse, a two-layer light flare sweep, a
// countdown text, a switch that wakes a whole object tree, a colour setter
// for a group of graphics, an editor note and a float holder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/widgets/tween_face.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/system/date_time.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::ui {

// The numbers are written out, so reordering the names does not change which mode a stored number
// selects.
enum class AutoStartTween : int32_t { None = 0, Start = 1, OnEnable = 2 };

class TweenAlpha final : public platform::engine::Component, public ITween {
 public:
  TweenAlpha() = default;
  TweenAlpha(const TweenAlpha& other);

  AutoStartTween _autoPlay = AutoStartTween::None;
  float _from = 0;
  float _to = 1;
  float _duration = 0.3f;
  bool _resetDoDefaultOnCompleate = true;

  // Passes an empty callback. The overload has to test it before the call, since invoking an empty
  // std::function throws std::bad_function_call.
  void Play() override { Play(nullptr); }
  void Play(std::function<void()> onComplete) override;
  void Reset();
  // Returns a reference to the member itself; a caller that needs the group to outlive this
  // component must copy the pointer.
  const std::shared_ptr<platform::ui::CanvasGroup>& Target() const { return _target; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  std::shared_ptr<platform::ui::CanvasGroup> _target;
  float _defaultAlpha = 1;
};

class TweenPosition final : public platform::engine::Component, public ITween {
 public:
  TweenPosition() = default;
  // A member left out of a hand-written copy constructor silently takes its default in the copy,
  // so a new setting has to be added to this list as well.
  TweenPosition(const TweenPosition& other)
      : Component(other), _autoPlay(other._autoPlay), _from(other._from), _to(other._to), _duration(other._duration),
        _easeStyle(other._easeStyle) {}

  AutoStartTween _autoPlay = AutoStartTween::None;
  platform::engine::Vector3 _from;
  platform::engine::Vector3 _to;
  float _duration = 0.3f;
  platform::ui::EaseFunction _easeStyle;

  platform::engine::Transform& MyTransform() { return transform(); }
  void Play() override { Play(nullptr); }
  // Uses the configured end points and a neutral multiplier of 1; callers with their own points
  // use the four-argument overload.
  void Play(std::function<void()> onComplete) override { Play(_from, _to, std::move(onComplete), 1); }
  void Play(platform::engine::Vector3 from, platform::engine::Vector3 to, std::function<void()> onComplete,
            float durationMult);

 protected:
  void Start() override;
  void OnEnable() override;
};

class ScalePulseController final : public platform::engine::Component {
 public:
  ScalePulseController() = default;
  // _routine and _originalScale are left out on purpose of the list: the copy holds no handle to
  // the source's pulse, and its scale stays (1, 1, 1) until its own Start reads the transform.
  ScalePulseController(const ScalePulseController& other)
      : Component(other), IterationTime(other.IterationTime), _scaleCurve(other._scaleCurve) {}

  float IterationTime = 1;
  platform::engine::AnimationCurve _scaleCurve;

  void StartPulse();
  void StopPulse();

 protected:
  // Records the resting scale once. Code that reads _originalScale before this has run sees (1, 1,
  // 1), whatever the object's real scale is.
  void Start() override { _originalScale = transform().localScale(); }
  void OnDisable() override;

 private:
  platform::engine::Routine Pulse();

  platform::engine::RoutineHandle _routine;
  platform::engine::Vector3 _originalScale{1, 1, 1};
};

// Each of the two layers has its own rectangle, image, speed and fade time, while _amplitude and
// _fadeDelay exist once for both.
class FlareController final : public platform::engine::Component {
 public:
  FlareController() = default;
  FlareController(const FlareController& other);

  std::shared_ptr<platform::engine::RectTransform> _flareSparkleRec;
  std::shared_ptr<platform::engine::RectTransform> _flareRec;
  std::shared_ptr<platform::ui::Image> _flareSparkle;
  std::shared_ptr<platform::ui::Image> _flare;
  float _flareSparkleSpeed = 1;
  float _flareSpeed = 1;
  float _flareSparkleFadeTime = 0.2f;
  float _flareFadeTime = 0.2f;
  float _amplitude = 100;
  float _fadeDelay = 0.5f;

 protected:
  void OnEnable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class TimerView final : public platform::engine::Component {
 public:
  TimerView() = default;
  // The localisation provider is copied too, so a clone of a constructed view has it without a
  // Construct call of its own.
  TimerView(const TimerView& other)
      : Component(other), _timerText(other._timerText), _format(other._format), _prefix(other._prefix),
        _localisation(other._localisation) {}

  std::shared_ptr<platform::ui::Text> _timerText;
  std::string _format = "{0}";
  std::string _prefix;

  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
    _localisation = std::move(localisation);
  }
  void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
  // Days and hours, else hours and minutes, else minutes and seconds.
  void UpdateTimeLeft(platform::TimeSpan timeLeft);

 protected:
  // The copy constructor copied the pointer as it was, so without this step the clone would still
  // refer to the source's text.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_timerText); }

 private:
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

class RecursiveEnabilitySwitcher final : public platform::engine::Component {
 public:
  // Its own object, then every descendant, active or not.
  void EnableAll();

 protected:
  // Hides the object when it starts; EnableAll is the way to wake it together with its
  // descendants.
  void Start() override { gameObject().SetActive(false); }
};

class ColorSharedGraphics final : public platform::engine::Component {
 public:
  ColorSharedGraphics() = default;
  ColorSharedGraphics(const ColorSharedGraphics& other) : Component(other), _graphics(other._graphics) {}

  std::vector<std::shared_ptr<platform::ui::Graphic>> _graphics;
  void SetColor(platform::engine::Color color);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    // The loop variable is a reference so that the remapped pointer lands in the vector; with a
    // plain copy the change would be lost.
    for (auto& graphic : _graphics) map.Remap(graphic);
  }
};

// A designer's note on an object.
class Comment final : public platform::engine::Component {
 public:
  // Numbered by position, from NoIcon = 0 to Leaf = 16. Add new icons at the end, or the stored
  // numbers of later ones shift.
  enum class IconType : int32_t {
    NoIcon, Info, Warning, WarningSoft, Error, ErrorSoft, Question, BugOk, BugWarning,
    LockRed, LockBlue, CrossRed, CrossBlue, CheckRed, CheckBlue, Star, Leaf
  };
  std::string commentText;
  // A plain integer, not the enum, so comparing it with an IconType needs a cast; the default 0
  // matches NoIcon.
  int32_t commentIconType = 0;
};

// An aggregate: InitOnly{2.5f} sets Value to 2.5 and InitOnly{} leaves it at 0.
struct InitOnly {
  float Value = 0;
};

}  // namespace game::ui
