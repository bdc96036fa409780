/*
 * Creates one unlock tracker per duel button from the rows of the duel table once the storage is
 * synced, then serves them by button type. The provider is chosen once in that step and shared by
 * the trackers made there, so changing the test setting later does not affect them.
 */
#include "game/features/duels/unlock/duel_unlock_states.h"

#include <algorithm>
#include <vector>

#include "game/features/duels/unlock/duel_unlock_progress_provider.h"
#include "game/features/duels/unlock/duel_unlock_state_tracker.h"
#include "game/features/duels/unlock/duels_unlock_test_settings.h"
#include "game/features/duels/unlock/fake_duel_unlock_progress_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "shared_model/storage/duel_tables_4.h"

namespace game::features::duels {

namespace Grids = ::Common::Storage::GridStorageItems;

DuelUnlockStates::DuelUnlockStates(std::shared_ptr<startup::AppEventsData> appEvents,
                                   std::shared_ptr<DuelsUnlockTestSettings> testSettings,
                                   std::shared_ptr<IDuelUnlockProgressProvider> progressProvider)
    : _appEvents(std::move(appEvents)), _testSettings(std::move(testSettings)), _progressProvider(std::move(progressProvider)) {
  // The handler may be called after this object is gone. The weak pointer to `_alive` has then
  // expired, and `this` is not touched.
  _appEvents->OnStorageSynced.SubscribeOrCall(
      [this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) CreateTrackers();
      },
      true);
}

DuelUnlockStates::~DuelUnlockStates() = default;

// Gives null before the trackers are created and for a button without a row.
std::shared_ptr<ui::IDuelUnlockStateTracker> DuelUnlockStates::GetUnlockState(ButtonType buttonType) {
  const auto found = _trackers.find(buttonType);
  return found != _trackers.end() ? found->second : nullptr;
}

std::shared_ptr<IDuelUnlockProgressProvider> DuelUnlockStates::ChooseProvider() const {
#if ORV_DEVELOPER_TOOLS
  if (_testSettings && _testSettings->UseTestValues) return std::make_shared<FakeDuelUnlockProgressProvider>(_testSettings);
#endif
  return _progressProvider;
}

void DuelUnlockStates::CreateTrackers() {
  const auto provider = ChooseProvider();
  std::vector<std::shared_ptr<Grids::DuelGRSI>> rows;
  for (const auto& [type, row] : Grids::DuelGSI::Instance()->Values()) rows.push_back(row);
  // A stable sort keeps rows of the same button in their table order, which decides the one that
  // is kept. Buttons 2, 1a, 1b become 1a, 1b, 2, and 1b is reported and skipped.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ButtonType() < b->ButtonType(); });
  for (const auto& row : rows) {
    // Checked before `emplace`, whose arguments are evaluated first: a duplicate would otherwise
    // build and subscribe a tracker only to drop it, with no message.
    if (_trackers.contains(row->ButtonType())) {
      platform::engine::EngineLog::LogError("DuelUnlockStates: a second duel row for the button " + ToString(row->ButtonType()) +
                                            "; the first is kept");
      continue;
    }
    _trackers.emplace(row->ButtonType(), std::make_shared<DuelUnlockStateTracker>(row->UnlockType(), row->UnlockValue(),
                                                                                  row->HintKey(), provider, _appEvents));
  }
}

}  // namespace game::features::duels
