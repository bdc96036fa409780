/*
 * Runs the effects that span the whole quest events screen and leaves the chapters and the track
 * to two components on the same object. Points fly from a quest item to the track, and a chapter
 * badge flies the other way, from the track to its tab. Construct has to run before a flight or a
 * background load, because it hands the movers their services and stores the material provider.
 * The flights and the hiding are static coroutines that hold a shared pointer to the view, so it
 * outlives their waits.
 */
#include "game/features/quest_events/views/quest_events_view.h"

#include <cmath>

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_events_chapters_view.h"
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"
#include "game/features/quest_events/views/quest_events_progress_view.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/ui/widgets/visual_item_mover.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;

namespace {

// The screen's layout gives the points mover the same number as its maximum, so change the two
// together.
constexpr int32_t PointsIconsAmount = 10;

pa::Task<> DelaySeconds(float seconds) { return pa::Delay(static_cast<int64_t>(std::lround(seconds * 1000.0f))); }

}  // namespace

// The material provider is not copied either, so a copy needs its own Construct call before it can
// load a background.
QuestEventsView::QuestEventsView(const QuestEventsView& other)
    : BaseViewController(other),
      _closeButton(other._closeButton),
      _backgroundImage(other._backgroundImage),
      _pointsMover(other._pointsMover),
      _chapterMover(other._chapterMover),
      _flyingChapterButton(other._flyingChapterButton),
      _animator(other._animator),
      _hideAnimationDuration(other._hideAnimationDuration),
      _delayBeforeFlyingChapter(other._delayBeforeFlyingChapter) {}

// Points the copied layout fields at the copy's own parts; without this the copy would go on using
// the source's button and movers.
void QuestEventsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_closeButton);
  map.Remap(_backgroundImage);
  map.Remap(_pointsMover);
  map.Remap(_chapterMover);
  map.Remap(_flyingChapterButton);
  map.Remap(_animator);
}

void QuestEventsView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsView::Construct, container, arguments);
}

void QuestEventsView::Construct(std::shared_ptr<services::dynamic_assets::DirectMaterialProvider> directMaterialProvider,
                                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  _directMaterialProvider = std::move(directMaterialProvider);
  // The screen's flights make no sound of their own.
  if (_pointsMover) _pointsMover->Construct(coroutineManager, nullptr, vibrationSystem);
  // The first mover was given copies of the shared pointers, so both services are still there for
  // this one.
  if (_chapterMover) _chapterMover->Construct(coroutineManager, nullptr, vibrationSystem);
}

void QuestEventsView::Awake() {
  if (_closeButton) _closeClick = _closeButton->onClick.Add(platform::Action(this, &QuestEventsView::CloseButtonClicked));
}

void QuestEventsView::OnDestroy() {
  if (_closeClick) _closeClick->Dispose();
}

// The flights use this result and that of ProgressView without a null check, so both components
// must be on the screen's root.
std::shared_ptr<QuestEventsChaptersView> QuestEventsView::ChaptersView() const {
  return gameObject().GetComponent<QuestEventsChaptersView>();
}

std::shared_ptr<QuestEventsProgressView> QuestEventsView::ProgressView() const {
  return gameObject().GetComponent<QuestEventsProgressView>();
}

// The pending load is passed on as it is; the image does the waiting.
pa::Task<> QuestEventsView::SetBackgroundAsync(std::string matId) {
  return _backgroundImage->SetMaterialAsync(_directMaterialProvider->GetAssetAsync(matId));
}

pa::Task<> QuestEventsView::FlyPoints(ChapterIndexQuestIndex index, Callback onComplete) {
  return FlyPointsAsync(platform::engine::SharedOf(*this), index, std::move(onComplete));
}

// The landing callback is bound to the raw pointer; the self parameter keeps the view alive until
// the mover is done.
pa::Task<> QuestEventsView::FlyPointsAsync(std::shared_ptr<QuestEventsView> self, ChapterIndexQuestIndex index, Callback onComplete) {
  auto start = self->ChaptersView()->GetPointsStartPoint(index);
  auto progress = self->ProgressView();
  auto target = progress->GetPointsEndPoint();
  progress->HighlightTip(true);
  // However many points the quest gives, the same handful of icons fly.
  co_await self->_pointsMover->MoveAsync(PointsIconsAmount, start->position(), target, nullptr, nullptr,
                                         platform::Action(self.get(), &QuestEventsView::OnPointFinished), std::move(onComplete));
}

pa::Task<> QuestEventsView::FlyChapter(uint8_t chapterIndex, Callback onComplete) {
  return FlyChapterAsync(platform::engine::SharedOf(*this), chapterIndex, std::move(onComplete));
}

pa::Task<> QuestEventsView::FlyChapterAsync(std::shared_ptr<QuestEventsView> self, uint8_t chapterIndex, Callback onComplete) {
  // The wait comes first, so both rectangles are looked up as they stand when the badge sets off.
  co_await DelaySeconds(self->_delayBeforeFlyingChapter);
  // The badge object itself is handed to the mover below, so its number has to be right before the
  // flight.
  self->_flyingChapterButton->SetIndex(chapterIndex);
  // A chapter without a checkpoint on the track has nowhere to fly from.
  auto origin = self->ProgressView()->GetChapterRect(chapterIndex);
  // Thrown inside the coroutine, so it reaches whoever awaits the task, and onComplete does not
  // run.
  if (!origin) throw platform::NullReferenceException();
  auto target = self->ChaptersView()->GetChapterRect(chapterIndex);
  co_await self->_chapterMover->MoveAsync(1, origin->position(), target,
                                          platform::engine::SharedOf(self->_flyingChapterButton->gameObject()), nullptr, nullptr,
                                          std::move(onComplete));
}

void QuestEventsView::OnPointFinished() { ProgressView()->BounceProgressBarTip(); }

void QuestEventsView::ProgressBarAnimationStarted() { ProgressView()->HighlightProgressBar(true); }

// Clears two highlights with different origins: the tip was lit by FlyPointsAsync, the bar by
// ProgressBarAnimationStarted.
void QuestEventsView::ProgressBarAnimationFinished() {
  auto progress = ProgressView();
  progress->HighlightTip(false);
  progress->HighlightProgressBar(false);
}

// The flag is ignored, so the close animation plays in either case.
void QuestEventsView::StartHideAnimation(bool /*skipAnimation*/) { HideAsync(platform::engine::SharedOf(*this)).Forget(); }

pa::Task<> QuestEventsView::HideAsync(std::shared_ptr<QuestEventsView> self) {
  self->_animator->SetTrigger(_screenCloseKey);
  co_await DelaySeconds(self->_hideAnimationDuration);
  // The screen is switched off before completion is reported, so listeners run after it has been
  // deactivated.
  self->Deactivate();
  self->TriggerHidingCompleted();
}

}  // namespace game::features::quest_events
