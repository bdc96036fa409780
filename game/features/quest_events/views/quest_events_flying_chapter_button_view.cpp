/*
 * Writes the number on the flying badge and, after a clone, points the copy's label at its own
 * part instead of the source's.
 */
#include "game/features/quest_events/views/quest_events_flying_chapter_button_view.h"

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

void QuestEventsFlyingChapterButtonView::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_numberLabel); }

void QuestEventsFlyingChapterButtonView::SetIndex(int32_t index) {
  if (_numberLabel) _numberLabel->SetText(std::to_string(index));
}

}  // namespace game::features::quest_events
