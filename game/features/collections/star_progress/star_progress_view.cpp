/*
 * Draws the star track from one data snapshot and passes claim presses on to listeners. Setup
 * builds the entries and must come before the first update. Each UpdateVisualsAsync stores the
 * snapshot, starts the entries' loads, yields, then scrolls and draws the bar without waiting for
 * the loads. If stars were gained since the last viewing, the bar is drawn at the old count and
 * TriggerShown starts its move to the current one. Scroll and bar both work on _data, with
 * LastEntry as the bound for its indexes.
 */
#include "game/features/collections/star_progress/star_progress_view.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace {

using Orvendal::Logger::Log;

// The lowest waiting reward sits third from the left edge.
constexpr int32_t EntriesBeforeFocus = 2;
// Up to this entry the track stays at its start: a focus of 4 gives position 0, while 5 gives
// position 3.
constexpr int32_t FocusFromStartUpTo = 4;

}  // namespace

// Copies the references alone. Data, subscriptions and flags start afresh, so a clone needs its
// own Setup and does not share the original's handlers; OnCloned then points the references at the
// clone's own parts.
StarProgressView::StarProgressView(const StarProgressView& other)
    : BaseViewController(other),
      _canvas(other._canvas),
      _stepsView(other._stepsView),
      _exitButton(other._exitButton),
      _fishAlbumButton(other._fishAlbumButton),
      _redDot(other._redDot) {}

StarProgressView::~StarProgressView() = default;

void StarProgressView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_canvas);
  map.Remap(_stepsView);
  map.Remap(_exitButton);
  map.Remap(_fishAlbumButton);
  map.Remap(_redDot);
}

void StarProgressView::Awake() {
  if (_exitButton) _exitClick = _exitButton->onClick.Add(platform::Action(this, &StarProgressView::OnExitButtonPressed));
  if (_fishAlbumButton)
    _albumClick = _fishAlbumButton->onClick.Add(platform::Action(this, &StarProgressView::OnExitButtonPressed));
}

void StarProgressView::OnDestroy() {
  platform::DisposeOf(_exitClick);
  platform::DisposeOf(_albumClick);
  for (auto& click : _stepClicks) platform::DisposeOf(click);
  _stepClicks.clear();
}

void StarProgressView::Setup(int32_t stepCount) {
  // A second pass would subscribe to the entries again and report each press twice. Later calls
  // are ignored even with another step count.
  if (_isSet) return;
  _isSet = true;
  _stepsView->SetData(stepCount);
  for (const auto& step : _stepsView->StepViews)
    _stepClicks.push_back(step->OnClaimedClicked.Add(platform::Delegate<void(int32_t)>(this, &StarProgressView::OnClaimedButton)));
}

platform::async::Task<> StarProgressView::UpdateVisualsAsync(StarProgressViewData data, platform::async::CancellationToken token) {
  // The coroutine works through a shared pointer kept in its frame, so the view object outlives
  // the yield even if its other owners let go.
  return UpdateVisualsAsync(platform::engine::SharedOf(*this), std::move(data), std::move(token));
}

platform::async::Task<> StarProgressView::UpdateVisualsAsync(std::shared_ptr<StarProgressView> self, StarProgressViewData data,
                                                             platform::async::CancellationToken token) {
  self->_data = std::move(data);
  std::vector<platform::async::Task<>> loads;
  const auto& steps = self->_stepsView->StepViews;
  // The track keeps the step count of its first opening.
  const size_t count = std::min(self->_data.Steps.size(), steps.size());
  loads.reserve(count);
  for (size_t i = 0; i < count; ++i) loads.push_back(steps[i]->UpdateVisualsAsync(self->_data.Steps[i], token));
  // Named: g++ 12 destroys some temporaries of a suspended co_await
  // expression twice.
  auto drawn = platform::async::Yield();
  co_await drawn;
  // A later application or the screen's end took over: its loads end as
  // cancelled and draw nothing more.
  if (token.IsCancellationRequested() || self->IsDestroyed()) {
    TrackResults(std::move(loads)).Forget();
    co_return;
  }
  if (self->_redDot) self->_redDot->SetActive(self->_data.IsUnlockedFishRewardAvailable);
  self->ScrollToFocus();
  self->DrawBar();
  // The caller's task ends with scroll and bar drawn; loads still pending finish on their own,
  // with their failures gathered there.
  TrackResults(std::move(loads)).Forget();
}

