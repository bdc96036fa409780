/*
 * Puts points, chapters and rewards on one scale: each value is divided by the bar's maximum, and
 * that share sets the fill and the position of checkpoints and reward views. The maximum therefore
 * has to be set before anything is placed. Checkpoints are pooled and reused from call to call,
 * while a reward view is created anew for each request and left to the caller to keep. The switch
 * at the end shows one of two bars and refuses to be used until one is chosen.
 */
#include "game/features/quest_events/views/quest_events_progress_bar.h"

#include <string>

#include "game/features/quest_events/views/anchored_progress_component.h"
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pu = platform::ui;

void QuestEventsProgressBarContainer::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsProgressBarContainer::Construct, container, arguments);
}

// The templates are hidden so that only their copies show, which is why the copies are switched on
// explicitly after they are made.
void QuestEventsProgressBarContainer::Awake() {
  if (_chapterViewTemplate) _chapterViewTemplate->gameObject().SetActive(false);
  if (_rewardViewTemplate) _rewardViewTemplate->gameObject().SetActive(false);
}

void QuestEventsProgressBarContainer::OnDestroy() {
  if (_tween) _tween->Kill(false);
}

// With a maximum of 1000, 250 points give a share of 0.25 for the component and the images alike.
// Nothing here clamps it, so 1200 points pass on 1.2. The label shows the points themselves. Of
// the parts used, only _progressComponent must be set.
void QuestEventsProgressBarContainer::SetProgress(int32_t points) {
  if (_pointsValueLabel) _pointsValueLabel->SetText(std::to_string(points));
  const float value = Share(points);
  _progressComponent->SetValue(value);
  if (_filledImage) _filledImage->SetFillAmount(value);
  if (_progressBarHighlight && _progressBarHighlight->type == pu::ImageType::Filled) _progressBarHighlight->SetFillAmount(value);
}

// View i belongs to the i-th kept chapter, not to chapter index i: of five chapters with two
// hidden, three checkpoints remain. Later lookups therefore go by the index stored in the view.
void QuestEventsProgressBarContainer::CreateCheckpoints(const std::vector<QuestEventChapterDataPtr>& allChapters) {
  std::vector<QuestEventChapterDataPtr> kept;
  for (const auto& chapter : allChapters)
    if (!chapter->HideRequirements()) kept.push_back(chapter);
  auto* parent = _chapterViewTemplate->transform().parent();
  while (_chapterViews.size() < kept.size()) _chapterViews.push_back(platform::engine::Instantiate(*_chapterViewTemplate, parent));
  // The pool never shrinks. After six checkpoints, a call with four hides views 4 and 5, and a
  // later call with five turns view 4 on again.
  for (size_t i = kept.size(); i < _chapterViews.size(); ++i) _chapterViews[i]->gameObject().SetActive(false);
  for (size_t i = 0; i < kept.size(); ++i) {
    const auto& chapter = kept[i];
    const auto& view = _chapterViews[i];
    view->gameObject().SetActive(true);
    view->SetIndex(chapter->Key().ChapterIndex);
    view->SetPercentPosition(Share(chapter->QuestPointsRequired()));
    view->SetTopIsHidden(chapter->HideRequirements());
    view->SetStatus(chapter->IsOpened().Value() ? ChapterStatus::Opened : ChapterStatus::Closed, true);
    view->AllowUnlock(chapter->HideRequirements() || view->_isTop);
  }
}

void QuestEventsProgressBarContainer::UpdateChapterButton(const QuestEventChapterDataPtr& chapter) {
  if (chapter->HideRequirements()) return;
  if (auto view = GetChapterView(chapter->Key().ChapterIndex))
    view->SetStatus(chapter->IsOpened().Value() ? ChapterStatus::Opened : ChapterStatus::Closed, false);
}

std::shared_ptr<QuestEventsChapterButtonView> QuestEventsProgressBarContainer::GetChapterView(uint8_t chapterIndex) const {
  for (const auto& view : _chapterViews)
    if (view->Index() == chapterIndex) return view;
  return nullptr;
}

std::shared_ptr<platform::engine::RectTransform> QuestEventsProgressBarContainer::GetChapterRect(uint8_t chapterIndex) const {
  auto view = GetChapterView(chapterIndex);
  return view ? view->Rect() : nullptr;
}

// Needs the factory from Construct. The copy joins the template's parent, so it lies in the same
// layout space, and the bar keeps no reference to it.
std::shared_ptr<QuestEventsRewardView> QuestEventsProgressBarContainer::CreateRewardView(const QuestEventRewardDataPtr& data) {
  auto view = _rewardViewFactory->Create(_rewardViewTemplate);
  view->transform().SetParent(_rewardViewTemplate->transform().parent(), false);
  view->gameObject().SetActive(true);
  view->SetData(data);
  view->SetPercentPosition(Share(data->PointsRequired()));
  view->SetPointsRequired(data->PointsRequired());
  view->SetStatus(data->Status().Value(), true);
  return view;
}

void QuestEventsProgressBarContainer::BounceTip() {
  // A bounce still running is dropped first, so two sequences never scale the tip at once. With
  // the default settings the tip goes to scale 2 in 0.05 s and back to 1 in another 0.05 s.
  if (_tween) _tween->Kill(false);
  _tween = pu::Tweens::MakeSequence();
  _tween->Append(pu::Tweens::Scale(*_progressBarTip, _tipScaleSettings.maxScale, _tipScaleSettings.duration));
  _tween->Append(pu::Tweens::Scale(*_progressBarTip, 1.0f, _tipScaleSettings.duration));
}

// This fade is not held in _tween, so a bounce that starts meanwhile does not cut it short.
void QuestEventsProgressBarContainer::HighlightTip(bool highlight) {
  pu::Tweens::Fade(*_tipHighlight, highlight ? 1.0f : 0.0f,
                   highlight ? _tipHighlightSettings.onDuration : _tipHighlightSettings.offDuration);
}

void QuestEventsProgressBarContainer::HighlightProgressBar(bool highlight) {
  pu::Tweens::Fade(*_progressBarHighlight, highlight ? 1.0f : 0.0f,
                   highlight ? _progressBarHighlightSettings.onDuration : _progressBarHighlightSettings.offDuration);
}

// Every type but Rod selects the classic bar. The chosen bar must be set in the layout; the other
// one may be missing.
void QuestEventsProgressBarSwitch::SetProgressType(ProgressType type) {
  _activeBar = type == ProgressType::Rod ? _rodBar : _classicBar;
  const auto& other = _activeBar == _rodBar ? _classicBar : _rodBar;
  _activeBar->gameObject().SetActive(true);
  if (other) other->gameObject().SetActive(false);
}

QuestEventsProgressBarContainer& QuestEventsProgressBarSwitch::ActiveBar() const {
  if (!_activeBar) throw platform::InvalidOperationException("No progress bar chosen before it is used");
  return *_activeBar;
}

}  // namespace game::features::quest_events
