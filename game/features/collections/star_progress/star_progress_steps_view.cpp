/*
 * Lays the pooled entries out in a row and decides which of them are switched on. SetData takes
 * the entries, places them by their widths, sizes the content and passes the milestones to the
 * bar; it needs the injected pool and must run before SetPos has an entry to go to. Visibility is
 * worked out in OnScrolled from the content's position, and is reached from SetData, from SetPos
 * and from the per-frame check for a moved content.
 */
#include "game/features/collections/star_progress/star_progress_steps_view.h"

#include <algorithm>
#include <string>

#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_progress_bar.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"
#include "platform/async/async_semaphore.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace engine = platform::engine;

namespace {

// The entry's left and right edges in the content's space.
float LeftEdgeOf(const StarProgressStepView& step) {
  // Half the width to each side of the position holds for a centred pivot: an entry 200 wide at x
  // 300 spans 200 to 400.
  const auto rect = step.RectTransform();
  return rect->localPosition().x - rect->sizeDelta().x / 2;
}

float RightEdgeOf(const StarProgressStepView& step) {
  const auto rect = step.RectTransform();
  return rect->localPosition().x + rect->sizeDelta().x / 2;
}

}  // namespace

StarProgressStepsView::StarProgressStepsView()
    : _loadingThrottle(std::make_shared<platform::async::AsyncSemaphore>(LoadingSlots)) {}

// The throttle is made anew so that two tracks don't compete for the same slots. The pool is not
// copied and has to be injected into the copy.
StarProgressStepsView::StarProgressStepsView(const StarProgressStepsView& other)
    : Component(other),
      _progressBar(other._progressBar),
      _viewPort(other._viewPort),
      _scrollRect(other._scrollRect),
      _content(other._content),
      _loadingThrottle(std::make_shared<platform::async::AsyncSemaphore>(LoadingSlots)) {}

StarProgressStepsView::~StarProgressStepsView() = default;

void StarProgressStepsView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_progressBar);
  map.Remap(_viewPort);
  map.Remap(_scrollRect);
  map.Remap(_content);
}

void StarProgressStepsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &StarProgressStepsView::Construct, container, arguments);
}

engine::Vector2 StarProgressStepsView::ScrollPosition() const {
  return _scrollRect ? _scrollRect->normalizedPosition() : engine::Vector2{};
}

void StarProgressStepsView::SetData(int32_t stepsCount) {
  // A negative count is treated as 0 and gives an empty track.
  const auto count = static_cast<size_t>(std::max(stepsCount, 0));
  StepViews = {};
  StepViews.reserve(count);
  std::vector<std::shared_ptr<RewardsMilestoneIndicator>> milestones;
  milestones.reserve(count);
  float x = 0;
  for (size_t i = 0; i < count; ++i) {
    auto step = _stepsPool->Spawn();
    // Given before the entry is shown, since a load reads the throttle as soon as its entry is
    // visible.
    step->SetThrottle(_loadingThrottle);
    milestones.push_back(step->MilestoneInidcator);
    const auto rect = step->RectTransform();
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    const float width = rect->sizeDelta().x;
    // `x` is the running left edge, and the entry is placed by its centre. Three entries 200 wide
    // get centres 100, 300 and 500, and `x` ends at 600, the content's width.
    rect->SetAnchoredPosition({x + width / 2, 0});
    x += width;
    StepViews.push_back(std::move(step));
  }
  _content->SetSizeDelta({x, _content->sizeDelta().y});
  if (_progressBar) _progressBar->Milestones = std::move(milestones);
  // Needed for the first view of the track: LateUpdate reacts only to a moved content, and here it
  // may not have moved.
  OnScrolled(ScrollPosition());
}

void StarProgressStepsView::OnScrolled(engine::Vector2 /*scrollPosition*/) {
  if (!_scrollRect || !_scrollRect->content || StepViews.empty()) return;
  const float contentX = _scrollRect->content->anchoredPosition().x;
  // Without a viewport the scroll view's own rectangle is used; if that is no RectTransform
  // either, the width counts as 0.
  const auto* viewport = _scrollRect->viewport ? _scrollRect->viewport.get()
                                               : dynamic_cast<const engine::RectTransform*>(&_scrollRect->transform());
  const float viewportWidth = viewport ? viewport->rect().width : 0;
  const size_t count = StepViews.size();
  // The last block may be short: 20 entries give blocks 0-7, 8-15 and 16-19.
  for (size_t first = 0; first < count; first += DeferBucketSize) {
    const size_t end = std::min(first + DeferBucketSize, count);
    // Content x plus an edge is that edge's place in the viewport, whose left end is 0. With
    // entries 200 wide, content x at -1700 and a viewport of 1000, the first block ends at -100
    // and is off, the second spans -100 to 1500 and is on, the third starts at 1500 and is off.
    const bool inside = contentX + LeftEdgeOf(*StepViews[first]) <= viewportWidth &&
                        contentX + RightEdgeOf(*StepViews[end - 1]) >= 0;
    for (size_t i = first; i < end; ++i) StepViews[i]->SetInsideContainer(inside);
  }
}

void StarProgressStepsView::SetPos(int32_t step) {
  if (step < 0 || step >= static_cast<int32_t>(StepViews.size()))
    throw platform::ArgumentOutOfRangeException("step", "No entry " + std::to_string(step) + " among " +
                                                            std::to_string(StepViews.size()));
  // Entry 3 of a row 200 wide each has its left edge at 600, so the content moves to -600. The
  // blocks are then updated at once instead of in the next LateUpdate.
  _content->SetAnchoredPosition({-LeftEdgeOf(*StepViews[static_cast<size_t>(step)]), 0});
  OnScrolled(ScrollPosition());
}

void StarProgressStepsView::SetScrollEnabled(bool enabled) {
  if (_scrollRect) _scrollRect->SetEnabled(enabled);
}

void StarProgressStepsView::SetProgressBar(int32_t lastReachedMilestoneIndex, float progress, int32_t starsTotal) {
  _progressBar->SetProgress(lastReachedMilestoneIndex, progress, starsTotal);
}

void StarProgressStepsView::SetProgressBarAnimated(int32_t lastReachedMilestoneIndex, float progress, int32_t starsTotal) {
  _progressBar->SetProgressAnimated(lastReachedMilestoneIndex, progress, starsTotal);
}

void StarProgressStepsView::OnEnable() {
  // Records the starting position, so the first LateUpdate does no work unless the content has
  // moved since.
  if (_scrollRect && _scrollRect->content) _lastContentPosition = _scrollRect->content->anchoredPosition();
}

void StarProgressStepsView::LateUpdate() {
  if (!_scrollRect || !_scrollRect->content) return;
  const auto position = _scrollRect->content->anchoredPosition();
  // With no recorded position the first check counts as a move. A repeated recompute does no harm,
  // as entries ignore an unchanged visibility.
  if (_lastContentPosition && position == *_lastContentPosition) return;
  _lastContentPosition = position;
  OnScrolled(ScrollPosition());
}

}  // namespace game::features::collections::star_progress
