/*
 * Replaces the card systems' asynchronous loading with logged calls, and builds a rods system that
 * works without rod data. The two recording classes log their loading call through Run, so a
 * script in the log can hold it or make it fail. Card lookups and rod requests are answered
 * directly and leave no entry.
 */
#pragma once
// The card system's start-up calls as start-up tests see them, each written
// to the shared call log ("LureCardsSystem.FetchCards",
// "CardsSystemInitializer.InitializeCardsSystem"); lookups give lure 1's card.
// The real rods system over a game that has no rods.
#include <memory>

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "game/networking/api_protocol.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/balancing/testing/no_rods.h"
#include "game/startup/testing/recording.h"
#include "game/ui/cards/card_view_factories.h"

namespace game::startup::testing {

class RecordingLureCardsSystem final : public player_state::ICardsSystem, Recording {
 public:
  explicit RecordingLureCardsSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "LureCardsSystem") {}
  platform::async::Task<> FetchCards() override { return Run("FetchCards"); }
  // The id is ignored, so a test that asks for lure 5 still gets the card of lure 1. The lookup by
  // item below behaves the same way.
  player_state::LureCardPtr GetLureCardById(int16_t) override { return player_state::testing::MakeLureCard(1); }
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId&) override {
    return player_state::testing::MakeLureCard(1);
  }
};

class RecordingCardsSystemInitializer final : public ui::CardsSystemInitializer, Recording {
 public:
  // The base class is built from an empty first argument and two nulls, which is enough only
  // because the one call made on it is overridden and never reaches the base version.
  explicit RecordingCardsSystemInitializer(stand_ins::CallLogPtr log)
      : CardsSystemInitializer({}, nullptr, nullptr), Recording(std::move(log), "CardsSystemInitializer") {}
  platform::async::Task<> InitializeCardsSystem() override { return Run("InitializeCardsSystem"); }
};

// No rod is ever asked about here.
class NoRodRequests final : public features::cards::IRodsNetworkHandler {
 public:
  // An empty list is a successful answer, so a caller sees a player without rods and not a failed
  // request. The three requests below succeed without doing anything.
  platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> GetUserRodsAsync() override { co_return {}; }
  platform::async::Task<> UpgradeRodPart(int16_t, ::Common::Base::Types::Enums::RodParameterType) override { co_return; }
  platform::async::Task<> EquipRod(int16_t) override { co_return; }
  platform::async::Task<> SetRodFavoriteStatus(int16_t, bool) override { co_return; }
};

// Each call builds a separate system with its own data, handler binding and cancellation source;
// only the inventory and the events object are shared with the caller.
inline std::shared_ptr<features::cards::RodCardsSystem> MakeRodsSystemWithoutRods(
    std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<AppEventsData> appEvents) {
  return std::make_shared<features::cards::RodCardsSystem>(
      std::make_shared<features::cards::RodCardsData>(), std::make_shared<services::balancing::testing::NoRods>(),
      std::make_shared<features::cards::RodCardDataFactory>(inventory, nullptr, nullptr, nullptr),
      std::make_shared<NoRodRequests>(), inventory,
      std::make_shared<networking::ApiOperationHandlerBinding>(), std::move(appEvents),
      std::make_shared<platform::async::CancellationTokenSource>());
}

}  // namespace game::startup::testing
