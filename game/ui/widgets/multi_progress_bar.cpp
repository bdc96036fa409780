/*
 * Turns a list of sized, coloured entries into child images laid end to end along the bar, and
 * fills a fixed row of text fields from entries. The immediate and the animated change follow one
 * order: images are spawned for added entries, UpdateProgress pairs old entries with new and
 * stores the new list, the pairs are applied, and surplus images go last. The animated path is a
 * coroutine tied to a cancellation source that lives between enable and disable. The stored
 * progress is the target list from the start of an animation, not what is on screen.
 */
#include "game/ui/widgets/multi_progress_bar.h"

#include <cmath>

#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace engine = platform::engine;
namespace async = platform::async;
using Image = platform::ui::Image;

namespace {
// At t = 1 the formula alone gives 1 - 2^-10, about 0.999, so the end is pinned to exactly 1;
// halfway it has already reached about 0.969.
float OutExponential(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10.0f * t); }
engine::RectTransform* RectOf(Image& image) { return dynamic_cast<engine::RectTransform*>(&image.transform()); }
}  // namespace

MultiProgressBar::MultiProgressBar() : _colorEase(OutExponential) {}

// Copies the settings only: the copy starts with no entries, images, event subscribers or
// cancellation source.
MultiProgressBar::MultiProgressBar(const MultiProgressBar& other)
    : Component(other),
      _progressVisualPrototype(other._progressVisualPrototype),
      _ease(other._ease),
      _colorEase(other._colorEase),
      _transformSpeed(other._transformSpeed),
      _colorDuration(other._colorDuration) {}

MultiProgressBar::~MultiProgressBar() { ReleaseEnabledHandler(); }

void MultiProgressBar::OnEnable() { _enabledHandler = std::make_shared<async::CancellationTokenSource>(); }
void MultiProgressBar::OnDisable() { ReleaseEnabledHandler(); }

void MultiProgressBar::ReleaseEnabledHandler() {
  // The field is emptied before cancelling, so code run by Cancel already finds no source, and a
  // second call, such as the destructor's after OnDisable, does nothing.
  auto handler = std::exchange(_enabledHandler, nullptr);
  if (!handler || handler->IsDisposed()) return;
  handler->Cancel();
  handler->Dispose();
}

// Pairs by index up to the longer list. A missing side takes size 0 and the other side's colour,
// so added segments grow from nothing and removed ones shrink without changing colour: old sizes
// 0.5, 0.3 and new size 0.2 give 0.5 to 0.2 and 0.3 to 0.
std::vector<MultiProgressBar::Mutation> MultiProgressBar::UpdateProgress(const std::vector<ProgressEntry>& next) {
  std::vector<Mutation> mutations;
  const size_t count = std::max(_progress.size(), next.size());
  for (size_t i = 0; i < count; ++i) {
    if (i < _progress.size() && i < next.size())
      mutations.push_back({_progress[i], next[i]});
    else if (i < _progress.size())
      mutations.push_back({_progress[i], {0, _progress[i].Color}});
    else
      mutations.push_back({{0, next[i].Color}, next[i]});
  }
  _progress = next;
  return mutations;
}

void MultiProgressBar::Spawn(int count) {
  if (!_progressVisualPrototype) throw platform::NullReferenceException("MultiProgressBar has no progress visual prototype.");
  for (int n = 0; n < count; ++n) {
    auto visual = engine::Instantiate(*_progressVisualPrototype, &transform());
    visual->gameObject().SetActive(true);
    if (auto* rect = RectOf(*visual)) {
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetSizeDelta({0, 0});
    }
    _progressVisual.push_back(visual);
    OnProgressVisualSpawnedEvent(static_cast<int>(_progressVisual.size()) - 1, visual);
  }
}

void MultiProgressBar::Despawn(int count) {
  for (int n = 0; n < count && !_progressVisual.empty(); ++n) {
    auto visual = _progressVisual.back();
    // Raised while the image still exists and still sits at the reported index.
    OnProgressVisualDespawnedEvent(static_cast<int>(_progressVisual.size()) - 1, visual);
    engine::Object::Destroy(&visual->gameObject());
    _progressVisual.pop_back();
  }
}

void MultiProgressBar::SetProgress(const std::vector<ProgressEntry>& progress) {
  // Counted against the old entries, so this must come before UpdateProgress replaces them.
  const int d = static_cast<int>(progress.size()) - static_cast<int>(_progress.size());
  if (d > 0) Spawn(d);
  const auto mutations = UpdateProgress(progress);
  float s = 0;
  for (size_t i = 0; i < mutations.size() && i < _progressVisual.size(); ++i) {
    const auto& [from, to] = mutations[i];
    const auto& visual = _progressVisual[i];
    if (auto* rect = RectOf(*visual)) {
      rect->SetAnchorMin({s, 0});
      // Anchors are fractions of the parent, and a zero size delta makes the image fill exactly
      // the span between them: sizes 0.2 and 0.3 give 0 to 0.2 and 0.2 to 0.5.
      rect->SetAnchorMax({s + to.Size, 1});
      rect->SetSizeDelta({0, 0});
    }
    visual->SetColor(to.Color);
    OnProgressMutatedEvent(static_cast<int>(i), visual, from, to);
    s += to.Size;
  }
  // Removed last, so that surplus images still have their change to size 0 applied and reported.
  if (d < 0) Despawn(-d);
}

async::Task<> MultiProgressBar::SetProgressAsync(std::vector<ProgressEntry> progress, async::CancellationToken token) {
  if (!_enabledHandler || _enabledHandler->IsCancellationRequested()) return async::Task<>::CompletedTask();
  // The shared owner keeps the bar alive while the coroutine is suspended.
  return Animate(engine::SharedOf(*this), std::move(progress), std::move(token));
}

