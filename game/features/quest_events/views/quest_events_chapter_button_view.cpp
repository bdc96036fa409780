/*
 * Translates a chapter's state into animator parameters and passes clicks on as the chapter's
 * index. The rectangle and the animator are looked up on first use and then kept, so the setters
 * also work before Awake has run.
 */
#include "game/features/quest_events/views/quest_events_chapter_button_view.h"

#include <string>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

std::shared_ptr<platform::engine::RectTransform> QuestEventsChapterButtonView::Rect() {
  if (!_rect) _rect = gameObject().GetComponent<platform::engine::RectTransform>();
  return _rect;
}

// Dereferences the result unchecked, so the button's own object must carry an Animator component.
platform::ui::Animator& QuestEventsChapterButtonView::Animator() {
  if (!_animator) _animator = gameObject().GetComponent<platform::ui::Animator>();
  return *_animator;
}

void QuestEventsChapterButtonView::SetIndex(int32_t index) {
  _index = index;
  if (_numberLabel) _numberLabel->SetText(std::to_string(index));
}

void QuestEventsChapterButtonView::SetStatus(ChapterStatus status, bool isForced) {
  auto& animator = Animator();
  animator.SetBool(IsForcedKey, isForced);
  animator.SetBool(IsTopKey, _isTop);
  // Written last, so the forced and top flags already hold their new values when the status
  // changes.
  animator.SetInteger(StatusKey, static_cast<int>(status));
}

// Despite its name, percent is an anchor fraction: 0.25 puts the button a quarter of the way
// across its parent. Both horizontal anchors get the same value, and the vertical ones are kept.
void QuestEventsChapterButtonView::SetPercentPosition(float percent) {
  auto rect = Rect();
  rect->SetAnchorMin({percent, rect->anchorMin().y});
  rect->SetAnchorMax({percent, rect->anchorMax().y});
}

void QuestEventsChapterButtonView::SetTopIsHidden(bool value) { Animator().SetBool(HiddenAfterUnlockKey, value); }

void QuestEventsChapterButtonView::AllowUnlock(bool value) { Animator().SetBool(AllowUnlockKey, value); }

void QuestEventsChapterButtonView::Awake() {
  if (auto button = gameObject().GetComponent<platform::ui::Button>())
    _click = button->onClick.Add(platform::Action(this, &QuestEventsChapterButtonView::Activate));
}

void QuestEventsChapterButtonView::OnDestroy() {
  if (_click) _click->Dispose();
}

// The cached rectangle and animator need no remapping, because a copy starts without them.
void QuestEventsChapterButtonView::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_numberLabel); }

}  // namespace game::features::quest_events
