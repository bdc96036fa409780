/*
 * Separates what the card code asks of the server from how it is sent: RodCardsSystem holds the
 * interface, and the final class keeps one result handler per operation behind it. The fetch alone
 * hands data back; the other three report only that they ended, and the cards follow through the
 * state delta and the inventory.
 */
#pragma once
// The four rod operations: each is sent again while the server answers with
// its own failure code (up to the pipeline's retry limit) and any other
// failure requests the white state. A part upgrade refused for its price
// completes normally: nothing was charged and nothing changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"

namespace game::features::cards {

class IRodsNetworkHandler {
 public:
  virtual ~IRodsNetworkHandler() = default;
  // Gives records of the kind RodCardsSystem::InitialiseRodsAsync lays over the default cards; a
  // response without a list gives an empty vector.
  virtual platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> GetUserRodsAsync() = 0;
  virtual platform::async::Task<> UpgradeRodPart(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType type) = 0;
  // Takes no area, so the caller cannot name one; RodCardsSystem learns which area holds the rod
  // from the inventory.
  virtual platform::async::Task<> EquipRod(int16_t rodId) = 0;
  virtual platform::async::Task<> SetRodFavoriteStatus(int16_t rodId, bool isFavorite) = 0;
};

class RodsNetworkHandler final : public IRodsNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IRodsNetworkHandler>;

  // The provider is used only while the handlers are built and is not kept, so it has to supply
  // all four here.
  explicit RodsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);

  platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> GetUserRodsAsync() override;
  platform::async::Task<> UpgradeRodPart(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType type) override;
  platform::async::Task<> EquipRod(int16_t rodId) override;
  platform::async::Task<> SetRodFavoriteStatus(int16_t rodId, bool isFavorite) override;

 private:
  using Rods = std::vector<::Common::Protocol::Data::RodInfoDTO>;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::UserRodsGetRequest,
                               ::Common::Protocol::RequestAndResponse::UserRodsGetResponse, Rods>
      _userRods;
  // With VoidResult nothing from the response reaches the caller, here and in the two handlers
  // below.
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::RodParameterUpgradeRequest,
                               ::Common::Protocol::RequestAndResponse::RodParameterUpgradeResponse, networking::VoidResult>
      _partUpgrade;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::RodSelectRequest,
                               ::Common::Protocol::RequestAndResponse::RodSelectResponse, networking::VoidResult>
      _equip;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::FavoriteRodDeclareRequest,
                               ::Common::Protocol::RequestAndResponse::FavoriteRodDeclareResponse, networking::VoidResult>
      _favourite;
};

}  // namespace game::features::cards