int32_t StarProgressView::LastEntry() const {
  const size_t built = _stepsView ? _stepsView->StepViews.size() : 0;
  // The smaller count decides: 6 steps in the data and 5 built entries give 4. With nothing to
  // show the result is -1, which callers test for before indexing.
  return static_cast<int32_t>(std::min(_data.Steps.size(), built)) - 1;
}

void StarProgressView::ScrollToFocus() {
  const int32_t last = LastEntry();
  // A tutorial holding the track still keeps it where it put it.
  if (last < 0 || !_scrollEnabled) return;
  // A first unclaimed step of 0 means no reward is waiting, and the current star step is used
  // instead.
  const int32_t focus = _data.FirstUnclaimedStep > 0 ? _data.FirstUnclaimedStep : _data.CurrentStarStep;
  int32_t position = focus > FocusFromStartUpTo ? focus - EntriesBeforeFocus : 0;
  if (position > last) {
    Log::Warn("[StarProgressView] Focus entry {0} lies beyond the track of {1} entries; the track's end is shown", focus,
              last + 1);
    position = last;
  }
  _stepsView->SetPos(position);
}

// Gives the last milestone reached and the fraction of the way to the next; `starStep` is the one
// being worked towards. With thresholds 10 and 20 at entries 1 and 2, step 2 and 15 stars give {1,
// 0.5}.
StarProgressView::BarPoint StarProgressView::BarAt(int32_t starStep, int32_t starCount) const {
  const int32_t last = LastEntry();
  if (last < 1) return {0, 0};
  if (starStep < 1) {
    Log::Warn("[StarProgressView] Star step {0} is below 1; the bar is drawn for step 1", starStep);
    starStep = 1;
  }
  // Every threshold reached: the bar is full at the last milestone.
  if (starStep > last) return {last, 0};
  const int32_t previous = _data.Steps[static_cast<size_t>(starStep - 1)].Stars;
  const int32_t next = _data.Steps[static_cast<size_t>(starStep)].Stars;
  float progress = 0;
  // Equal thresholds would divide by zero, so progress stays 0. The clamp covers counts outside
  // the span: 25 stars between 10 and 20 give 1, not 1.5.
  if (previous != next)
    progress = std::clamp(static_cast<float>(starCount - previous) / static_cast<float>(next - previous), 0.0f, 1.0f);
  return {starStep - 1, progress};
}

// Beyond the last threshold the bar is full at once, with no animation. Otherwise a gain since the
// last viewing draws the old count and requests the animation, and no gain draws the current
// count.
void StarProgressView::DrawBar() {
  const int32_t last = LastEntry();
  if (last < 0) return;
  if (_data.Steps[static_cast<size_t>(last)].Stars < _data.CurrentStarCount) {
    _stepsView->SetProgressBar(last, 0, _data.CurrentStarCount);
  } else if (_data.LastViewedStarCount < _data.CurrentStarCount) {
    const auto point = BarAt(_data.LastViewedStarStep, _data.LastViewedStarCount);
    _stepsView->SetProgressBar(point.LastReached, point.Progress, _data.LastViewedStarCount);
    _progressBarAnimaitonNeeded = true;
  } else {
    const auto point = BarAt(_data.CurrentStarStep, _data.CurrentStarCount);
    _stepsView->SetProgressBar(point.LastReached, point.Progress, _data.CurrentStarCount);
  }
}

