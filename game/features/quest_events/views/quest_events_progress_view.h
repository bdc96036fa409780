/*
 * Declares the controller through which the track is filled: first the bar variant, then the
 * maximum, then points, checkpoints and rewards, because positions are computed from the maximum
 * in force at the time of the call. Bar calls go straight through _progressBar to the chosen
 * variant and throw while none is chosen. The controller itself keeps the countdown and the list
 * of reward views, and claims from all of those views leave it through one event.
 */
#pragma once
// The event-points track of the quest events screen: the event's name, the
// time left and the event's bar variant with its checkpoints and rewards.
// It raises claim clicks and never changes event data.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/views/quest_events_progress_bar.h"
#include "game/features/quest_events/views/quest_events_reward_view.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"

namespace platform::ui {
class Text;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::ui {
class TimerView;
}  // namespace game::ui

namespace game::features::quest_events {

class QuestEventsProgressView final : public ui::BaseViewController {
 public:
  using Dependencies = platform::di::Deps<services::localisation::LocalisationDataProvider,
      services::app_services::IVibrationSystem>;
  using Interfaces = platform::di::Contracts<>;
  // Localisation key of the text that Awake puts in front of the time left.
  static constexpr const char* TimerPrefixKey = "QuestEventsEnds";

  // Set in the layout.
  std::shared_ptr<ui::TimerView> _timer;
  std::shared_ptr<platform::ui::Text> _eventNameLabel;
  QuestEventsProgressBarSwitch _progressBar;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // Has to come before Awake, which reads the prefix, and before Haptic, which uses the vibration
  // system unchecked.
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                 std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem);

  // Passes on the reward and the rect that the clicked view supplied with it.
  RewardClaimDelegate& OnRewardClaimed() { return _onRewardClaimed; }
  // A developer hook; nothing here raises it.
  platform::Event<int32_t>& OnCheatPoints() { return _onCheatPoints; }

  // First on every opening: the bar every later call reaches.
  void SetProgressType(ProgressType type) { _progressBar.SetProgressType(type); }
  void SetQuestEventName(std::string eventName);
  // The timer follows from the next frame.
  void SetFinishTime(platform::DateTime time) { _finishTime = time; }
  // Call this before placing anything. With 1000, a reward at 500 points sits at 0.5; a change to
  // 2000 leaves it there, and only views created afterwards use the new scale.
  void SetMaxProgress(int32_t maxPoints) { _progressBar.SetMaxProgress(maxPoints); }
  void SetProgress(int32_t points) { _progressBar.SetProgress(points); }
  void CreateCheckpoints(const std::vector<QuestEventChapterDataPtr>& chapters) { _progressBar.CreateCheckpoints(chapters); }
  void UpdateChapter(const QuestEventChapterDataPtr& chapter) { _progressBar.UpdateChapter(chapter); }
  // Null when the chapter has no checkpoint, as for one with hidden requirements.
  std::shared_ptr<platform::engine::RectTransform> GetChapterRect(uint8_t chapterIndex) const {
    return _progressBar.GetChapterRect(chapterIndex);
  }
  std::shared_ptr<platform::engine::RectTransform> GetPointsEndPoint() const { return _progressBar.GetPointsEndPoint(); }
  void BounceProgressBarTip() { _progressBar.BounceProgressBarTip(); }
  void HighlightTip(bool highlight) { _progressBar.HighlightTip(highlight); }
  void HighlightProgressBar(bool highlight) { _progressBar.HighlightProgressBar(highlight); }
  // Replaces the reward views; each forwards its claims once it has opened.
  platform::async::Task<> CreateRewardsViewsAsync(std::vector<QuestEventRewardDataPtr> rewards);
  // Closes the reward views only; the name, the timer and the bar stay as they are.
  platform::async::Task<> HideAsync() { return DestroyViewsAsync(); }
  platform::async::Task<> DestroyViewsAsync();
  void DestroyViewsImmediately();
  // This and the next two calls find the view by the reward's key and do nothing when no view has
  // it.
  void UpdateReward(const QuestEventRewardDataPtr& data);
  void TriggerClaimed(int16_t id);
  void ShowClaimLoading(const QuestEventRewardDataPtr& rewardData);
  void Haptic();

  // None before the first CreateRewardsViewsAsync.
  const std::optional<std::vector<std::shared_ptr<QuestEventsRewardView>>>& RewardViews() const { return _rewardViews; }
  platform::TimeSpan DisplayedTimeLeft() const { return _displayedTimeLeft; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The object is passed in as a shared pointer because a suspended coroutine would not otherwise
  // keep it alive; the public methods supply it.
  static platform::async::Task<> CreateRewardViewAsync(std::shared_ptr<QuestEventsProgressView> self, QuestEventRewardDataPtr reward);
  static platform::async::Task<> DestroyViewsAsync(std::shared_ptr<QuestEventsProgressView> self);
  static platform::async::Task<> CloseAndDestroyAsync(std::shared_ptr<QuestEventsRewardView> view);
  std::shared_ptr<QuestEventsRewardView> FindRewardView(int16_t key) const;
  void OnRewardClaimClicked(QuestEventRewardDataPtr data, std::shared_ptr<platform::engine::RectTransform> from);

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<services::app_services::IVibrationSystem> _vibrationSystem;
  RewardClaimDelegate _onRewardClaimed;
  platform::Event<int32_t> _onCheatPoints;
  platform::DateTime _finishTime;
  // None means that no views were ever requested. An empty list means that they were destroyed or
  // that there were no rewards.
  std::optional<std::vector<std::shared_ptr<QuestEventsRewardView>>> _rewardViews;
  platform::TimeSpan _timeLeft;
  // The span last accepted for display, while _timeLeft is overwritten every frame. Update
  // compares the two to decide on a refresh.
  platform::TimeSpan _displayedTimeLeft;
};

}  // namespace game::features::quest_events
