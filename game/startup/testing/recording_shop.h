#pragma once
// The offers' and the catalogue's start-up calls as start-up tests see them,
// written to the shared call log as "OffersService.Setup <offers> <lure
// offers>" and "ShopItemsProvider.FetchAllItems".
#include <memory>
#include <string>

#include "game/features/shop/offers_service.h"
// A container binding the fake under OffersService reads the service's
// dependency list, so each of them must be complete where it is bound.
#include "game/features/shop/purchases_storage_provider.h"
#include "game/networking/game_session_system.h"
#include "game/networking/shop_networking.h"
#include "game/player_state/user_inventory.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/fishing/shop_faces.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

class RecordingOffers final : public features::shop::OffersService, Recording {
 public:
  explicit RecordingOffers(stand_ins::CallLogPtr log) : Recording(std::move(log), "OffersService") {}
  void Setup(const UserOffers& offers, const LureOffers& lureOffers) override {
    Do("Setup " + std::to_string(offers ? offers->size() : 0) + " " + std::to_string(lureOffers ? lureOffers->size() : 0));
  }
  platform::async::Task<> FetchOffers() override { return Run("FetchOffers"); }
};

class RecordingShopItems final : public fishing::IShopItemsProvider, Recording {
 public:
  explicit RecordingShopItems(stand_ins::CallLogPtr log) : Recording(std::move(log), "ShopItemsProvider") {}
  void FetchAllItems() override { Do("FetchAllItems"); }
};

}  // namespace game::startup::testing
