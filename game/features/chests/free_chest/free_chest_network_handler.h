/*
 * Gives the free chest an interface for its server calls and an implementation that forwards them
 * to result handlers. Each call returns a task whose value is the protocol's own response record,
 * so turning that record into chest state is left to the awaiting code.
 */
#pragma once
// The free chest's two operations. Neither retries: any failure shows the
// error popup and requests the white state, and the caller's task ends
// with the cancellation.
#include <memory>

#include "game/networking/custom_request_handler_provider.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::features::chests {

// The container binds the implementation under this interface, so callers need no knowledge of the
// handlers behind it.
class IFreeChestNetworkHandler {
 public:
  virtual ~IFreeChestNetworkHandler() = default;
  virtual platform::async::Task<::Common::Protocol::RequestAndResponse::UserFreeChestInfoGetResponse> FreeChestInfoGet() = 0;
  // The way of opening is the caller's choice and is sent as given.
  virtual platform::async::Task<::Common::Protocol::RequestAndResponse::UserFreeChestOpenResponse> FreeChestOpen(
      ::Common::Base::Types::Enums::FreeChestOpenType openType) = 0;
};

class FreeChestNetworkHandler final : public IFreeChestNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IFreeChestNetworkHandler>;

  explicit FreeChestNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);

  platform::async::Task<::Common::Protocol::RequestAndResponse::UserFreeChestInfoGetResponse> FreeChestInfoGet() override;
  platform::async::Task<::Common::Protocol::RequestAndResponse::UserFreeChestOpenResponse> FreeChestOpen(
      ::Common::Base::Types::Enums::FreeChestOpenType openType) override;

 private:
  using InfoRequest = ::Common::Protocol::RequestAndResponse::UserFreeChestInfoGetRequest;
  using InfoResponse = ::Common::Protocol::RequestAndResponse::UserFreeChestInfoGetResponse;
  using OpenRequest = ::Common::Protocol::RequestAndResponse::UserFreeChestOpenRequest;
  using OpenResponse = ::Common::Protocol::RequestAndResponse::UserFreeChestOpenResponse;
  // Both handlers are set in the constructor and read by the coroutines through this, so the
  // object must still exist when a call's body runs.
  networking::ResultHandlerPtr<InfoRequest, InfoResponse, InfoResponse> _info;
  networking::ResultHandlerPtr<OpenRequest, OpenResponse, OpenResponse> _open;
};

}  // namespace game::features::chests
