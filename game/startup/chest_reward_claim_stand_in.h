#pragma once
// Until the chest opening screen exists nothing would claim a queued chest:
// one frame after the opening's entry turns on, this says which chest opened
// and claims it, so the next queued chest (or the waiting ceremony) follows.
#include <memory>

#include "game/features/chests/opening/chest_reward_data.h"
#include "game/player_state/chest_records.h"
#include "game/ui/view_entries.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::startup {

class ChestRewardClaimStandIn final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::ChestRewardViewEntryData, features::chests::IChestRewardDataAccess,
                                          player_state::IChestRewardModel, Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  ChestRewardClaimStandIn(std::shared_ptr<ui::ChestRewardViewEntryData> entry, std::shared_ptr<features::chests::IChestRewardDataAccess> data,
                          std::shared_ptr<player_state::IChestRewardModel> model,
                          std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines);
  ~ChestRewardClaimStandIn() override;
  void Dispose() override;

 private:
  void Claim();

  std::shared_ptr<ui::ChestRewardViewEntryData> _entry;
  std::shared_ptr<features::chests::IChestRewardDataAccess> _data;
  std::shared_ptr<player_state::IChestRewardModel> _model;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;
  platform::DisposablePtr _subscription;
  platform::engine::RoutineHandle _pending;
  bool _claimPending = false;
};

}  // namespace game::startup
