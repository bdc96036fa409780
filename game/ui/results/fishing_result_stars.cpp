/*
 * Draws a row of star slots, grows a bar along them and flies earned stars from their slots to a
 * target. Construct must run before MoveStars, since it supplies the overlay that flying stars are
 * parented to and the pool they come from; it also makes the bar transparent until
 * EnableProgressBar. The moves are routines that start tweens and then wait on them. They share
 * one bar tween, so a new bar move kills the one before, and OnDisable stops the bar and takes
 * back the flying stars.
 */
#include "game/ui/results/fishing_result_stars.h"

#include <algorithm>

#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/template_factories.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/raycast.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;
using engine::Routine;
using Orvendal::Logger::Log;
using platform::ui::Tweens;

namespace {

void SetActive(const std::shared_ptr<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Waits while the tween runs; a later tween that kills it ends the wait too.
engine::WaitWhile WhileRunning(const platform::ui::TweenPtr& tween) {
  // The predicate keeps a raw pointer only, so the calling routine must hold the TweenPtr in a
  // local across its co_yield, as the callers here do.
  return engine::WaitWhile{[t = tween.get()] { return t->IsActive(); }};
}

}  // namespace

// Switches all art off and puts the animator back to idle first, so nothing of the previous state
// is left when the new one is applied. Only Reached looks at `skipAnim`.
void FishingResultStar::SetState(StarState state, bool skipAnim) {
  SetActive(_reached, false);
  SetActive(_available, false);
  SetActive(_locked, false);
  PlayAnim(platform::ui::Animator::StringToHash(IdleState), 0);
  const int32_t newBest = platform::ui::Animator::StringToHash(NewBestStarState);
  switch (state) {
    case StarState::Reached:
      SetActive(_reached, true);
      // Starting at normalized time 1 gives the end pose of the new-best animation at once; 0
      // plays it in full.
      PlayAnim(newBest, skipAnim ? 1.0f : 0.0f);
      break;
    case StarState::ReachedAnim:
      // The available art stays on together with the reached art while the star animates in.
      SetActive(_available, true);
      SetActive(_reached, true);
      PlayAnim(newBest, 0);
      break;
    case StarState::Available:
      SetActive(_available, true);
      break;
    case StarState::Locked:
      SetActive(_locked, true);
      break;
  }
  State = state;
}

void FishingResultStar::PlayAnim(int32_t stateHash, float normalizedTime) {
  if (!_animator || !_animator->gameObject().activeInHierarchy()) return;
  // The animator is played by name, so the hash is matched back to one of the two known state
  // names.
  for (const char* name : {NewBestStarState, IdleState}) {
    if (platform::ui::Animator::StringToHash(name) == stateHash) {
      _animator->Play(name, 0, normalizedTime);
      return;
    }
  }
}

void FishingResultStar::OnCloned(const engine::CloneMap& map) {
  map.Remap(_reached);
  map.Remap(_available);
  map.Remap(_locked);
  map.Remap(_animator);
}

// The layout fields are listed by hand: a new one must be added here too, or clones will have its
// default. The overlay, the pool and the tween start empty, and the clone gets its own overlay and
// pool in Construct.
FishingResultStarList::FishingResultStarList(const FishingResultStarList& other)
    : Component(other),
      _stars(other._stars),
      _progressBar(other._progressBar),
      _progressBarGroup(other._progressBarGroup),
      _progressBarHideAnimDuration(other._progressBarHideAnimDuration),
      _flyStarTemplate(other._flyStarTemplate),
      _starsFlighlDurationDecreaser(other._starsFlighlDurationDecreaser),
      _delayBetweenStars(other._delayBetweenStars) {}

FishingResultStarList::~FishingResultStarList() = default;

void FishingResultStarList::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &FishingResultStarList::Construct, container, arguments);
}

void FishingResultStarList::Construct(std::shared_ptr<GameUiOverlay> uiOverlay) {
  _uiOverlay = std::move(uiOverlay);
  _flyStarsPool = std::make_shared<Quellbay::Utils::LocalObjectsMemoryPool<TweenPosition>>(
      engine::SharedOf(_flyStarTemplate->gameObject()));
  _progressBarGroup->SetAlpha(0);
}

// Limits only the upper end. Zero and negative counts pass through, and callers handle them:
// StartBarTween reads an index below 0 as "no star", and MoveStars raises its start to 0.
int32_t FishingResultStarList::Clamped(int32_t count, const char* what) const {
  if (count <= MaxStars()) return count;
  Log::Warn("[FishingResultStarList] {0} {1} for {2} star slots; clamped to the slots", what, count, MaxStars());
  return MaxStars();
}