void StarProgressView::TryAnimateProgressBar() {
  if (!_progressBarAnimaitonNeeded) return;
  // Cleared before the animation starts, so showing the screen again does not replay the same
  // gain.
  _progressBarAnimaitonNeeded = false;
  const auto point = BarAt(_data.CurrentStarStep, _data.CurrentStarCount);
  _stepsView->SetProgressBarAnimated(point.LastReached, point.Progress, _data.CurrentStarCount);
  // Raised as soon as the animation has been requested; nothing here waits for its end.
  OnProgressAnimationShown();
}

void StarProgressView::TriggerShown() {
  BaseViewController::TriggerShown();
  TryAnimateProgressBar();
}

void StarProgressView::SetStepClaimed(int32_t stepId) {
  const auto& steps = _stepsView->StepViews;
  // Ids outside the built entries are ignored. The change is not written to _data, so the next
  // update draws whatever its own snapshot says.
  if (stepId < 0 || static_cast<size_t>(stepId) >= steps.size()) return;
  steps[static_cast<size_t>(stepId)]->SetState(StarsProgressStepState::Claimed);
}

std::shared_ptr<platform::engine::RectTransform> StarProgressView::GetStepRewardIcon(int32_t stepId) const {
  const auto& steps = _stepsView->StepViews;
  if (stepId < 0 || static_cast<size_t>(stepId) >= steps.size()) return nullptr;
  return steps[static_cast<size_t>(stepId)]->GetRewardRectTransform();
}

std::vector<std::shared_ptr<StarProgressStepView>> StarProgressView::GetSteps() const { return _stepsView->StepViews; }

void StarProgressView::FocusStep(const std::shared_ptr<StarProgressStepView>& step) {
  const auto& steps = _stepsView->StepViews;
  const auto found = std::find(steps.begin(), steps.end(), step);
  if (found == steps.end()) return;
  const auto index = static_cast<int32_t>(found - steps.begin());
  // Unlike ScrollToFocus this has no range that stays at the start, and it ignores the scroll
  // hold: entry 4 goes to position 2, entry 1 to position 0.
  _stepsView->SetPos(std::max(index - EntriesBeforeFocus, 0));
}

void StarProgressView::SetScrollEnabled(bool isEnabled) {
  // Remembered here because the hold must also stop this view's own ScrollToFocus.
  _scrollEnabled = isEnabled;
  _stepsView->SetScrollEnabled(isEnabled);
}

platform::async::Task<> StarProgressView::TrackResults(std::vector<platform::async::Task<>> loadingTasks) {
  // Waits for completion and not for the result, so one failed load does not end the loop before
  // the others are looked at.
  for (const auto& task : loadingTasks) co_await task.WhenCompleted();
  std::vector<std::exception_ptr> failures;
  for (const auto& task : loadingTasks) {
    if (!task.IsFaulted()) continue;
    auto failure = task.Exception();
    try {
      // An exception pointer does not reveal its type, so it is rethrown to tell cancelled loads,
      // which are skipped, from real failures.
      std::rethrow_exception(failure);
    } catch (const platform::OperationCanceledException&) {
      continue;
    } catch (...) {
    }
    failures.push_back(std::move(failure));
  }
  if (failures.empty()) co_return;
  // Three failures make one log entry but three crash records.
  Log::Error(platform::AggregateException(failures));
  for (const auto& failure : failures) platform::sdk::CrashReporter::Current().RecordException(failure);
}

int32_t StarProgressView::CanvasSortingOrder() const { return _canvas ? _canvas->sortingOrder() : 0; }

std::shared_ptr<platform::engine::RectTransform> StarProgressView::StepsContainer() const { return _stepsView->Content(); }

void StarProgressView::OnClaimedButton(int32_t stepId) {
  // Listeners hear of the press first, whether or not the id matches a built entry; a waiting
  // tutorial gets its press from this same call. The loader needs a built entry, hence the check
  // after it.
  OnStepButtonClaimedClick(stepId);
  const auto& steps = _stepsView->StepViews;
  if (stepId < 0 || static_cast<size_t>(stepId) >= steps.size()) return;
  if (const auto& loader = steps[static_cast<size_t>(stepId)]->LoaderButton()) loader->SetLoaderActive(true);
}

}  // namespace game::features::collections::star_progress
