#pragma once
// The fish collections over real parts: an inventory fed as start-up feeds
// it, the area lookup and the area names from a balance store of three
// areas, the real pending rewards, and a lure-card store the test fills in
// its own order. Both logs are captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/capturing_log_writer.h"
#include "shared_model/enums/item_type.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace game::networking {
class ApiOperationHandlerBinding;
}
namespace platform::di {
class DiContainer;
}
namespace game::player_state {
class CustomFishValidator;
class ItemConsts;
class UserInventory;
}  // namespace game::player_state
namespace game::services::collection_rewards {
class CollectionRewardsData;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::startup {
class AppEventsData;
}
namespace platform::async {
class CancellationTokenSource;
}

namespace game::features::collections::testing {

class FakeLureCards final : public player_state::ILureCardsData {
 public:
  const player_state::LureCardDictionary& Lures() const override { return lures; }
  platform::reactive::ReactiveDictionary<int16_t, player_state::LureCardPtr> lures;
};

class CollectionsTest : public services::balancing::testing::BalancingTest {
 protected:
  CollectionsTest();
  ~CollectionsTest() override;
  // Areas 2, 1 and 3 in this order, named "River", "Lake" and "Sea"; area 3
  // needs 10 stars. Fish 21 and 22 live in area 2, 11, 12 and 13 in area 1,
  // 70 in area 7, which is no area of the table.
  void SetUp() override;
  void TearDown() override;

  void AddCard(int16_t fishId, int32_t locationId, std::string name);
  void Give(::Common::Base::Types::Enums::ItemType type, int16_t id, int32_t value);
  void Catch(int16_t fishId, uint8_t stars, int32_t length, int32_t weight, double points);
  // Builds the model over what the store and inventory hold now and runs Setup.
  void Build();
  const CollectionsLocationData& Location(int32_t id) const;
  std::vector<std::string> Warnings() const { return log->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning); }
  // Binds what the collections model is built from: the lure cards, the
  // balancing, the localisation, the inventory, the pending rewards and the
  // area lookup.
  void BindCollectionsSources(platform::di::DiContainer& container) const;
  void BindInventory(platform::di::DiContainer& container) const;

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture engineLog;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log;
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing;
  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation;
  std::shared_ptr<services::collection_rewards::CollectionRewardsData> rewards;
  std::shared_ptr<FakeLureCards> cards = std::make_shared<FakeLureCards>();
  std::shared_ptr<FishCollectionsData> data = std::make_shared<FishCollectionsData>();
  std::shared_ptr<FishCollectionsModel> model;

 private:
  std::shared_ptr<networking::ApiOperationHandlerBinding> binding_;
  std::shared_ptr<player_state::CustomFishValidator> validator_;
  std::shared_ptr<platform::async::CancellationTokenSource> tokenSource_;
};

}  // namespace game::features::collections::testing
