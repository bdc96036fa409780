#pragma once
// The reward chest of a finished duel flies from the result screen into its
// chest slot; a chest that found no slot opens its popup when it lands.
// Anyone may wait for the flight to be over. Main thread.
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"

namespace game::player_state {
class ChestData;
class DuelStateModel;
}  // namespace game::player_state
namespace game::features::chests {
class ChestsService;
}
namespace game::ui {
class IChestPopupOpener;
class IUiItemsFlyMechanicsService;
}  // namespace game::ui

namespace game::features::duels {

class IDuelResultScreenView;

// What the lessons that hold the chest slots' input wait for.
class IDuelChestMechanics {
 public:
  virtual ~IDuelChestMechanics() = default;
  // True when no chest flies (at once then), false when `timeout` passed
  // first (none: no limit); cancelled by `token`.
  virtual platform::async::Task<bool> WaitForFlyingChests(std::optional<platform::TimeSpan> timeout = std::nullopt,
                                                          platform::async::CancellationToken token = {}) = 0;
};

class DuelChestMechanics final : public IDuelChestMechanics {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel, chests::ChestsService, ui::IChestPopupOpener,
                                          ui::IUiItemsFlyMechanicsService, IDuelResultScreenView>;
  using Interfaces = platform::di::Contracts<IDuelChestMechanics>;

  // How long the result waits for a landing before it goes on without it.
  static constexpr int64_t FlightTimeoutMs = 10000;

  DuelChestMechanics(std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<chests::ChestsService> chestsService,
                     std::shared_ptr<ui::IChestPopupOpener> chestSceneMechanics,
                     std::shared_ptr<ui::IUiItemsFlyMechanicsService> flyMechanics,
                     std::shared_ptr<IDuelResultScreenView> resultScreen);
  ~DuelChestMechanics() override;
  DuelChestMechanics(const DuelChestMechanics&) = delete;
  DuelChestMechanics& operator=(const DuelChestMechanics&) = delete;

  // Flies the duel's reward chest; true once it has landed, at once when
  // there is none or it is empty, cancelled when it has not landed in time
  // (the flight itself goes on).
  platform::async::Task<bool> TryShowFlyingChest();
  platform::async::Task<bool> WaitForFlyingChests(std::optional<platform::TimeSpan> timeout = std::nullopt,
                                                  platform::async::CancellationToken token = {}) override;

 private:
  struct Flight;

  void Landed(const std::shared_ptr<Flight>& flight);
  void ShowChestReward(const std::shared_ptr<player_state::ChestData>& chest);

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<chests::ChestsService> _chestsService;
  std::shared_ptr<ui::IChestPopupOpener> _chestSceneMechanics;
  std::shared_ptr<ui::IUiItemsFlyMechanicsService> _flyMechanics;
  std::shared_ptr<IDuelResultScreenView> _resultScreen;
  // Set while nothing flies; every waiter of a reset event is released by
  // the next landing.
  std::shared_ptr<platform::async::TaskCompletionSource<>> _flyingChestSynchronisation;
  // Flights not landed yet, a timed-out one included.
  std::vector<std::shared_ptr<Flight>> _flights;
  std::shared_ptr<void> _alive = std::make_shared<char>();
};

}  // namespace game::features::duels
