#pragma once
// The won and lost duel result screen as the result states and the chest
// flight use it.
#include <memory>

#include "platform/system/event.h"

namespace platform::engine {
class GameObject;
}

namespace game::ui {
class DailyChallengeBadgeViewBase;
}

namespace game::player_state {
class ChestData;
class DuelStateModel;
}  // namespace game::player_state

namespace game::features::duels {

// The reward chest on the result screen.
class IDuelResultChestView {
 public:
  virtual ~IDuelResultChestView() = default;
  // What flies into the chest slot.
  virtual platform::engine::GameObject* IconObject() = 0;
  virtual void UpdateForPresentation(const player_state::ChestData& chest) = 0;
};

class IDuelResultScreenView {
 public:
  virtual ~IDuelResultScreenView() = default;
  platform::Event<> ClaimButtonClicked;
  platform::Event<> DailyChallengeButtonClicked;
  // Raised once the rewarded ad of the chest upgrade has succeeded.
  platform::Event<> AdButtonClicked;

  virtual void AssignData(std::shared_ptr<player_state::DuelStateModel> duelStateModel) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ClearData() = 0;
  // Seconds the close animation takes.
  virtual float CloseAnimationDuration() const = 0;
  virtual std::shared_ptr<IDuelResultChestView> Chest() = 0;
  virtual std::shared_ptr<ui::DailyChallengeBadgeViewBase> DailyChallengeBadgeView() const = 0;
};

}  // namespace game::features::duels
