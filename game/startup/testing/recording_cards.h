#pragma once
// The card system's start-up calls as start-up tests see them, each written
// to the shared call log ("LureCardsSystem.FetchCards",
// "CardsSystemInitializer.InitializeCardsSystem"); lookups give lure 1's card.
#include <memory>

#include "game/features/cards/card_view_factories.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/stand_ins/recording_startup_services.h"

namespace game::startup::testing {

class RecordingLureCardsSystem final : public player_state::ICardsSystem, stand_ins::Recording {
 public:
  explicit RecordingLureCardsSystem(stand_ins::CallLogPtr log) : Recording(std::move(log), "LureCardsSystem") {}
  platform::async::Task<> FetchCards() override { return Run("FetchCards"); }
  player_state::LureCardPtr GetLureCardById(int16_t) override { return player_state::testing::MakeLureCard(1); }
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId&) override {
    return player_state::testing::MakeLureCard(1);
  }
};

class RecordingCardsSystemInitializer final : public features::cards::CardsSystemInitializer, stand_ins::Recording {
 public:
  explicit RecordingCardsSystemInitializer(stand_ins::CallLogPtr log)
      : CardsSystemInitializer({}, nullptr, nullptr), Recording(std::move(log), "CardsSystemInitializer") {}
  platform::async::Task<> InitializeCardsSystem() override { return Run("InitializeCardsSystem"); }
};

}  // namespace game::startup::testing
