#pragma once
// One entry of the star track: its star threshold, its reward's amount (or
// the area's name), the reward's picture, its state's tints and claim
// button, and its milestone on the bar. The entry's content is switched off
// while its block of the track is outside the visible area; its reward
// picture loads only once the entry is visible, then waits for one of the
// track's loading slots, first come first served among visible entries.
#include <cstdint>
#include <memory>

#include "game/features/collections/star_progress/star_progress_step_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::async {
class AsyncSemaphore;
class ManualResetEvent;
}  // namespace platform::async
namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class WaitableLoaderButton;
}

namespace game::features::collections::star_progress {

class RewardsMilestoneIndicator;
class StarRewardView;

class StarProgressStepView final : public platform::engine::Component {
 public:
  // The star, inline picture 5 of the text's sprite sheet, then the threshold.
  static constexpr const char* starFormat = "<sprite=5>{0}";
  using Dependencies = platform::di::Deps<services::localisation::LocalisationDataProvider>;
  using Interfaces = platform::di::Contracts<>;

  StarProgressStepView();
  // A copy (a pooled entry) has the template's parts, its own unset visible
  // event, no throttle and no listeners.
  StarProgressStepView(const StarProgressStepView& other);
  ~StarProgressStepView() override;

  // Set in the layout.
  std::shared_ptr<RewardsMilestoneIndicator> MilestoneInidcator;
  std::shared_ptr<platform::ui::Text> _starGoal;
  std::shared_ptr<platform::ui::Text> _rewardAmount;
  std::shared_ptr<StarRewardView> _stepRewardView;
  std::shared_ptr<platform::engine::GameObject> _availableTint;
  std::shared_ptr<platform::engine::GameObject> _claimedTint;
  std::shared_ptr<platform::ui::Button> _claimButton;
  std::shared_ptr<ui::WaitableLoaderButton> _waitableLoaderButton;
  std::shared_ptr<platform::engine::GameObject> _firstStepText;
  std::shared_ptr<platform::engine::RectTransform> _centerRect;
  std::shared_ptr<platform::engine::GameObject> _content;

  // Raised with the entry's index when its claim button is pressed.
  platform::Event<int32_t> OnClaimedClicked;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider);

  // Shows the entry's texts and state at once; the task then waits for the
  // entry to be visible, for a loading slot, and for its reward's picture.
  // Cancelling `token`, or destroying the entry, ends either wait (a
  // cancelled wait takes no slot) or the load, and gives the slot back; a
  // failed load fails the task.
  platform::async::Task<> UpdateVisualsAsync(StarProgressStepViewData data, platform::async::CancellationToken token);
  void SetState(StarsProgressStepState state);
  // Follows the visibility of the entry's block: switches the content on
  // before the entry counts as visible, off after it no longer does.
  void SetInsideContainer(bool isInside);
  void SetThrottle(std::shared_ptr<platform::async::AsyncSemaphore> throttle) { _throttle = std::move(throttle); }

  // The reward picture's rectangle, else the entry's centre.
  std::shared_ptr<platform::engine::RectTransform> GetRewardRectTransform() const;
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;
  const std::shared_ptr<ui::WaitableLoaderButton>& LoaderButton() const { return _waitableLoaderButton; }
  int32_t StepId() const { return _stepId; }
  bool IsVisible() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static platform::async::Task<> LoadRewardAsync(std::shared_ptr<StarProgressStepView> self,
                                                 StarProgressStepViewData data, platform::async::CancellationToken token);
  void OnClaimButtonClicked();

  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  // Shared with a wait still under way when the entry goes.
  std::shared_ptr<platform::async::ManualResetEvent> _visibleEvent;
  std::shared_ptr<platform::async::AsyncSemaphore> _throttle;
  // Cancelled when the entry is destroyed.
  platform::async::CancellationTokenSource _lifetime;
  int32_t _stepId = 0;
  platform::DisposablePtr _click;
};

}  // namespace game::features::collections::star_progress
