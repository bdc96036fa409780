#pragma once
// Binds the daily challenge screen into the location scene: the list's row
// and slot pools, the screen's presenter (as the popup state of its id) and
// the badges' presenter, the popup's single view and the parts the
// presenters are given. The fields are the layout's; an empty one fails the
// scene's build and names itself.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::daily_challenge {

class DailyChallengeBadgeView;
class DailyChallengeRushView;
class DailyChallengeView;
class DailyChallengeViewPlaceTweenSettings;

class DailyChallengeViewInstaller final : public platform::engine::MonoInstaller {
 public:
  DailyChallengeViewInstaller() = default;
  DailyChallengeViewInstaller(const DailyChallengeViewInstaller& other);

  void InstallBindings() override;

  std::shared_ptr<DailyChallengeView> _dailyChallengeView;
  std::shared_ptr<DailyChallengeBadgeView> _dailyChallengeBadgeView;
  std::shared_ptr<DailyChallengeRushView> _dailyChallengeRushView;
  std::shared_ptr<platform::engine::GameObject> _playerItemPrototype;
  std::shared_ptr<platform::engine::GameObject> _placeItemPrototype;
  std::shared_ptr<DailyChallengeViewPlaceTweenSettings> _placeTweenSettings;
  std::shared_ptr<platform::engine::Transform> _pool;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::daily_challenge
