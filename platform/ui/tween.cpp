/*
 * Moves values over time: one engine, hooked to the frame loop, steps a list of tweens, and a
 * tween turns its position in seconds into a loop and an eased fraction that its subclass renders.
 * The Tweens functions build a tween and hand it to the engine, which steps it from its next run
 * on. Step checks for a kill, a lost target and a pause, then calls Goto, which captures the start
 * value once, renders and fires the callbacks. A sequence is itself a tween: it takes its children
 * over from the engine and drives them through Goto from its own time.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/engine/engine_random.h"
#include "platform/engine/loop_attachment.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

// ---- the engine ----

class TweenEngine {
 public:
  // The engine is allocated once and never deleted, so no static destructor tears the list down at
  // program exit.
  static TweenEngine& Get() {
    static TweenEngine* engine = new TweenEngine();
    engine->loop_.Ensure();
    return *engine;
  }

  // Hands back the concrete type, so that MakeSequence can return a Sequence and not just a
  // TweenPtr.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    tweens_.push_back(tween);
    return tween;
  }

  // Counts the live tweens for which f returns true. It walks a copy because f may kill tweens,
  // whose callbacks may add new ones and reallocate the list. Children of a sequence are passed
  // over; the sequence stands for them.
  template <class F>
  int ForEachActive(F f) {
    int count = 0;
    // During Run the tweens ended this frame have left empty places.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot)
      if (t && !t->killed_ && !t->nested_ && f(*t)) ++count;
    return count;
  }

 private:
  TweenEngine()
      : loop_([this](engine::FrameLoop& loop) { return std::vector<DisposablePtr>{loop.OnUpdate.Add([this] { Run(); })}; },
              [this] { Reset(); }) {}

  void Run() {
    // Tweens made while this runs start next frame.
    const size_t count = tweens_.size();
    // An index and a copied pointer are used because a callback inside Step may add a tween and
    // reallocate the vector, which would invalidate iterators and references.
    for (size_t i = 0; i < count; ++i) {
      const TweenPtr tween = tweens_[i];
      // A tween that has joined a sequence leaves the list here. Its place is emptied, not erased,
      // so that the indexes still to be visited keep their meaning until the sweep below.
      if (tween->nested_ || !tween->Step()) tweens_[i] = nullptr;
    }
    std::erase(tweens_, nullptr);
  }
  // The list is moved out before the kills, so a tween made by an onKill callback lands in the
  // fresh list and doesn't disturb this loop. Nothing is completed: values stay where they are.
  void Reset() {
    auto all = std::move(tweens_);
    tweens_.clear();
    for (auto& t : all)
      if (!t->nested_) t->Kill(false);
  }

  engine::LoopAttachment loop_;
  std::vector<TweenPtr> tweens_;
};

// ---- Tween ----

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

Tween& Tween::SetEase(EaseFunction ease) {
  ease_ = std::move(ease);
  return *this;
}
// The lambda holds its own copy of the curve, so the caller's may go out of scope.
Tween& Tween::SetEase(const engine::AnimationCurve& curve) {
  return SetEase([curve](float t) { return curve.Evaluate(t); });
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}
// Any negative count means endless and is stored as -1; 0 is raised to 1, so a finite tween plays
// at least once.
Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}
// Passing null clears the target, and the tween then runs without regard to any object's life.
Tween& Tween::SetTarget(const std::shared_ptr<engine::Object>& target) {
  target_ = target;
  hasTarget_ = target != nullptr;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  onKill_ = std::move(callback);
  return *this;
}

// Delay plus all loops, or -1 when endless: a delay of 0.5 and 3 loops of 2 seconds give 6.5. The
// delay counts once, not per loop.
float Tween::FullDuration() const { return loops_ < 0 ? -1.0f : delay_ + duration_ * static_cast<float>(loops_); }

// A missing or expired target locks to null, which can't equal the address of a live object, so it
// matches nothing.
bool Tween::HasTarget(const engine::Object& target) const {
  auto locked = target_.lock();
  return locked.get() == &target;
}

// An empty weak pointer alone can't tell "never had a target" from "the target is gone";
// hasTarget_ keeps the two apart.
bool Tween::TargetGone() const {
  if (!hasTarget_) return false;
  auto locked = target_.lock();
  return !locked || locked->IsDestroyed();
}

// Completing first jumps to the end, which also starts a tween still in its delay and fires its
// callbacks. An endless tween has no end to jump to and is just stopped. The list entry goes at
// the engine's next run, when Step returns false.
void Tween::Kill(bool complete) {
  if (killed_) return;
  // A callback may drop the last outside reference; this one keeps the tween alive until the
  // method returns.
  auto keep = shared_from_this();
  if (complete && !completed_ && loops_ >= 0 && !TargetGone()) Goto(FullDuration());
  killed_ = true;
  if (onKill_) onKill_();
}

// Returns whether the engine should keep the tween. A paused one is kept with its position
// unchanged, but the target is checked before the pause, so a paused tween still ends with its
// object.
bool Tween::Step() {
  if (killed_) return false;
  if (TargetGone()) {
    Kill(false);
    return false;
  }
  if (paused_) return true;
  const float dt = ignoreTimeScale_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
  Goto(position_ + dt);
  // Natural completion also ends in onKill. A callback in Goto may already have called Kill, which
  // ran onKill itself, hence the check of killed_.
  if (completed_ && !killed_) {
    killed_ = true;
    if (onKill_) onKill_();
  }
  return !killed_;
}

namespace {
// A position this close short of a delay's or a loop's end counts as there:
// frame deltas and delays are rounded floats, so a position that should meet
// an end exactly can fall a hair short of it.
constexpr float kPositionTolerance = 1e-6f;
}  // namespace

// Shows the tween at a position in seconds, delay included. With delay 0.2, duration 0.5 and 3
// loops, position 0.8 gives elapsed 0.6, one loop done and fraction 0.2 of the second loop; Yoyo
// plays that loop backwards and turns it into 0.8.
void Tween::Goto(double position) {
  position_ = position;
  if (!started_) {
    if (position + kPositionTolerance < delay_) return;
    // The start value is read when the delay ends, not when the tween is made, and just once:
    // later loops and rewinds reuse it.
    started_ = true;
    Capture();
    if (onStart_) onStart_();
  }
  const float elapsed = std::max(0.0f, static_cast<float>(position) - delay_);
  int done = 0;
  int loopIndex = 0;
  bool end = false;
  float fraction = 1;
  // Dividing by a zero duration is avoided: a finite tween finishes all its loops at once, an
  // endless one stays at fraction 1 and never ends.
  if (duration_ <= 0) {
    end = loops_ >= 0;
    done = end ? loops_ : 0;
    loopIndex = std::max(loops_ - 1, 0);
  } else {
    done = static_cast<int>(std::floor((elapsed + kPositionTolerance) / duration_));
    end = loops_ >= 0 && done >= loops_;
    // The last loop is shown at fraction 1 however far the position overshot. With Yoyo and 2
    // loops the last index is 1, so the tween finishes at fraction 0, back at its start.
    if (end) {
      done = loops_;
      loopIndex = loops_ - 1;
    } else {
      loopIndex = done;
      fraction = std::max(0.0f, (elapsed - static_cast<float>(done) * duration_) / duration_);
    }
  }
  if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) fraction = 1 - fraction;
  Render(eases_ && ease_ ? ease_(fraction) : fraction);
  // One long frame can cross several loops; each gets its own step callback, before the update and
  // completion callbacks.
  while (stepsFired_ < done) {
    ++stepsFired_;
    if (onStepComplete_) onStepComplete_();
  }
  if (onUpdate_) onUpdate_();
  if (end && !completed_) {
    completed_ = true;
    if (onComplete_) onComplete_();
  }
}

// ---- Sequence ----

void Sequence::Add(float at, const TweenPtr& tween) {
  if (!tween) return;
  // From here on the engine drops the tween and only the sequence advances it.
  tween->nested_ = true;
  items_.push_back({at, tween, nullptr});
  // An endless child has no full length, so it counts as its delay plus a single pass.
  const float length = tween->loops_ < 0 ? tween->delay_ + tween->duration_ : tween->FullDuration();
  duration_ = std::max(duration_, at + length);
}

// Starts at the current end and remembers that time for Join. Append A of 1 second, Join B of 2,
// Append C: A and B start at 0, C at 2.
Sequence& Sequence::Append(const TweenPtr& tween) {
  lastAppend_ = duration_;
  Add(duration_, tween);
  return *this;
}
Sequence& Sequence::Join(const TweenPtr& tween) {
  Add(lastAppend_, tween);
  return *this;
}
Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  Add(std::max(0.0f, at), tween);
  return *this;
}
// Leaves lastAppend_ alone, so a Join after an interval still starts with the last appended tween,
// not after the gap.
Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) { return InsertCallback(duration_, std::move(callback)); }
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  at = std::max(0.0f, at);
  items_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::Render(float fraction) {
  const float t = fraction * duration_;
  // The lower bound is left out and the upper one included, so a callback that falls exactly on a
  // frame's time isn't fired again by the next frame.
  const auto fire = [this](float from, float to) {
    for (const auto& item : items_)
      if (!item.tween && item.callback && item.at > from && item.at <= to) item.callback();
  };
  // Children get the time relative to their own start; a negative one leaves a child that hasn't
  // started untouched. They render in the order added, so of two that set the same value the later
  // added wins.
  for (const auto& item : items_)
    if (item.tween) item.tween->Goto(t - item.at);
  // Time went back, as when a loop starts over. Going from 1.8 to 0.1 in a 2 second sequence first
  // fires a callback at 1.9; then -1 lets one at 0 fire again, which a lower bound of 0 would
  // leave out.
  if (t < shown_) {
    fire(shown_, duration_);
    shown_ = -1;
  }
  fire(shown_, t);
  shown_ = t;
}

// ---- values ----

namespace {

// Not clamped, so an ease that overshoots carries through: from 0 to 10 at 1.1 gives 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return engine::Vector2::Lerp(a, b, t); }
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::Lerp(a, b, t); }
engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }

template <class V>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<V()> getter, std::function<void(V)> setter, std::optional<V> from, V end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), fixedFrom_(from), end_(end) {}

 protected:
  // The getter is called only without a fixed start, which is why Float and Value2 may pass a null
  // one.
  void Capture() override { from_ = fixedFrom_ ? *fixedFrom_ : getter_(); }
  void Render(float fraction) override { setter_(Lerp(from_, end_, fraction)); }

 private:
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  std::optional<V> fixedFrom_;
  V from_{};
  V end_;
};

template <class V>
TweenPtr Make(std::function<V()> getter, std::function<void(V)> setter, std::optional<V> from, V end, float duration,
              const std::shared_ptr<engine::Object>& target = nullptr) {
  auto tween = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), from, end, duration);
  if (target) tween->SetTarget(target);
  return TweenEngine::Get().Add(std::move(tween));
}

class RotationShakeTween final : public Tween {
 public:
  RotationShakeTween(engine::Transform& target, float duration, engine::Vector3 strength, int vibrato,
                     float randomness, bool fadeOut)
      : Tween(duration), target_(&target), strength_(strength), vibrato_(std::max(vibrato, 1)),
        randomness_(randomness), fadeOut_(fadeOut) {}

 protected:
  void Capture() override {
    start_ = target_->localRotation();
    // Swing k ends at offsets_[k + 1]; the first and the last point are the
    // start itself, so the shake begins and ends where the element was.
    offsets_.assign(static_cast<size_t>(vibrato_) + 1, engine::Vector3{});
    constexpr float kDegToRad = 3.14159265358979f / 180.0f;
    // Swings alternate in sign, and randomness only shrinks them, through the cosine. With vibrato
    // 4, strength 10, no randomness and fade-out the offsets are 0, 7.5, -5, 2.5, 0. A vibrato of
    // 1 leaves just the two resting points, so nothing moves.
    for (int k = 1; k < vibrato_; ++k) {
      const float decay = fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(vibrato_) : 1.0f;
      const float swing = engine::Random::EffectRange(-randomness_, randomness_) * kDegToRad;
      const float size = decay * std::abs(std::cos(swing));
      const float side = k % 2 == 1 ? 1.0f : -1.0f;
      offsets_[static_cast<size_t>(k)] = strength_ * (size * side);
    }
  }
  void Render(float fraction) override {
    // The clamp keeps an overshooting ease inside the table, and the min makes fraction 1 read the
    // last point as the end of the last segment. With vibrato 4, fraction 0.625 lies halfway
    // between points 2 and 3.
    const float scaled = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(vibrato_);
    const int segment = std::min(static_cast<int>(scaled), vibrato_ - 1);
    const float t = scaled - static_cast<float>(segment);
    const auto offset = engine::Vector3::Lerp(offsets_[static_cast<size_t>(segment)],
                                              offsets_[static_cast<size_t>(segment) + 1], t);
    // The offset is applied to the captured start, not to the current rotation, so frames don't
    // add up.
    target_->SetLocalRotation(start_ * engine::Quaternion::Euler(offset));
  }

 private:
  engine::Transform* target_;
  engine::Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  engine::Quaternion start_;
  std::vector<engine::Vector3> offsets_;
};

// Euler angles from where the rotation stands at the start, each axis by its
// shorter way round to the end.
class RotationTween final : public Tween {
 public:
  RotationTween(engine::Transform& target, engine::Vector3 end, float duration) : Tween(duration), target_(&target), end_(end) {}

 protected:
  void Capture() override {
    from_ = target_->eulerAngles();
    const auto shorter = [](float from, float to) {
      // The result lies above -180 and up to 180: from 350 to 10 the difference of -340 becomes
      // 20, so the angle runs on to 370, the same rotation as 10.
      float d = std::fmod(to - from, 360.0f);
      if (d > 180) d -= 360;
      if (d <= -180) d += 360;
      return d;
    };
    change_ = {shorter(from_.x, end_.x), shorter(from_.y, end_.y), shorter(from_.z, end_.z)};
  }
  void Render(float fraction) override { target_->SetRotation(engine::Quaternion::Euler(from_ + change_ * fraction)); }

 private:
  engine::Transform* target_;
  engine::Vector3 end_;
  engine::Vector3 from_{};
  engine::Vector3 change_{};
};

}  // namespace

TweenPtr Tweens::Rotate(engine::Transform& target, engine::Vector3 end, float duration, RotateMode) {
  auto tween = std::make_shared<RotationTween>(target, end, duration);
  tween->SetTarget(engine::SharedOf(target));
  return TweenEngine::Get().Add(std::move(tween));
}

TweenPtr Tweens::ShakeRotation(engine::Transform& target, float duration, engine::Vector3 strength, int vibrato,
                               float randomness, bool fadeOut) {
  auto tween = std::make_shared<RotationShakeTween>(target, duration, strength, vibrato, randomness, fadeOut);
  tween->SetTarget(engine::SharedOf(target));
  return TweenEngine::Get().Add(std::move(tween));
}

// The To overloads set no target, so whatever the getter and setter refer to must outlive the
// tween, unless the caller kills it or calls SetTarget.
TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Make<float>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}
TweenPtr Tweens::To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
                    engine::Vector2 end, float duration) {
  return Make<engine::Vector2>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}
TweenPtr Tweens::To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                    engine::Vector3 end, float duration) {
  return Make<engine::Vector3>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}
TweenPtr Tweens::To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color end,
                    float duration) {
  return Make<engine::Color>(std::move(getter), std::move(setter), std::nullopt, end, duration);
}
TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
  return Make<float>(nullptr, std::move(setter), from, to, duration);
}
TweenPtr Tweens::Value2(engine::Vector2 from, engine::Vector2 to, float duration,
                        std::function<void(engine::Vector2)> setter) {
  return Make<engine::Vector2>(nullptr, std::move(setter), from, to, duration);
}

// The lambdas hold a raw pointer. The target passed last lets the engine's Step end the tween
// before calling them once the transform is destroyed.
TweenPtr Tweens::Move(engine::Transform& target, engine::Vector3 end, float duration) {
  auto* t = &target;
  return Make<engine::Vector3>([t] { return t->position(); }, [t](engine::Vector3 v) { t->SetPosition(v); },
                               std::nullopt, end, duration, engine::SharedOf(target));
}
TweenPtr Tweens::LocalMove(engine::Transform& target, engine::Vector3 end, float duration) {
  auto* t = &target;
  return Make<engine::Vector3>([t] { return t->localPosition(); }, [t](engine::Vector3 v) { t->SetLocalPosition(v); },
                               std::nullopt, end, duration, engine::SharedOf(target));
}
TweenPtr Tweens::Scale(engine::Transform& target, engine::Vector3 end, float duration) {
  auto* t = &target;
  return Make<engine::Vector3>([t] { return t->localScale(); }, [t](engine::Vector3 v) { t->SetLocalScale(v); },
                               std::nullopt, end, duration, engine::SharedOf(target));
}
TweenPtr Tweens::Scale(engine::Transform& target, float end, float duration) {
  return Scale(target, engine::Vector3{end, end, end}, duration);
}
TweenPtr Tweens::AnchorPos(engine::RectTransform& target, engine::Vector2 end, float duration) {
  auto* t = &target;
  return Make<engine::Vector2>([t] { return t->anchoredPosition(); },
                               [t](engine::Vector2 v) { t->SetAnchoredPosition(v); }, std::nullopt, end, duration,
                               engine::SharedOf(target));
}
TweenPtr Tweens::Fade(CanvasGroup& target, float end, float duration) {
  auto* g = &target;
  return Make<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, std::nullopt, end, duration,
                     engine::SharedOf(target));
}
TweenPtr Tweens::Fade(Graphic& target, float end, float duration) {
  auto* g = &target;
  return Make<float>([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, std::nullopt, end, duration,
                     engine::SharedOf(target));
}
std::shared_ptr<Sequence> Tweens::MakeSequence() { return TweenEngine::Get().Add(std::make_shared<Sequence>()); }

// Matches the very object given as target: a Scale tween is found by its transform, not by the
// game object. A sequence's children aren't searched.
int Tweens::Kill(const engine::Object& target, bool complete) {
  return TweenEngine::Get().ForEachActive([&](Tween& t) {
    if (!t.HasTarget(target)) return false;
    t.Kill(complete);
    return true;
  });
}
// Tweens created by callbacks during the call aren't in the copied list and live on.
int Tweens::KillAll(bool complete) {
  return TweenEngine::Get().ForEachActive([&](Tween& t) {
    t.Kill(complete);
    return true;
  });
}
// Paused and delayed tweens count too, and a sequence counts as one.
int Tweens::ActiveCount() {
  return TweenEngine::Get().ForEachActive([](Tween&) { return true; });
}

}  // namespace platform::ui
