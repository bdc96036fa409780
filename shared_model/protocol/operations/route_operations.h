#pragma once
// The four route bases every operation derives from: the HTTP method, the
// URL path below the API root, whether the runner may send it beside other
// requests, and the request headers the client must fill.
#include <string>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "libs/serializer/object.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/custom_error_code.h"
#include "shared_model/protocol/custom_operation_code.h"
#include "shared_model/protocol/operations/custom_session_persistence.h"

namespace Common::Protocol::CustomOperations {

class ICustomBaseOperation {
 public:
  virtual ~ICustomBaseOperation() = default;
  // Called with the request right before it is sent; an empty object stands for no request.
  virtual void OnRequestCreated(const Orvendal::ByteParser::Object& request) const = 0;
};

// The hook's interface comes first, at the operation's own address: a call
// through it then needs no thunk that moves `this`, which g++ 12 at -O3
// propagates the caller's object type through at the wrong offset, dropping
// the typed hook's call as unreachable.
template <class TRequest, class TResponse>
class CustomBaseOperation
    : public ICustomBaseOperation,
      public Orvendal::Protocol::Http::Operations::BaseHttpOperation<TRequest, TResponse, CustomOperationCode,
                                                                     CustomErrorCode, ICustomSessionPersistence> {
 public:
  // A request of another record type is a cast error.
  void OnRequestCreated(const Orvendal::ByteParser::Object& request) const final {
    if (!request.HasValue()) return OnRequestCreated(static_cast<const TRequest*>(nullptr));
    const TRequest* typed = request.TryGet<TRequest>();
    if (!typed) throw platform::InvalidCastException();
    OnRequestCreated(typed);
  }
  // Null when the request-created hook is called without a request.
  virtual void OnRequestCreated(const TRequest*) const {}

  std::string ControllerName() const override { return "Operations"; }
  bool IsConcurred() const override { return true; }
  std::vector<std::string> RequiredRequestHeadersEnumerable() const override { return {"Accept-Language"}; }
};

template <class TRequest, class TResponse>
class GetOperation : public CustomBaseOperation<TRequest, TResponse> {
 public:
  std::string RouteName() const override { return "Get"; }
  Orvendal::Protocol::Http::Operations::HttpMethodType HttpMethod() const override {
    return Orvendal::Protocol::Http::Operations::HttpMethodType::Get;
  }
  bool IsAsync() const override { return true; }
  std::vector<std::string> RequiredResponseHeadersEnumerable() const override { return {"Content-Encoding"}; }
};

template <class TRequest, class TResponse>
class PostOperation : public CustomBaseOperation<TRequest, TResponse> {
 public:
  std::string RouteName() const override { return "Post"; }
  Orvendal::Protocol::Http::Operations::HttpMethodType HttpMethod() const override {
    return Orvendal::Protocol::Http::Operations::HttpMethodType::Post;
  }
  bool IsAsync() const override { return false; }
  // Declared only: nothing enciphers a body.
  bool IsEncrypted() const override { return true; }
  std::vector<std::string> RequiredResponseHeadersEnumerable() const override { return {"X"}; }
};

// The parent route's headers, then "Authorization".
inline std::vector<std::string> WithAuthorization(std::vector<std::string> headers) {
  headers.emplace_back("Authorization");
  return headers;
}

template <class TRequest, class TResponse>
class AuthGetOperation : public GetOperation<TRequest, TResponse> {
 public:
  std::string RouteName() const override { return "AGet"; }
  std::vector<std::string> RequiredRequestHeadersEnumerable() const override {
    return WithAuthorization(GetOperation<TRequest, TResponse>::RequiredRequestHeadersEnumerable());
  }
};

template <class TRequest, class TResponse>
class AuthPostOperation : public PostOperation<TRequest, TResponse> {
 public:
  std::string RouteName() const override { return "APost"; }
  std::vector<std::string> RequiredRequestHeadersEnumerable() const override {
    return WithAuthorization(PostOperation<TRequest, TResponse>::RequiredRequestHeadersEnumerable());
  }
};

// Class, route, request, response, code, failure code. Each class is made
// only by its New, in its group's source, so that its vtable, and with it
// every record codec the operation reaches, is compiled there once.
#define ORV_CUSTOM_OPERATION_(Class, Route, Request, Response, Code, Failure)                        \
  class Class final : public Route<RequestAndResponse::Request, RequestAndResponse::Response> {      \
   public:                                                                                           \
    static std::shared_ptr<Class> New();                                                             \
    CustomOperationCode CodeType() const override { return CustomOperationCode::Code; }              \
    CustomErrorCode ErrorCodeType() const override { return CustomErrorCode::Failure; }              \
  };

}  // namespace Common::Protocol::CustomOperations