void FishingResultStarList::SetStars(int32_t reached, int32_t available) {
  reached = Clamped(reached, "reached stars");
  available = Clamped(available, "available stars");
  for (int32_t i = 0; i < MaxStars(); ++i) {
    // Reached is tested first, so it wins where the counts overlap. With 5 slots, 2 reached and 4
    // available, slots 0 and 1 are Reached, 2 and 3 Available and 4 Locked.
    const auto state = i < reached ? StarState::Reached : (i >= available ? StarState::Locked : StarState::Available);
    _stars[static_cast<size_t>(i)]->SetState(state, false);
  }
}

void FishingResultStarList::ResetStars() {
  for (const auto& star : _stars) star->SetState(StarState::Locked, true);
}

void FishingResultStarList::ResetProgressBar() { SetBarWidth(0); }

void FishingResultStarList::EnableProgressBar() { _progressBarGroup->SetAlpha(1); }

void FishingResultStarList::SetBarWidth(float width) {
  _progressBar->SetSizeDelta({width, _progressBar->sizeDelta().y});
}

float FishingResultStarList::WidthUpTo(int32_t slot) const {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&_stars[static_cast<size_t>(slot)]->transform());
  // A slot without a rectangle has no right edge to measure, so its position is used instead.
  if (!rect) return _progressBar->InverseTransformPoint(_stars[static_cast<size_t>(slot)]->transform().position()).x;
  engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float right = _progressBar->InverseTransformPoint(corners[0]).x;
  // The corners are compared in the bar's own space, and the largest x is taken instead of a fixed
  // corner, so a rotated or mirrored slot still gives its rightmost point.
  for (const auto& corner : corners) right = std::max(right, _progressBar->InverseTransformPoint(corner).x);
  return right;
}

// Puts the bar at its start width at once and tweens it to the end width. From 2 to 3 stars with
// progress 0.5 and slots 40 wide, it runs from the right edge of slot 1 to the right edge of slot
// 2 plus 20. With no end stars the target is the start width, and the progress is not used.
platform::ui::TweenPtr FishingResultStarList::StartBarTween(int32_t starsCountStart, int32_t starsCountEnd,
                                                            float progressToNextStar, float duration) {
  // Star counts become slot indices here: count 1 ends at slot 0, and count 0 gives -1, which
  // means an empty bar.
  const int32_t start = Clamped(starsCountStart, "bar start stars") - 1;
  const int32_t end = Clamped(starsCountEnd, "bar end stars") - 1;
  // The old tween must go before the start width is set, or its next update would write over it.
  if (_progressBarMoveTween) _progressBarMoveTween->Kill();
  const float startWidth = start < 0 ? 0 : WidthUpTo(start);
  SetBarWidth(startWidth);
  float target = startWidth;
  if (end >= 0) {
    const auto* slot = dynamic_cast<const engine::RectTransform*>(&_stars[static_cast<size_t>(end)]->transform());
    const float slotWidth = slot ? slot->rect().width : 0;
    target = WidthUpTo(end) + std::clamp(progressToNextStar, 0.0f, 1.0f) * slotWidth;
  }
  auto* bar = _progressBar.get();
  auto tween = Tweens::To([bar] { return bar->sizeDelta(); }, [bar](engine::Vector2 size) { bar->SetSizeDelta(size); },
                          engine::Vector2{target, bar->sizeDelta().y}, duration);
  tween->SetTarget(_progressBar);
  _progressBarMoveTween = tween;
  return tween;
}

Routine FishingResultStarList::MoveProgressBarFromTo(int32_t starsCountStart, int32_t starsCountEnd,
                                                     float progressToNextStar, float duration) {
  const auto tween = StartBarTween(starsCountStart, starsCountEnd, progressToNextStar, duration);
  co_yield WhileRunning(tween);
}

