#pragma once
// What the analytics family tests share: the player state the event models
// read (the equipped lure, the boosters, a duel state, and an inventory the
// test owns), a recorder of the models published on a signal bus, and a
// player-state test with an application container, its bus and the
// analytics service. Compiled once in its own unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/services/analytics/analytics_sdk_model.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/system/device_clock.h"

namespace game::analytics::testing {

using Strings = std::vector<std::string>;

class EquippedRodStandIn final : public player_state::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<player_state::RodCardPtr>& EquippedRod() const override { return Rod; }
  platform::reactive::ReactiveProperty<player_state::RodCardPtr> Rod{nullptr};
};

// What the player-state parameters read besides the inventory.
struct PlayerStateFakes {
  PlayerStateFakes();
  // Soft 120, hard 7, location 3, stars 40, rank 5, written straight into
  // `inventory`; lure 12 at level 3 equipped.
  void SetTypicalPlayer(player_state::UserInventory& inventory);
  // The inventory and these, as the application container binds them.
  void Bind(platform::di::DiContainer& container, const std::shared_ptr<player_state::UserInventory>& inventory);

  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equippedLure;
  std::shared_ptr<EquippedRodStandIn> equippedRod;
  std::shared_ptr<player_state::testing::FakeCardsSystem> cards;
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters;
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> player;
  std::shared_ptr<player_state::DuelStateModel> duel;
};

// The seven player-state parameters of the typical player, in order.
services::analytics::SdkParameters TypicalPlayerState();

// One model as a provider reads it.
struct SentEvent {
  std::string Name;
  services::analytics::SdkParameters Parameters;
  // The parameter of that name; fails the test when there is none.
  services::analytics::SdkParameter Param(const std::string& name) const;
};

// Records what is published on a bus from the moment it is asked.
class BusRecorder {
 public:
  explicit BusRecorder(std::shared_ptr<platform::di::SignalBus> bus) : _bus(std::move(bus)) {}
  ~BusRecorder();
  BusRecorder(const BusRecorder&) = delete;
  BusRecorder& operator=(const BusRecorder&) = delete;

  // Every model of type T, as the providers read it.
  template <class T>
  std::shared_ptr<std::vector<SentEvent>> Sent() {
    auto sent = std::make_shared<std::vector<SentEvent>>();
    _subscriptions.push_back(_bus->Subscribe<T>([sent](const T& model) { sent->push_back({model.GetName(), model.GetParameters()}); }));
    return sent;
  }
  // Every model of type T, kept.
  template <class T>
  std::shared_ptr<std::vector<T>> Kept() {
    auto kept = std::make_shared<std::vector<T>>();
    _subscriptions.push_back(_bus->Subscribe<T>([kept](const T& model) { kept->push_back(model); }));
    return kept;
  }
  void Clear();

 private:
  std::shared_ptr<platform::di::SignalBus> _bus;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Warning and Error lines of the game's log.
Strings LinesOf(const Orvendal::Logger::CapturingLogWriter& writer, Orvendal::Logger::CapturingLogWriter::Op op);

class FamiliesRig : public player_state::testing::PlayerStateTest {
 protected:
  FamiliesRig();
  ~FamiliesRig() override;

  void Feed(const std::vector<player_state::ResourcesItemDTO>& items);
  void BindPlayerState() { state.Bind(*container, inventory); }
  // Resolves the bindings made with the container.
  void Start() { container->ResolveRoots(); }
  // Destroys the container, disposing what it disposes.
  void Stop();

  Strings Warnings() const { return LinesOf(*logWriter, player_state::testing::CapturingLogWriter::Op::Warning); }
  Strings Errors() const { return LinesOf(*logWriter, player_state::testing::CapturingLogWriter::Op::Error); }
  void Advance(double seconds) {
    clock->Advance(platform::TimeSpan{static_cast<int64_t>(seconds * platform::TimeSpan::TicksPerSecond)});
  }

  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 1, 10, 0, 0));
  platform::ScopedDeviceClock clockScope{clock};
  PlayerStateFakes state;
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<platform::di::SignalBus> bus;
  std::unique_ptr<BusRecorder> recorder;
};

}  // namespace game::analytics::testing
