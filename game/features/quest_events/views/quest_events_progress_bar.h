#pragma once
// The event-points track's bar: a fill by points, one checkpoint per chapter
// and one reward view per points reward, each placed at the share of the
// event's maximum it needs; the tip bounces and the tip and bar highlight.
// Two variants exist, classic and rod; the switch passes to the chosen one.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Image;
class Sequence;
class Text;
}  // namespace platform::ui

namespace game::features::quest_events {

class AnchoredProgressComponent;
class QuestEventsChapterButtonView;

struct HighlightSettings {
  float onDuration = 0.1f;
  float offDuration = 0.1f;
};

struct TipScaleSettings {
  float maxScale = 2;
  float duration = 0.05f;
};

enum class ProgressType : int32_t { Basic = 0, Rod = 1 };

class QuestEventsProgressBarContainer final : public platform::engine::Component {
 public:
  using Dependencies = platform::di::Deps<QuestEventsRewardView::Factory>;
  using Interfaces = platform::di::Contracts<>;

  // Set in the layout; both templates sit inside the bar.
  std::shared_ptr<QuestEventsChapterButtonView> _chapterViewTemplate;
  std::shared_ptr<AnchoredProgressComponent> _progressComponent;
  std::shared_ptr<platform::engine::RectTransform> _progressBarTip;
  std::shared_ptr<platform::ui::Image> _tipHighlight;
  std::shared_ptr<platform::ui::Image> _progressBarHighlight;
  std::shared_ptr<platform::ui::Text> _pointsValueLabel;
  std::shared_ptr<platform::engine::RectTransform> _pointsImage;
  std::shared_ptr<platform::ui::Image> _filledImage;  // optional
  HighlightSettings _tipHighlightSettings;
  HighlightSettings _progressBarHighlightSettings;
  TipScaleSettings _tipScaleSettings;
  std::shared_ptr<QuestEventsRewardView> _rewardViewTemplate;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<QuestEventsRewardView::Factory> rewardViewFactory) {
    _rewardViewFactory = std::move(rewardViewFactory);
  }

  // Moves nothing already placed.
  void SetMaxProgress(int32_t maxPoints) { _maxPoints = maxPoints; }
  int32_t MaxProgress() const { return _maxPoints; }
  void SetProgress(int32_t points);
  // Chapters with hidden requirements get none; surplus checkpoints hide.
  void CreateCheckpoints(const std::vector<QuestEventChapterDataPtr>& allChapters);
  void UpdateChapterButton(const QuestEventChapterDataPtr& chapter);
  std::shared_ptr<QuestEventsChapterButtonView> GetChapterView(uint8_t chapterIndex) const;
  std::shared_ptr<platform::engine::RectTransform> GetChapterRect(uint8_t chapterIndex) const;
  std::shared_ptr<QuestEventsRewardView> CreateRewardView(const QuestEventRewardDataPtr& data);
  std::shared_ptr<platform::engine::RectTransform> GetPointsEndPoint() const { return _pointsImage; }
  void BounceTip();
  void HighlightTip(bool highlight);
  void HighlightProgressBar(bool highlight);
  const std::vector<std::shared_ptr<QuestEventsChapterButtonView>>& ChapterViews() const { return _chapterViews; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float Share(int32_t points) const { return static_cast<float>(points) / static_cast<float>(_maxPoints); }

  std::shared_ptr<QuestEventsRewardView::Factory> _rewardViewFactory;
  int32_t _maxPoints = 1000;
  std::shared_ptr<platform::ui::Sequence> _tween;
  std::vector<std::shared_ptr<QuestEventsChapterButtonView>> _chapterViews;
};

// The bar variant of an event; every call but SetProgressType needs one chosen.
class QuestEventsProgressBarSwitch {
 public:
  // Set in the layout.
  std::shared_ptr<QuestEventsProgressBarContainer> _classicBar;
  std::shared_ptr<QuestEventsProgressBarContainer> _rodBar;

  std::vector<std::shared_ptr<QuestEventsProgressBarContainer>> All() const { return {_classicBar, _rodBar}; }
  void SetProgressType(ProgressType type);
  // InvalidOperationException before SetProgressType.
  QuestEventsProgressBarContainer& ActiveBar() const;

  void SetMaxProgress(int32_t maxPoints) { ActiveBar().SetMaxProgress(maxPoints); }
  void SetProgress(int32_t points) { ActiveBar().SetProgress(points); }
  std::shared_ptr<QuestEventsRewardView> CreateRewardView(const QuestEventRewardDataPtr& data) {
    return ActiveBar().CreateRewardView(data);
  }
  std::shared_ptr<platform::engine::RectTransform> GetPointsEndPoint() const { return ActiveBar().GetPointsEndPoint(); }
  void BounceProgressBarTip() { ActiveBar().BounceTip(); }
  void HighlightTip(bool highlight) { ActiveBar().HighlightTip(highlight); }
  void HighlightProgressBar(bool highlight) { ActiveBar().HighlightProgressBar(highlight); }
  void CreateCheckpoints(const std::vector<QuestEventChapterDataPtr>& chapters) { ActiveBar().CreateCheckpoints(chapters); }
  void UpdateChapter(const QuestEventChapterDataPtr& chapter) { ActiveBar().UpdateChapterButton(chapter); }
  std::shared_ptr<platform::engine::RectTransform> GetChapterRect(uint8_t chapterIndex) const {
    return ActiveBar().GetChapterRect(chapterIndex);
  }

 private:
  std::shared_ptr<QuestEventsProgressBarContainer> _activeBar;
};

}  // namespace game::features::quest_events
