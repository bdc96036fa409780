#pragma once
// The daily challenge screen's root view: the end countdown, the leaderboard
// list, the badge that shows while the player's own row is out of view, and
// the close and duel buttons. It only reports presses; the presenter acts.
#include <memory>

#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"
#include "game/ui/model_view_controllers.h"
#include "platform/async/task.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class TimerView;
}

namespace game::features::daily_challenge {

class DailyChallengeBadgeView;
class DailyChallengeListView;

class DailyChallengeView final : public ui::SimpleModelViewController<std::shared_ptr<const DailyChallengeViewData>> {
 public:
  // A bool of the badge's animator: shown while the player's row is out of view.
  static constexpr const char* _badgeIsShowParam = "IsShown";

  DailyChallengeView() = default;
  DailyChallengeView(const DailyChallengeView& other);
  ~DailyChallengeView() override;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  platform::Event<> OnViewEnabled;
  platform::Event<> OnCloseButtonPressed;
  platform::Event<> OnDuelButtonPressed;

  using SimpleModelViewController::UpdateModel;
  // None, or a player without a place, leaves the list as it is.
  void UpdateModel(std::shared_ptr<const DailyChallengeViewData> data) override;
  void UpdateTimeLeft(platform::TimeSpan timeLeft);
  void ShowDuelButton();
  void HideDuelButton();
  void ActivateBadge();

  std::shared_ptr<platform::ui::Text> _title;
  std::shared_ptr<ui::TimerView> _dailyChallengeTimer;
  std::shared_ptr<DailyChallengeListView> _leaderboard;
  std::shared_ptr<DailyChallengeBadgeView> _badgeView;
  std::shared_ptr<platform::ui::Button> _closeButton;
  std::shared_ptr<platform::ui::Button> _duelButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void SetBadgeShown(bool shown);
  void DropListSubscriptions();

  platform::DisposablePtr _visibilitySubscription;
  platform::DisposablePtr _movementSubscription;
  platform::async::Task<> _leaderboardUpdate;
};

}  // namespace game::features::daily_challenge
