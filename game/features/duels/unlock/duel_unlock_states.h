#pragma once
// The duel buttons' unlock trackers, one per button of the duel table, made
// once the balance data is synced. A developer build may feed them the debug
// settings' values instead of the player's progress.
#include <map>
#include <memory>

#include "game/ui/duel_faces.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/duel_type.h"

namespace game::startup {
class AppEventsData;
}

namespace game::features::duels {

class DuelUnlockProgressProvider;
class DuelUnlockStateTracker;
class DuelsUnlockTestSettings;
class IDuelUnlockProgressProvider;

class DuelUnlockStates final : public ui::IDuelUnlockStates {
 public:
  using ButtonType = ::Common::Base::Types::Enums::ButtonType;
  using Dependencies = platform::di::Deps<startup::AppEventsData, DuelsUnlockTestSettings, DuelUnlockProgressProvider>;
  using Interfaces = platform::di::Contracts<ui::IDuelUnlockStates>;

  DuelUnlockStates(std::shared_ptr<startup::AppEventsData> appEvents, std::shared_ptr<DuelsUnlockTestSettings> testSettings,
                   std::shared_ptr<IDuelUnlockProgressProvider> progressProvider);
  ~DuelUnlockStates() override;
  DuelUnlockStates(const DuelUnlockStates&) = delete;
  DuelUnlockStates& operator=(const DuelUnlockStates&) = delete;

  // None for a button the duel table has no row for, and before the sync.
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(ButtonType buttonType) override;

 private:
  void CreateTrackers();
  std::shared_ptr<IDuelUnlockProgressProvider> ChooseProvider() const;

  std::shared_ptr<startup::AppEventsData> _appEvents;
  std::shared_ptr<DuelsUnlockTestSettings> _testSettings;
  std::shared_ptr<IDuelUnlockProgressProvider> _progressProvider;
  std::map<ButtonType, std::shared_ptr<DuelUnlockStateTracker>> _trackers;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::features::duels
