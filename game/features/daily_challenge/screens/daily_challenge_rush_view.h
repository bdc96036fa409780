#pragma once
// The rush panel of the daily challenge screen, shown only while the player
// is first: a countdown until the rush window opens, then the rush duels
// left with their hint.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/system/date_time.h"

namespace platform::ui {
class Animator;
class Text;
}  // namespace platform::ui
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class TimerView;
}

namespace game::features::daily_challenge {

struct DailyChallengeRushMechanicData {
  DailyChallengeRushMechanicData(bool isActive, bool isRushVisible, int32_t duelsLeft)
      : IsReady(isActive), IsRushVisible(isRushVisible), DuelsLeft(duelsLeft) {}
  // The rush window is open.
  bool IsReady = false;
  // The player is first.
  bool IsRushVisible = false;
  int32_t DuelsLeft = 0;
  bool operator==(const DailyChallengeRushMechanicData&) const = default;
};

class DailyChallengeRushView final : public platform::engine::Component {
 public:
  static constexpr const char* _showTrigger = "ShowRush";
  static constexpr const char* LockedStateTextKey = "RushMechanicLockedState";
  // The hint for one, two and three duels left.
  static constexpr std::array<const char*, 3> RushTextKeys = {"RushMechanicOneDuelLeft", "RushMechanicTwoDuelsLeft",
                                                              "RushMechanicThreeDuelsLeft"};

  DailyChallengeRushView() = default;
  DailyChallengeRushView(const DailyChallengeRushView& other);

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The second one is the countdown's; none leaves it unwritten.
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> timerLocalisation);
  void Init(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider);

  // More than three duels left have no hint: the text is emptied.
  void UpdateData(const DailyChallengeRushMechanicData& data);
  void UpdateTimeLeft(platform::TimeSpan timeLeft);

  std::shared_ptr<platform::engine::GameObject> _readyState;
  std::shared_ptr<platform::engine::GameObject> _lockedState;
  std::shared_ptr<platform::ui::Animator> _readyStateAnimator;
  std::shared_ptr<platform::ui::Animator> _lockedStateAnimator;
  std::shared_ptr<platform::ui::Text> _duelCount;
  std::shared_ptr<platform::ui::Text> _rushText;
  std::shared_ptr<ui::TimerView> _lockedText;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
};

}  // namespace game::features::daily_challenge
