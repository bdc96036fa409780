/*
 * Builds three request pipelines once, in the constructor, and sends a default-constructed request
 * through one of them on each call. In the builder-made pipeline a send starts at the
 * catch-unhandled wrapper, goes through the retry handler, and the answer comes back out to be
 * converted into a plain vector of offers. The lure pipeline has no catch-unhandled layer, so its
 * popup handler repeats the send until it succeeds or something throws. The third pipeline takes
 * its assembly from the provider but uses the same operation and converter as the first.
 */
#include "game/networking/custom_request_handling_test.h"
#include "shared_model/protocol/operations/chest_shop_operations.h"

namespace game::networking {

namespace {
using Self = CustomRequestHandlingTest;

// Passed by address as the operation selector, so the retry handler, its wrapper and the
// provider's pipeline all name the same operation.
std::shared_ptr<const CustomNetwork::Operation<Self::UserOffersListGetRequest, Self::UserOffersListGetResponse>> UserOffersOp(
    const Operations& operations) {
  return operations.UserOffersListGetOp;
}

std::shared_ptr<const CustomNetwork::Operation<Self::UserShopLureOffersListGetRequest, Self::UserShopLureOffersListGetResponse>> LureOffersOp(
    const Operations& operations) {
  return operations.UserShopLureOffersListGetOp;
}
}  // namespace

ResultHandlerPtr<Self::UserOffersListGetRequest, Self::UserOffersListGetResponse, Self::UserOffers> Self::UserOffersListHandler::Create(
    std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler,
    WhiteStateRequest whiteStateRequest) {
  const platform::async::CancellationTokenSource source;
  // With three retries a request is sent at most four times: if each answer is
  // UserOffersListGetFailed, the pauses add up to 3 x 500 = 1500 ms. The fourth failure, or a
  // first answer with another code, is returned as a failed container, not thrown; the wrapper
  // turns it into a popup and a white-state request.
  auto retry = CustomRequestRetryByCodeBuilder<UserOffersListGetRequest, UserOffersListGetResponse>()
                   .WithCustomNetwork(customNetwork)
                   .WithOperation(&UserOffersOp)
                   .RetryOnCodes({CustomErrorCode::UserOffersListGetFailed})
                   .MaxRetries(3)
                   .DelayBetweenRetries(std::chrono::milliseconds(500))
                   .WithCancellationToken(source.Token())
                   .Build();
  // This layer's network and operation do the sending when the chain is entered through its
  // SendRequestAsync; the retry handler then works with the delegate it is given. customNetwork is
  // moved here because this is its last use, after the retry builder was given it above.
  auto wrapper = CustomRequestCatchUnhandledBuilder<UserOffersListGetRequest, UserOffersListGetResponse>()
                     .WithErrorHandler(std::move(errorHandler))
                     .WithCustomNetwork(std::move(customNetwork))
                     .WithOperation(&UserOffersOp)
                     .WithInnerRequestHandler(std::move(retry))
                     .WithWhiteStateRequest(std::move(whiteStateRequest))
                     .WithCancellationToken(source.Token())
                     .Build();
  return std::make_shared<CustomResultGetOrDefault<UserOffersListGetRequest, UserOffersListGetResponse, UserOffers>>(
      std::move(wrapper), &OffersResponseToOffers, source.Token(), UserOffers{});
}

Self::UserOffers Self::UserOffersListHandler::OffersResponseToOffers(const UserOffersListGetResponse& response) {
  // A response without a list gives an empty vector, so callers can't tell a missing list from an
  // empty one.
  return response.Offers.value_or(UserOffers{});
}

std::shared_ptr<Self::UserLureOffersListHandler> Self::UserLureOffersListHandler::Create(
    std::shared_ptr<CustomNetwork> customNetwork, std::shared_ptr<NetworkingErrorHandlingService> errorHandler) {
  const platform::async::CancellationTokenSource source;
  // The predicate accepts every code and -1 is neither equal to nor above zero in the retry loop,
  // so the count never runs out. With no delay set, the popup is the only wait between sends. The
  // handler must be owned by a shared_ptr, as its coroutines call shared_from_this.
  auto popup = std::make_shared<CustomRequestPopupByCode<UserShopLureOffersListGetRequest, UserShopLureOffersListGetResponse>>(
      std::move(customNetwork), std::move(errorHandler), &LureOffersOp, [](CustomErrorCode) { return true; }, std::nullopt, -1,
      source.Token());
  return std::make_shared<UserLureOffersListHandler>(std::move(popup), &OffersResponseToOffers);
}

// The temporary source here is separate from the one in Create, so this layer and the popup
// handler inside it don't share a cancellation state.
Self::UserLureOffersListHandler::UserLureOffersListHandler(RequestHandler requestHandler, ResultHandlerDelegate resultConverter)
    : CustomResultGetOrDefault(std::move(requestHandler), std::move(resultConverter), platform::async::CancellationTokenSource().Token(),
                               LureOffers{}) {}

Self::LureOffers Self::UserLureOffersListHandler::OffersResponseToOffers(const UserShopLureOffersListGetResponse& response) {
  return response.LureOffers.value_or(LureOffers{});
}

// Both shared pointers are passed as copies because each is needed by two pipelines. Only the
// white-state callback is taken from the provider's parts, not the token, so cancelling the
// provider's source doesn't reach the first two pipelines. The provider is dereferenced at once
// and must not be null.
CustomRequestHandlingTest::CustomRequestHandlingTest(std::shared_ptr<CustomNetwork> customNetwork,
                                                     std::shared_ptr<NetworkingErrorHandlingService> networkingErrorHandler,
                                                     std::shared_ptr<ICustomRequestResultHandlerProvider> customRequestResultHandlerProvider)
    : _userOffersListHandler(
          UserOffersListHandler::Create(customNetwork, networkingErrorHandler, customRequestResultHandlerProvider->PipelineParts().WhiteState)),
      _userLureOffersListHandler(UserLureOffersListHandler::Create(customNetwork, networkingErrorHandler)),
      _offersHandler(customRequestResultHandlerProvider->DataOrDefaultRequestHandler<UserOffersListGetRequest, UserOffersListGetResponse, UserOffers>(
          &UserOffersOp, &UserOffersListHandler::OffersResponseToOffers, UserOffers{}, ErrorCodes{})) {}

platform::async::Task<Self::UserOffers> CustomRequestHandlingTest::GetOffersTest() {
  return _userOffersListHandler->HandleResultAsync(UserOffersListGetRequest{});
}

// Same request and converter as GetOffersTest, run through the provider's pipeline.
platform::async::Task<Self::UserOffers> CustomRequestHandlingTest::GetOffersTest2() {
  return _offersHandler->HandleResultAsync(UserOffersListGetRequest{});
}

platform::async::Task<Self::LureOffers> CustomRequestHandlingTest::GetLureOffersTest() {
  return _userLureOffersListHandler->HandleResultAsync(UserShopLureOffersListGetRequest{});
}

}  // namespace game::networking
