/*
 * Declares the hand-driven sources and handlers behind the rods tab tests, and the fixture that
 * joins them to the real tab. Tests steer the tab by assigning the reactive properties, by setting
 * a failure or a hold on rod requests, and by running stored load callbacks themselves. The
 * fixture's simple members are initialised in place, in declaration order; the services, model and
 * view system follow in the constructor body. Asynchronous work advances only as the engine is
 * stepped or a test releases it.
 */
#pragma once
// The rods tab's model and view system over the real rod cards, rods system
// and boosters service, with scripted rod requests, boosters, area changes
// and loads: rods 1 (areas 1, 2), 2 (area 2), 3 and 4 (area 1), the player in
// area 1. Built in rods_tab_fixture.cpp, so that a test unit compiles only
// the parts of the tab it reaches.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_property.h"

namespace game::player_state {
// A forward declaration is enough because the fixture holds this type through shared_ptr, whose
// deleter is fixed where the object is created. A test that calls into one of these types must
// include its header.
class PlayerStateModel;
}
namespace game::features::cards {
class BoostersService;
class RodCardsSystem;
}  // namespace game::features::cards
namespace game::features::cards_menu {
class RodMenuModel;
}

namespace game::features::cards_menu::rods_testing {

namespace ps = game::player_state;
using networking::testing::EventLog;
using networking::testing::ScriptedNetwork;
using ps::ItemType;
using ps::PersonalItemType;

// Starts with no rod equipped. This property is separate from the Equipped flag on a card, so
// setting one does not change the other.
class SettableEquippedRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

// The current area starts at 1 and moves only when a test assigns location; the previous area is a
// constant 0.
class FixedLocations final : public ps::ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  int16_t PreviousLocation() const override { return 0; }
  platform::reactive::ReactiveProperty<int16_t> location{1};
};

// Writes each rod request into the log; the next failure, when set, is thrown
// instead of answering, and a held request waits for the test.
class ScriptedRods final : public cards::IRodsNetworkHandler {
 public:
  explicit ScriptedRods(std::shared_ptr<EventLog> log);
  platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> GetUserRodsAsync() override;
  platform::async::Task<> UpgradeRodPart(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType type) override;
  platform::async::Task<> EquipRod(int16_t rodId) override;
  platform::async::Task<> SetRodFavoriteStatus(int16_t rodId, bool isFavorite) override;
  // Used up by the first request that reaches the throw, so it must be set again for a second
  // failure.
  std::exception_ptr failure;
  // Unlike failure, this is not consumed by a request: while it holds a source, each new request
  // waits on that same source.
  std::optional<platform::async::TaskCompletionSource<void>> held;

 private:
  platform::async::Task<> Answer(std::string line);
  std::shared_ptr<EventLog> _log;
};

// Records level loads and leaves their completion to the test. Both vectors grow together, so
// completions[i] belongs to loads[i]: after LoadLevel(2, callback) on a fresh loader, loads[0] is
// 2 and calling completions[0] finishes that load. Dependency loads are neither recorded nor
// completed.
class HeldLoader final : public services::location_loading::IScreenLocationLoaderStrategy {
 public:
  startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool) override {
    loads.push_back(levelId);
    completions.push_back(std::move(onComplete));
    return nullptr;
  }
  startup::ProgressStatePtr LoadLevelDependencies(int32_t, std::function<void()>) override { return nullptr; }
  std::vector<int32_t> loads;
  std::vector<std::function<void()>> completions;
};

// By default the card is neither equipped nor locked; both flags are applied on top of the plain
// test card.
inline ps::RodCardPtr Rod(int16_t id, ps::LocationIdSet areas, bool equipped = false, bool locked = false) {
  return ps::testing::MakeRodCard(id, {}, std::move(areas))->With([&](ps::RodCardData& rod) {
    rod.Equipped = equipped;
    rod.ItemLocked = locked;
  });
}

class RodsTabTest : public ps::testing::PlayerStateTest {
 protected:
  RodsTabTest();
  ~RodsTabTest() override;

  void SetItem(ItemType type, int16_t id, int32_t value);
  void SetPersonal(PersonalItemType item, int32_t value);
  // An opening as the rods tab's root presenter runs it.
  void Open();
  // Steps the engine at most 20 times, and not at all when the task is already complete. A request
  // that is still held uses up all the steps and fails the expectation, so release it before
  // calling this. Result is also where a failed task's exception would be expected to surface.
  template <class T>
  T Complete(const platform::async::Task<T>& task) {
    for (int i = 0; i < 20 && !task.IsCompleted(); ++i) engine.Step();
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  std::vector<int16_t> Shown() const;
  int16_t Selected() const;
  std::vector<std::string> ErrorLines() const;

  // Must stay above rodRequests and network, whose initialisers take this pointer; members are
  // initialised in declaration order.
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  std::shared_ptr<ui::CardMenuSharedData> shared = std::make_shared<ui::CardMenuSharedData>();
  std::shared_ptr<RodsMenuData> data = std::make_shared<RodsMenuData>();
  std::shared_ptr<RodsMenuVData> vData = std::make_shared<RodsMenuVData>();
  std::shared_ptr<cards::RodCardsData> rods = std::make_shared<cards::RodCardsData>();
  std::shared_ptr<FixedLocations> locations = std::make_shared<FixedLocations>();
  // Built from rods and locations, so it has to be declared after both.
  std::shared_ptr<cards::LocationRodCardsData> areaRods = std::make_shared<cards::LocationRodCardsData>(rods, locations);
  std::shared_ptr<SettableEquippedRod> equipped = std::make_shared<SettableEquippedRod>();
  std::shared_ptr<ScriptedRods> rodRequests = std::make_shared<ScriptedRods>(log);
  std::shared_ptr<platform::async::CancellationTokenSource> lifetime = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<HeldLoader> loader = std::make_shared<HeldLoader>();
  ScriptedNetwork network{log};
  // This member and those below it stay null until the constructor body fills them, because each
  // depends on state prepared there.
  std::shared_ptr<cards::RodCardsSystem> system;
  std::shared_ptr<cards::BoostersService> boosters;
  std::shared_ptr<ps::PlayerStateModel> player;
  std::shared_ptr<RodMenuModel> model;
  std::shared_ptr<RodsMenuVSystem> vSystem;
};

}  // namespace game::features::cards_menu::rods_testing
