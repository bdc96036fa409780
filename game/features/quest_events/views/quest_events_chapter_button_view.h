#pragma once
// A chapter's button: a tab of the quest events screen, or a checkpoint on
// the event-points track at the points the chapter needs. Its animation
// state machine shows the chapter's status and how it unlocks.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Text;
}  // namespace platform::ui

namespace game::features::quest_events {

enum class ChapterStatus : int32_t { Closed = 0, Opened = 1, Selected = 2 };

class QuestEventsChapterButtonView final : public platform::engine::Component {
 public:
  static constexpr const char* StatusKey = "Status";
  static constexpr const char* HiddenAfterUnlockKey = "HiddenAfterUnlock";
  static constexpr const char* AllowUnlockKey = "AllowUnlock";
  static constexpr const char* IsTopKey = "IsTop";
  static constexpr const char* IsForcedKey = "IsForced";
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;

  QuestEventsChapterButtonView() = default;
  // A copy keeps the layout's values; it looks up its own rectangle and
  // animator and has no listeners.
  QuestEventsChapterButtonView(const QuestEventsChapterButtonView& other)
      : Component(other), _index(other._index), _numberLabel(other._numberLabel), _isTop(other._isTop) {}

  // Set in the layout (the index for tabs only).
  int32_t _index = 0;
  std::shared_ptr<platform::ui::Text> _numberLabel;
  bool _isTop = false;

  // Raised with the index when its button is clicked.
  platform::Event<int32_t>& OnActivate() { return _onActivate; }
  int32_t Index() const { return _index; }
  std::shared_ptr<platform::engine::RectTransform> Rect();
  void SetIndex(int32_t index);
  void SetStatus(ChapterStatus status, bool isForced);
  void SetPercentPosition(float percent);
  void SetTopIsHidden(bool value);
  void AllowUnlock(bool value);
  void ConfigureImmediateUnlock(bool topHidesAfterUnlock) { AllowUnlock(topHidesAfterUnlock || _isTop); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::ui::Animator& Animator();
  void Activate() { _onActivate(_index); }

  std::shared_ptr<platform::engine::RectTransform> _rect;
  std::shared_ptr<platform::ui::Animator> _animator;
  platform::Event<int32_t> _onActivate;
  platform::DisposablePtr _click;
};

}  // namespace game::features::quest_events
