#pragma once
// What the analytics family tests share: the player state the event models
// read (an inventory fed by server deltas, an equipped lure, the boosters, a
// duel state), an application container with its signal bus and the
// analytics service, the fakes a test binds into it, and a recorder of the
// models published on the bus. Compiled once in its own unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/services/analytics/analytics_sdk_model.h"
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

// One model as a provider reads it.
struct SentEvent {
  std::string Name;
  services::analytics::SdkParameters Parameters;
  // The parameter of that name; fails the test when there is none.
  services::analytics::SdkParameter Param(const std::string& name) const;
  std::vector<std::string> ParamNames() const;
};

class FamiliesRig : public player_state::testing::PlayerStateTest {
 protected:
  FamiliesRig();
  ~FamiliesRig() override;

  // Soft 120, hard 7, location 3, stars 40, rank 5; lure 12 at level 3 equipped.
  void FeedTypicalPlayer();
  void Feed(const std::vector<player_state::ResourcesItemDTO>& items);

  // The inventory, the equipped cards, the cards, the boosters and the duel
  // state, as the application container binds them.
  void BindPlayerState();
  template <class T>
  void BindInstance(std::shared_ptr<T> instance) {
    container->Bind<T>().FromInstance(std::move(instance));
  }
  // Resolves the bindings made with the container.
  void Start() { container->ResolveRoots(); }
  // Destroys the container, disposing what it disposes.
  void Stop();

  // Every model of type T published from now on, as the providers read it.
  template <class T>
  std::shared_ptr<std::vector<SentEvent>> RecordSent() {
    auto sent = std::make_shared<std::vector<SentEvent>>();
    subscriptions.push_back(bus->Subscribe<T>([sent](const T& model) {
      sent->push_back({model.GetName(), model.GetParameters()});
    }));
    return sent;
  }
  // How many models of type T are published from now on.
  template <class T>
  std::shared_ptr<int> CountPublished() {
    auto count = std::make_shared<int>(0);
    subscriptions.push_back(bus->Subscribe<T>([count](const T&) { ++*count; }));
    return count;
  }

  Strings Warnings() const;
  Strings Errors() const;
  // The seven player-state parameters of the typical player, in order.
  static services::analytics::SdkParameters TypicalPlayerState();

  void Advance(double seconds) {
    clock->Advance(platform::TimeSpan{static_cast<int64_t>(seconds * platform::TimeSpan::TicksPerSecond)});
  }

  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 1, 10, 0, 0));
  platform::ScopedDeviceClock clockScope{clock};
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equippedLure;
  std::shared_ptr<EquippedRodStandIn> equippedRod;
  std::shared_ptr<player_state::testing::FakeCardsSystem> cards;
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters;
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> player;
  std::shared_ptr<player_state::DuelStateModel> duel;
  std::shared_ptr<platform::di::DiContainer> container;
  std::shared_ptr<platform::di::SignalBus> bus;
  std::vector<platform::DisposablePtr> subscriptions;
};

}  // namespace game::analytics::testing
