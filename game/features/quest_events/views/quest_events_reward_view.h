#pragma once
// One points reward on the event-points track: its icon, the points it
// needs, its amount and a claim button; the animator shows whether it is
// still closed, claimable or claimed.
#include <memory>
#include <string>

#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Animator;
class Button;
class Text;
}  // namespace platform::ui
namespace game::ui {
class WaitableLoaderButton;
}

namespace game::features::quest_events {

class QuestEventRewardIcon;

// The reward whose claim was pressed and the rectangle its flight starts from.
using RewardClaimDelegate = platform::Event<QuestEventRewardDataPtr, std::shared_ptr<platform::engine::RectTransform>>;

class QuestEventsRewardView final : public platform::engine::Component {
 public:
  static constexpr const char* StatusKey = "Status";
  static constexpr const char* ForceKey = "Force";
  static constexpr const char* ClaimedKey = "Claimed";
  static constexpr const char* OpenKey = "Open";
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;
  // Copies the given template and injects the copy (BindQuestEventsRewardViewFactory).
  class Factory : public platform::di::PlaceholderFactory<std::shared_ptr<QuestEventsRewardView>, QuestEventsRewardView> {};

  QuestEventsRewardView() = default;
  // A copy keeps the layout's parts and values, no data and no listeners.
  QuestEventsRewardView(const QuestEventsRewardView& other);

  // Set in the layout.
  std::shared_ptr<QuestEventRewardIcon> _rewardIcon;
  std::shared_ptr<platform::ui::Text> _pointsText;
  std::shared_ptr<platform::engine::GameObject> _amountLabelParent;
  std::shared_ptr<platform::ui::Text> _amountLabel;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<ui::WaitableLoaderButton> _loadingButton;
  std::string _pointsFormat = "{0}";
  float _openCloseAnimationDuration = 0.3f;

  RewardClaimDelegate& OnClaimClicked() { return _onClaimClicked; }
  const QuestEventRewardDataPtr& Data() const { return _data; }
  std::shared_ptr<platform::engine::RectTransform> Rect();
  RewardStatus CurrentStatus() const { return _currentStatus; }
  // Fire and forget; its failures reach only the error log.
  void SetData(QuestEventRewardDataPtr data);
  void SetPercentPosition(float percent);
  void SetPointsRequired(int32_t points);
  void SetStatus(RewardStatus status, bool force);
  void TriggerClaimed();
  void SetRewardAmount(int32_t amount);
  void ShowLoading();
  platform::async::Task<> PlayOpenAnimationAsync();
  platform::async::Task<> PlayCloseAnimationAsync();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> SetDataAsync(std::shared_ptr<QuestEventsRewardView> self, QuestEventRewardDataPtr data);
  static platform::async::Task<> PlayAnimationAsync(std::shared_ptr<QuestEventsRewardView> self, bool open);
  platform::ui::Animator& Animator();
  void OnClaimButtonClicked();

  QuestEventRewardDataPtr _data;
  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::engine::RectTransform> _rect;
  RewardStatus _currentStatus = RewardStatus::Closed;
  RewardClaimDelegate _onClaimClicked;
  platform::DisposablePtr _click;
};

// Reward views copied from the given template, injected before they wake.
void BindQuestEventsRewardViewFactory(platform::di::DiContainer& container);

}  // namespace game::features::quest_events
