#pragma once
// The player's offers: turns the server's offer records into shop items,
// keeps them in the offers model and, once per frame, disables the offers
// that were bought or have expired. An unbought free offer never expires:
// its end moves on to the end of the day each time it passes. Any purchase
// runs a pass at once, so a bought offer is off before the next frame.
#include <memory>
#include <optional>
#include <vector>

#include "game/fishing/shop_faces.h"
#include "game/player_state/shop_items.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace game::networking {
class IShopNetworking;
class IGameSessionSystem;
}  // namespace game::networking
namespace game::player_state {
class UserInventory;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::features::shop {

class IPurchasesProvider;

class OffersService : public fishing::IOffersService {
 public:
  static constexpr const char* DebugPrefix = "[OffersService]";
  using UserOffers = std::optional<std::vector<::Common::Protocol::Data::UserOfferDTO>>;
  using LureOffers = std::optional<std::vector<::Common::Protocol::Data::LureOfferDTO>>;
  using Interfaces = platform::di::Contracts<fishing::IOffersService>;
  using Dependencies =
      platform::di::Deps<player_state::OffersModel, fishing::IShopService, IPurchasesProvider, networking::IShopNetworking,
                         player_state::UserInventory, Quellbay::Utils::CoroutineManager, networking::IGameSessionSystem>;

  OffersService(std::shared_ptr<player_state::OffersModel> offersModel, std::shared_ptr<fishing::IShopService> shopService,
                std::shared_ptr<IPurchasesProvider> purchasesProvider,
                std::shared_ptr<networking::IShopNetworking> shopNetworking,
                std::shared_ptr<player_state::UserInventory> userInventory,
                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                std::shared_ptr<networking::IGameSessionSystem> gameSession);
  ~OffersService() override;

  // Once, by the start-up, with the start-up data's offers.
  virtual void Setup(const UserOffers& userOffers, const LureOffers& lureOffers);
  // The session is invalidated and the task faults when either list fails.
  platform::async::Task<> FetchOffers() override;
  // After an ad-paid refresh of the lure shop.
  void UpdateLureOffers(const std::vector<::Common::Protocol::Data::LureOfferDTO>& lureOffers);

  // One tracking pass; the routine runs it every frame.
  void PruneExpiredAndBought();

 protected:
  // For recording fakes of the start-up's tests.
  OffersService() = default;

 private:
  void SaveOffers(std::vector<::Common::Protocol::Data::UserOfferDTO> userOffers,
                  std::vector<::Common::Protocol::Data::LureOfferDTO> lureOffers);
  std::vector<std::shared_ptr<player_state::OfferShopItemModel>> CreateRegularOfferShopModels(
      const std::vector<::Common::Protocol::Data::UserOfferDTO>& offers) const;
  static std::vector<std::shared_ptr<player_state::OfferShopItemModel>> CreateLureOfferShopModels(
      std::vector<::Common::Protocol::Data::LureOfferDTO>& offers);
  void OnLureOffersAdded(const std::vector<::Common::Protocol::Data::LureOfferDTO>& lureOffers);
  void TrackExpirationDates();
  platform::engine::Routine TrackRoutine();

  std::shared_ptr<player_state::OffersModel> _offersModel;
  std::shared_ptr<fishing::IShopService> _shopService;
  std::shared_ptr<IPurchasesProvider> _purchasesProvider;
  std::shared_ptr<networking::IShopNetworking> _shopNetworking;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  std::vector<std::shared_ptr<player_state::OfferShopItemModel>> _trackedItems;
  std::vector<std::shared_ptr<player_state::OfferShopItemModel>> _removalQueue;
  bool _tracking = false;
  std::shared_ptr<char> _alive = std::make_shared<char>();
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::shop
