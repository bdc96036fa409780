#pragma once
// The duel session over both real sides, a real inventory with its
// boosters and the chests service, its three handlers on one scripted
// exchange (each send logged as "send <operation>"), a game session that
// counts its invalidations and the frame loop for the finish's wait.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/features/duels/tests/duels_fixture.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/counting_game_session.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/duel_state_model.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/request_and_response/duel_records.h"

namespace game::networking {
class ApiOperationHandlerBinding;
}
namespace game::player_state {
class UserInventory;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::duels::testing {

namespace RAR = ::Common::Protocol::RequestAndResponse;
using Answer = networking::testing::ScriptedNetwork::Answer;
using Code = ::Common::Protocol::CustomErrorCode;
using networking::testing::ScriptedNetwork;
using Strings = std::vector<std::string>;

constexpr int64_t PlayerId = 501;
constexpr int64_t BotId = 902;
constexpr int64_t FoundDuelId = 77;

// Replies as the server sends them.
Answer Found(int64_t duelId = FoundDuelId, int64_t botId = BotId);
Answer Lures(std::vector<int16_t> lures);
Answer BotLure(int16_t lure);
Answer Started(int32_t duration = 60, bool surrender = false);
Answer Finished(int64_t winnerId, std::optional<std::vector<player_state::ItemValue>> rewards, int32_t rank,
                std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO> chest = nullptr);
Answer Cancelled(int32_t rank);
// An operation failure that carries no result code.
Answer Uncoded();
// A chest slot record; storage id 0 leaves it empty, index 0 is no slot.
std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO> ChestSlot(uint8_t index, int16_t storageId);

// The opponent search as the server answers it, its answer kept back while
// `hold` is set until Release.
class HeldMatchmaking final : public networking::IMatchmakingNetworkHandler {
 public:
  explicit HeldMatchmaking(std::shared_ptr<networking::IMatchmakingNetworkHandler> inner) : inner_(std::move(inner)) {}
  platform::async::Task<RAR::DuelOpponentFindResponse> DuelFindOpponentAsync(::Common::Base::Types::Enums::DuelType duelType) override;
  void Release();

  bool hold = false;

 private:
  std::shared_ptr<networking::IMatchmakingNetworkHandler> inner_;
  std::shared_ptr<platform::async::TaskCompletionSource<void>> gate_;
};

class DuelSessionTest : public DuelsTest {
 protected:
  DuelSessionTest();
  ~DuelSessionTest() override;
  void SetUp() override;
  void TearDown() override;

  // The player's boosters 1 (Weight) and 2 (Speed) with these amounts.
  void SetBoosters(int32_t weight, int32_t speed);
  // An opponent found for a duel of `type`, its lures fetched and selected.
  void ReachLureSelected(DuelType type, std::vector<int16_t> lures = {31});
  // Frames until `task` ends; false when it is still running after `frames`.
  template <class T>
  bool Drive(const platform::async::Task<T>& task, int frames = 10) {
    for (int frame = 0; frame < frames && !task.IsCompleted(); ++frame) engine.Step(1, 0.1f);
    return task.IsCompleted();
  }
  // The error a task ended with (a cancellation too), as "<name>: <message>"; empty when none.
  template <class T>
  static std::string FailureOf(const platform::async::Task<T>& task) {
    return task.IsFaulted() || task.IsCanceled() ? platform::ExceptionToString(task.Exception()) : std::string();
  }
  // The five chest entries, all empty.
  void SetUpChestSlots();
  Strings Sends() const;
  Strings Infos() const;
  // The engine log's errors (the recursion guard writes there).
  Strings EngineErrors() const;
  // Counts each of the three events into `events` as "started", "resumed", "result".
  void ListenToEvents();

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture console;
  std::shared_ptr<networking::testing::EventLog> log = std::make_shared<networking::testing::EventLog>();
  ScriptedNetwork scripted{log};
  std::shared_ptr<networking::testing::CountingGameSession> session = std::make_shared<networking::testing::CountingGameSession>();
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding;
  std::shared_ptr<HeldMatchmaking> matchmaking;
  std::shared_ptr<player_state::UserInventory> realInventory;
  std::shared_ptr<cards::BoostersService> boosters;
  std::shared_ptr<chests::ChestsService> chests;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  // The routine host of the chests service, for the tests' delayed calls too.
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  // What the chest upgrade answers; none refuses it.
  std::shared_ptr<std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO>> upgradedChest =
      std::make_shared<std::shared_ptr<::Common::Protocol::Data::ChestSlotDTO>>();
  std::shared_ptr<player_state::DuelStateModel> duel;
  std::shared_ptr<DuelManager> manager;
  Strings events;
  platform::CompositeDisposable subscriptions;
};

}  // namespace game::features::duels::testing
