#pragma once
// The claim popup of the event-points rewards the player can still take,
// one slot per reward and one claim-all button; its presenter starts the
// reward flights from the slots' icon contents.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/features/quest_events/data/quest_event_records.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::services::dynamic_assets {
class DirectMaterialProvider;
class QuestEventsSpriteProvider;
}  // namespace game::services::dynamic_assets
namespace game::ui {
class WaitableLoaderButton;
}

namespace game::features::quest_events {

class AsyncImage;
class QuestEventRewardIcon;

// Each reward shown with the rectangle of its icon content, in slot order.
using ShownRewardsMap = std::vector<std::pair<QuestEventRewardDataPtr, std::shared_ptr<platform::engine::RectTransform>>>;

class IQuestEventClaimView {
 public:
  virtual ~IQuestEventClaimView() = default;
  virtual platform::Event<>& ClaimAllClicked() = 0;
  // None until the first fill has ended; the previous one while a new runs.
  virtual std::shared_ptr<const ShownRewardsMap> ShownRewards() const = 0;
  virtual void SetData(QuestEventDataPtr activeQuestEvent) = 0;
  virtual void ShowLoading(bool show) = 0;
  virtual platform::async::Task<> SetBackgroundAsync(std::string matId) = 0;
  virtual platform::async::Task<> SetIconAsync(std::string spriteId) = 0;
};

// One slot of the popup.
class QuestEventClaimRewardView final : public platform::engine::Component {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;

  // Set in the layout.
  std::shared_ptr<QuestEventRewardIcon> _rewardIcon;

  // Shows the slot; a final card reward glows once its content is on.
  platform::async::Task<> SetData(QuestEventRewardDataPtr rewardData);
  void Hide() { gameObject().SetActive(false); }
  std::shared_ptr<platform::engine::RectTransform> GetActiveContent() const;

 private:
  static platform::async::Task<> SetDataAsync(std::shared_ptr<QuestEventClaimRewardView> self, QuestEventRewardDataPtr rewardData);
};

class QuestEventClaimView final : public ui::BaseViewController, public IQuestEventClaimView {
 public:
  using Dependencies =
      platform::di::Deps<services::dynamic_assets::DirectMaterialProvider, services::dynamic_assets::QuestEventsSpriteProvider>;
  using Interfaces = platform::di::Contracts<IQuestEventClaimView>;

  // Set in the layout; the slots' count is the most rewards shown.
  std::shared_ptr<platform::ui::Text> _eventName;
  std::shared_ptr<platform::ui::Button> _claimAllButton;
  std::vector<std::shared_ptr<QuestEventClaimRewardView>> _claimRewards;
  std::shared_ptr<ui::WaitableLoaderButton> _loadingButton;
  std::shared_ptr<AsyncImage> _backgroundImage;
  std::shared_ptr<AsyncImage> _iconImage;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::dynamic_assets::DirectMaterialProvider> directMaterialProvider,
                 std::shared_ptr<services::dynamic_assets::QuestEventsSpriteProvider> questEventsSpriteProvider);

  platform::Event<>& ClaimAllClicked() override { return _claimAllClicked; }
  std::shared_ptr<const ShownRewardsMap> ShownRewards() const override { return _shownRewards; }
  // Fire and forget: a failed fill reaches only the error log.
  void SetData(QuestEventDataPtr activeQuestEvent) override;
  // Opened rewards and closed ones the points with open quests reach, in
  // event order; the last as many as there are slots.
  std::vector<QuestEventRewardDataPtr> GetRewardsToShow(const std::vector<QuestEventRewardDataPtr>& questEventRewards,
                                                        int32_t pointsWithOpenQuests) const;
  // Slot after slot; ShownRewards is replaced once all are done.
  platform::async::Task<> ShowRewards(std::vector<QuestEventRewardDataPtr> rewardsToShow);
  void ShowLoading(bool show) override;
  platform::async::Task<> SetBackgroundAsync(std::string matId) override;
  platform::async::Task<> SetIconAsync(std::string spriteId) override;
  void SetEventName(std::string eventName);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static platform::async::Task<> ShowRewardsAsync(std::shared_ptr<QuestEventClaimView> self,
                                                  std::vector<QuestEventRewardDataPtr> rewardsToShow);
  void OnClaimAllClicked();

  std::shared_ptr<services::dynamic_assets::DirectMaterialProvider> _directMaterialProvider;
  std::shared_ptr<services::dynamic_assets::QuestEventsSpriteProvider> _questEventsSpriteProvider;
  platform::Event<> _claimAllClicked;
  std::shared_ptr<const ShownRewardsMap> _shownRewards;
};

}  // namespace game::features::quest_events