async::Task<> MultiProgressBar::Animate(std::shared_ptr<MultiProgressBar> self, std::vector<ProgressEntry> progress,
                                        async::CancellationToken token) {
  auto linked = std::make_shared<async::CancellationTokenSource>(
      async::CancellationTokenSource::CreateLinkedTokenSource({self->_enabledHandler->Token(), token}));
  self->_animating = true;
  struct Segment {
    bool finished = false;
    bool cancelled = false;
  };
  auto segments = std::make_shared<std::vector<Segment>>();
  auto tweens = std::make_shared<std::vector<platform::ui::TweenPtr>>();
  std::exception_ptr failure;
  try {
    const int d = static_cast<int>(progress.size()) - static_cast<int>(self->_progress.size());
    if (d > 0) self->Spawn(d);
    const auto mutations = self->UpdateProgress(progress);
    float total = 0;
    for (const auto& m : mutations) total += std::fabs(m.from.Size - m.to.Size);
    // One duration serves the whole bar: changes of 0.3 and 0.3 total 0.6, which at speed 2 gives
    // 0.3. A speed of 0 gives a duration of 0 instead of a division by zero.
    const float extent = self->_transformSpeed != 0 ? total / self->_transformSpeed : 0;
    segments->resize(std::min(mutations.size(), self->_progressVisual.size()));
    float sf = 0;
    float st = 0;
    for (size_t i = 0; i < segments->size(); ++i) {
      const auto& [from, to] = mutations[i];
      auto visual = self->_progressVisual[i];
      auto* rect = RectOf(*visual);
      auto color = platform::ui::Tweens::To([visual] { return visual->color(); }, [visual](engine::Color c) { visual->SetColor(c); },
                                            to.Color, self->_colorDuration);
      visual->SetColor(from.Color);
      if (self->_colorEase) color->SetEase(self->_colorEase);
      tweens->push_back(color);
      if (rect) {
        // sf and st run along the old and the new layout. One segment's right edge and the next
        // one's left edge move between the same two points with the same duration and ease, so
        // neighbours stay joined.
        auto minTween = platform::ui::Tweens::Value2({sf, 0}, {st, 0}, extent, [rect](engine::Vector2 v) { rect->SetAnchorMin(v); });
        sf += from.Size;
        st += to.Size;
        auto maxTween = platform::ui::Tweens::Value2({sf, 1}, {st, 1}, extent, [rect](engine::Vector2 v) { rect->SetAnchorMax(v); });
        for (const auto& tween : {minTween, maxTween}) {
          if (self->_ease) tween->SetEase(self->_ease);
          tweens->push_back(tween);
        }
        // sf already includes this segment, so its old left edge is sf - from.Size.
        rect->SetAnchorMin({sf - from.Size, 0});
        rect->SetAnchorMax({sf, 1});
        // This tween keeps the size delta at zero, and its end stands for the segment's end; the
        // colour tween has its own duration and is not waited for.
        auto size = platform::ui::Tweens::Value2({0, 0}, {0, 0}, extent, [rect](engine::Vector2 v) { rect->SetSizeDelta(v); });
        if (self->_ease) size->SetEase(self->_ease);
        size->OnComplete([segments, i] { (*segments)[i].finished = true; });
        size->OnKill([segments, i] {
          // A kill that comes after completion must not count as a cancellation.
          if (!(*segments)[i].finished) (*segments)[i].cancelled = true;
        });
        tweens->push_back(size);
      } else {
        (*segments)[i].finished = true;
        sf += from.Size;
        st += to.Size;
      }
      self->OnProgressMutatedEvent(static_cast<int>(i), visual, from, to);
    }
    // Disabling the bar or cancelling the caller's token kills the tweens. The list is shared with
    // the callback, so it does not depend on this frame's locals.
    auto registration = linked->Token().Register([tweens] {
      for (const auto& tween : *tweens) tween->Kill(false);
    });
    // Built outside the await: g++ 12 destroys a closure made inside it twice.
    std::function<bool()> allEnded = [segments] {
      for (const auto& segment : *segments)
        if (!segment.finished && !segment.cancelled) return false;
      return true;
    };
    auto ended = async::WaitUntil(std::move(allEnded), async::FramePhase::Update, linked->Token());
    co_await ended;
    registration.Dispose();
    for (const auto& segment : *segments)
      if (segment.cancelled) throw platform::OperationCanceledException();
    if (d < 0) self->Despawn(-d);
  } catch (...) {
    // Held back so that the animating flag is cleared and the linked source disposed on failure
    // and cancellation too, before the caller sees the exception.
    failure = std::current_exception();
  }
  self->_animating = false;
  linked->Dispose();
  if (failure) std::rethrow_exception(failure);
}

void MultiTextView::SetText(const std::vector<TextEntry>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= _texts.size()) {
      Orvendal::Logger::Log::Error("Can not display text entry #{0}, {1} has only {2} configured texts", static_cast<int>(i),
                                   gameObject().name(), static_cast<int>(_texts.size()));
      return;
    }
    // An unset field still uses up its entry; later entries do not move forward.
    if (!_texts[i]) continue;
    _texts[i]->SetText(entries[i].Text);
    _texts[i]->SetColor(entries[i].Color);
  }
  for (size_t i = entries.size(); i < _texts.size(); ++i) {
    if (!_texts[i]) continue;
    _texts[i]->SetText({});
    _texts[i]->SetColor({0, 0, 0, 0});
  }
}

}  // namespace game::ui