Routine FishingResultStarList::MoveProgressBarFromToWithStarsHighlight(int32_t starsCountStart, int32_t starsCountEnd,
                                                                       float progressToNextStar, float duration) {
  const auto tween = StartBarTween(starsCountStart, starsCountEnd, progressToNextStar, duration);
  // The range begins at the last star of the start count: from 2 to 4 stars it covers slots 1 to
  // 3. Without the lower bound a start of 0 would index slot -1; an end of 0 gives an empty range.
  const int32_t first = std::max(starsCountStart - 1, 0);
  const int32_t last = std::min(starsCountEnd, MaxStars()) - 1;
  tween->OnUpdate([this, first, last] {
    for (int32_t i = first; i <= last; ++i) {
      auto& star = *_stars[static_cast<size_t>(i)];
      if (star.State == StarState::Reached) continue;
      const auto position = star.transform().position();
      if (platform::ui::RectTransformUtility::RectangleContainsScreenPoint(*_progressBar, {position.x, position.y}))
        star.SetState(StarState::ReachedAnim, false);
    }
  });
  co_yield WhileRunning(tween);
}

Routine FishingResultStarList::HideProgressBar() {
  auto* group = _progressBarGroup.get();
  // The fade starts from full alpha whatever the group shows. Only the alpha changes: the width
  // stays until ResetProgressBar or the next move.
  auto tween = Tweens::Float(1, 0, _progressBarHideAnimDuration, [group](float alpha) { group->SetAlpha(alpha); });
  tween->SetTarget(_progressBarGroup);
  co_yield WhileRunning(tween);
}

Routine FishingResultStarList::MoveStars(int32_t startIndex, int32_t endIndex,
                                         std::shared_ptr<engine::Transform> target,
                                         std::function<void()> onStarFlyComplete) {
  // The end is exclusive, so it may equal the number of slots: 3 to 7 on 5 slots flies slots 3 and
  // 4.
  startIndex = std::max(Clamped(startIndex, "first flying star"), 0);
  endIndex = Clamped(endIndex, "flying stars end");
  float durationMultiplier = 1;
  auto inFlight = std::make_shared<int32_t>(0);
  // Read once, so a target that moves during the flights is not followed.
  const engine::Vector3 destination = target->position();

  struct Placed {
    std::shared_ptr<TweenPosition> star;
    engine::Vector3 from;
  };
  std::vector<Placed> placed;
  // All stars are placed on their slots and counted before the first one leaves. They are thus
  // visible while they wait their turn, and the count cannot reach zero between two launches.
  for (int32_t i = startIndex; i < endIndex; ++i) {
    auto star = _flyStarsPool->GetObject(&_uiOverlay->transform());
    const auto from = _stars[static_cast<size_t>(i)]->transform().position();
    star->transform().SetPosition(from);
    _flyingStars.push_back(star);
    placed.push_back({star, from});
    ++*inFlight;
  }
  // With nothing to fly, the routine ends without raising the flag, activating the overlay or
  // calling the callback.
  if (placed.empty()) co_return;

  FlyInProgress = true;
  _uiOverlay->SetActiveness(true);
  for (const auto& [star, from] : placed) {
    std::function<void()> land = [object = &star->gameObject(), inFlight, onStarFlyComplete] {
      object->SetActive(false);
      if (onStarFlyComplete) onStarFlyComplete();
      // Counted down last, so the routine goes on only after the callback of the final star has
      // run.
      --*inFlight;
    };
    // With a decreaser of 0.5 the multipliers are 1, 0.5 and 0: the third star skips its flight
    // and, as the pause shrinks by the same factor, is followed by no pause.
    if (durationMultiplier > 0) {
      star->Play(from, destination, std::move(land), durationMultiplier);
    } else {
      star->transform().SetPosition(destination);
      land();
    }
    const float delay = _delayBetweenStars * durationMultiplier;
    if (_delayBetweenStars > 0 && delay > 0) co_yield engine::WaitForSeconds{delay};
    durationMultiplier -= _starsFlighlDurationDecreaser;
  }
  co_yield engine::WaitUntil{[count = inFlight.get()] { return *count <= 0; }};
  FlyInProgress = false;
  ReturnFlyingStars();
}

void FishingResultStarList::ReturnFlyingStars() {
  // A returned star may be handed out again: its old flight must not land it.
  for (const auto& star : _flyingStars) Tweens::Kill(star->transform());
  _flyingStars.clear();
  // OnDisable may come before Construct has made the pool.
  if (_flyStarsPool) _flyStarsPool->DespawnAll();
}

void FishingResultStarList::OnDisable() {
  FlyInProgress = false;
  if (_progressBarMoveTween) _progressBarMoveTween->Kill();
  ReturnFlyingStars();
}

void FishingResultStarList::OnCloned(const engine::CloneMap& map) {
  for (auto& star : _stars) map.Remap(star);
  map.Remap(_progressBar);
  map.Remap(_progressBarGroup);
  map.Remap(_flyStarTemplate);
}

}  // namespace game::ui
