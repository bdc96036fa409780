#pragma once
// The duel's states over the real session of the session fixture: the
// real duel entry over a real round machine (its ceremonies end at once)
// and duel machine, the recording interface, screens, flights and sounds of
// duel_state_doubles.h, a routine host, and callbacks that write the trigger
// each would fire into the same call log ("fire <trigger>").
#include <memory>
#include <optional>
#include <vector>

#include "game/features/duels/flow/duel_analytics_data.h"
#include "game/features/duels/flow/duel_flow_manager.h"
#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/features/duels/tests/duel_session_fixture.h"
#include "game/features/duels/tests/duel_state_doubles.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/state_machine/duel_state_machine.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/view_entries.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/sdk/crash_reporter.h"

namespace game::features::duels::testing {

using FS = state_machine::FishingGameStates;

class DuelStatesTest : public DuelSessionTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::shared_ptr<BasicStateCallbacks> Basic();
  std::shared_ptr<DuelStateCallbacks> DuelCallbacks();
  std::shared_ptr<DuelResultStateCallbacks> ResultCallbacks();
  // The round interrupted for the duel, as the entry leaves it.
  void InterruptRound();
  // A duel started on the server and finished with `winnerId` and `chest`.
  void PlayFinished(int64_t winnerId, std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO> chest = nullptr);
  // Steps frames of `dt` until `done` holds; false when `frames` ran out.
  bool StepUntil(const std::function<bool()>& done, int frames = 200, float dt = 0.1f);
  bool ChestSlotsShown() const { return chestSlotsData->State().Value().Enabled; }

  CallLog calls;
  platform::sdk::ScopedCrashReporter crashReports;
  std::shared_ptr<state_machine::FishingGameStateMachine> round = std::make_shared<state_machine::FishingGameStateMachine>();
  std::shared_ptr<state_machine::DuelStateMachine> duelMachine = std::make_shared<state_machine::DuelStateMachine>();
  std::shared_ptr<DuelFlowManager> flow;
  std::shared_ptr<player_state::FishingStateModel> fishing =
      std::make_shared<player_state::FishingStateModel>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<RecordingDuelInterface> ui = std::make_shared<RecordingDuelInterface>(calls);
  std::shared_ptr<RecordingRodSelectorButton> rodSelector = std::make_shared<RecordingRodSelectorButton>(calls);
  std::shared_ptr<RecordingResultScreen> resultScreen = std::make_shared<RecordingResultScreen>(calls);
  std::shared_ptr<RecordingFlights> flights = std::make_shared<RecordingFlights>(calls);
  std::shared_ptr<RecordingChestPopups> chestPopups = std::make_shared<RecordingChestPopups>(calls);
  std::shared_ptr<RecordingUiAudio> uiAudio = std::make_shared<RecordingUiAudio>(calls);
  std::shared_ptr<RecordingMixedAudio> mixedAudio = std::make_shared<RecordingMixedAudio>(calls);
  std::shared_ptr<RecordingCurrencyJournal> journal = std::make_shared<RecordingCurrencyJournal>(calls);
  std::shared_ptr<RecordingHub> hub;
  std::shared_ptr<ui::ChestSlotsViewEntryData> chestSlotsData = std::make_shared<ui::ChestSlotsViewEntryData>();
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlots = std::make_shared<ui::ChestSlotsViewEntrySystem>(chestSlotsData);
  std::shared_ptr<ui::DailyChallengeViewEntryData> dailyChallengeData = std::make_shared<ui::DailyChallengeViewEntryData>();
  std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallenge =
      std::make_shared<ui::DailyChallengeViewEntrySystem>(dailyChallengeData);
};

}  // namespace game::features::duels::testing
