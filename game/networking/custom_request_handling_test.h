#pragma once
// Three ways of assembling a request pipeline, shown on the two offer-list
// reads: by the builders (retry by code inside catch-unhandled inside
// get-or-default), by constructing a popup-by-code handler directly inside
// a get-or-default subclass, and from the provider. Bound by the project
// container, asked for by nothing; the offers the game uses come through
// the shop's networking.
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::networking {

class CustomRequestHandlingTest {
 public:
  using UserOffersListGetRequest = ::Common::Protocol::RequestAndResponse::UserOffersListGetRequest;
  using UserOffersListGetResponse = ::Common::Protocol::RequestAndResponse::UserOffersListGetResponse;
  using UserShopLureOffersListGetRequest = ::Common::Protocol::RequestAndResponse::UserShopLureOffersListGetRequest;
  using UserShopLureOffersListGetResponse = ::Common::Protocol::RequestAndResponse::UserShopLureOffersListGetResponse;
  using UserOffers = std::vector<::Common::Protocol::Data::UserOfferDTO>;
  using LureOffers = std::vector<::Common::Protocol::Data::LureOfferDTO>;
  using Dependencies = platform::di::Deps<CustomNetwork, NetworkingErrorHandlingService, ICustomRequestResultHandlerProvider>;

  struct UserOffersListHandler {
    // Silent retries of UserOffersListGetFailed, at most three, half a second
    // apart, under catch-unhandled, under get-or-default; one source of its
    // own gives every layer its token.
    static ResultHandlerPtr<UserOffersListGetRequest, UserOffersListGetResponse, UserOffers> Create(
        std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
        WhiteStateRequest whiteStateRequest);
    static UserOffers OffersResponseToOffers(const UserOffersListGetResponse& response);
  };

  class UserLureOffersListHandler final
      : public CustomResultGetOrDefault<UserShopLureOffersListGetRequest, UserShopLureOffersListGetResponse, LureOffers> {
   public:
    // A popup before every retry of any code, without limit or pause.
    static std::shared_ptr<UserLureOffersListHandler> Create(std::shared_ptr<CustomNetwork> customNetwork,
                                                             std::shared_ptr<NetworkingErrorHandlingService> errorHandler);
    // Carries the token of a source of its own; the default is no offers.
    UserLureOffersListHandler(RequestHandler requestHandler, ResultHandlerDelegate resultConverter);
    static LureOffers OffersResponseToOffers(const UserShopLureOffersListGetResponse& response);
  };

  CustomRequestHandlingTest(std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> networkingErrorHandler,
                            std::shared_ptr<ICustomRequestResultHandlerProvider> customRequestResultHandlerProvider);

  platform::async::Task<UserOffers> GetOffersTest();
  platform::async::Task<UserOffers> GetOffersTest2();
  platform::async::Task<LureOffers> GetLureOffersTest();

 private:
  ResultHandlerPtr<UserOffersListGetRequest, UserOffersListGetResponse, UserOffers> _userOffersListHandler;
  std::shared_ptr<UserLureOffersListHandler> _userLureOffersListHandler;
  ResultHandlerPtr<UserOffersListGetRequest, UserOffersListGetResponse, UserOffers> _offersHandler;
};

}  // namespace game::networking
