/*
 * Gives a server operation two faces: untyped interfaces, through which shared code handles
 * whichever operation it is given, and templates that know the request, response, code and session
 * types. A concrete operation supplies its names, headers and failure code through virtual
 * methods; the templates call these on first use and keep the answer, so one object can serve
 * several threads. A decoded response enters as an untyped object, is checked against the
 * operation's response type and goes on to the typed hook.
 */
#pragma once
// What a server operation is on the client side: its code and records, its
// failure code, and for HTTP operations the method, route, headers and the
// two response hooks. One object per operation, shared by all its requests.
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "libs/serializer/enum_decl.h"
#include "libs/protocol_client/network_action.h"
#include "libs/protocol_client/persistence.h"
#include "libs/protocol_client/request_and_response.h"
#include "libs/protocol_client/request_data.h"
#include "libs/serializer/object.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Operations {
ORV_ENUM(HttpMethodType, uint8_t, "Orvendal.Protocol.Http.Operations", Get = 0, Post = 1, Put = 2, Delete = 3)
}  // namespace Orvendal::Protocol::Http::Operations

namespace Orvendal::Protocol::CustomOperations {

// The defaults let IBaseOperation<> name the untyped base. It is specialised before the general
// template is defined, because that one derives from it.
template <class TRequest = void, class TResponse = void>
class IBaseOperation;

template <>
class IBaseOperation<void, void> : public virtual BaseNetwork::INetworkAction {
 public:
  // The result code that stands for failure of this operation.
  virtual int16_t ErrorCode() const = 0;
  virtual const RecordType& ResponseType() const = 0;
};

// Carries the response type for typed subscription.
template <class TRequest, class TResponse>
class IBaseOperation : public virtual IBaseOperation<> {};

template <class TRequest, class TResponse, class TCodeType, class TErrorType>
class BaseOperation : public BaseNetwork::NetworkAction<TRequest, TCodeType>,
                      public virtual IBaseOperation<TResponse, TResponse> {
  // Makes the cast in ErrorCode lossless: a TErrorType value fits the int16_t of the interface.
  static_assert(std::is_same_v<std::underlying_type_t<TErrorType>, int16_t>, "result codes are signed 16-bit");
  static_assert(std::is_base_of_v<Protocol::RequestAndResponse::IBaseRequest, TRequest>, "a request record is an IBaseRequest");
  static_assert(std::is_base_of_v<Protocol::RequestAndResponse::IBaseResponse, TResponse>,
                "a response record is an IBaseResponse");

 public:
  using Request = TRequest;
  using Response = TResponse;

  // Asks ErrorCodeType on the first call rather than in a constructor, where a derived class's
  // override cannot be reached yet. Threads that race here wait for the one that fills the field;
  // if ErrorCodeType throws, the next call tries again.
  int16_t ErrorCode() const override {
    std::call_once(errorCodeOnce_, [this] { errorCode_ = static_cast<int16_t>(ErrorCodeType()); });
    return errorCode_;
  }
  const RecordType& ResponseType() const override { return RecordTypeOf<TResponse>(); }
  virtual TErrorType ErrorCodeType() const = 0;

 private:
  // A once_flag can be neither copied nor moved, so neither can an operation.
  mutable std::once_flag errorCodeOnce_;
  mutable int16_t errorCode_ = 0;
};

}  // namespace Orvendal::Protocol::CustomOperations

namespace Orvendal::Protocol::Http::Operations {

template <class TSession = void>
class IBaseHttpOperation;

template <>
class IBaseHttpOperation<void> : public virtual CustomOperations::IBaseOperation<> {
 public:
  static constexpr std::string_view FullTypeName = "Orvendal.Protocol.Http.Operations.IBaseHttpOperation";

  virtual HttpMethodType HttpMethod() const = 0;
  virtual bool IsConcurred() const = 0;
  virtual bool IsAsync() const = 0;
  virtual const std::vector<std::string>& RequiredRequestHeaders() const = 0;
  // Controller, slash, route: the path below the API root.
  virtual const std::string& GetCanonicalUrl() const = 0;
};

// Split from the untyped interface because the hooks take a particular session type, which code
// that needs just the route or method need not know.
template <class TSession>
class IBaseHttpOperation : public virtual IBaseHttpOperation<> {
 public:
  virtual void OnResponseInner(const ByteParser::Object& response, TSession& sessionPersistence) const = 0;
  virtual void OnResponseHeadersInner(const HeaderMap& headers, TSession& sessionPersistence) const = 0;
};

template <class TRequest, class TResponse, class TCodeType, class TErrorType, class TSession>
class BaseHttpOperation : public CustomOperations::BaseOperation<TRequest, TResponse, TCodeType, TErrorType>,
                          public virtual IBaseHttpOperation<TSession> {
  static_assert(std::is_base_of_v<RequestAndResponse::BaseHttpRequest, TRequest>, "an HTTP request derives from BaseHttpRequest");
  static_assert(std::is_base_of_v<RequestAndResponse::BaseHttpResponse, TResponse>,
                "an HTTP response derives from BaseHttpResponse");
  static_assert(std::is_base_of_v<Interfaces::ISessionPersistence, TSession>, "the session store is an ISessionPersistence");

 public:
  // A response of another record type is a cast error; responses reach this
  // hook only decoded as the operation's own response type.
  void OnResponseInner(const ByteParser::Object& response, TSession& sessionPersistence) const final {
    if (!response.HasValue()) throw platform::NullReferenceException();
    const TResponse* typed = response.TryGet<TResponse>();
    if (!typed) throw platform::InvalidCastException();
    // Overload resolution picks the typed hook here, since `*typed` is a TResponse. An operation
    // that overrides that hook hides this overload by name in its own class, but calls through the
    // interface still arrive here.
    OnResponseInner(*typed, sessionPersistence);
  }
  // The reference stays good for the operation's lifetime, as the list is not changed after the
  // first call.
  const std::vector<std::string>& RequiredRequestHeaders() const final {
    std::call_once(headersOnce_, [this] { requiredRequestHeaders_ = RequiredRequestHeadersEnumerable(); });
    return requiredRequestHeaders_;
  }
  // A ControllerName of "Shop" and a RouteName of "Buy" give "Shop/Buy"; the names are joined as
  // they are, so a slash inside either stays.
  const std::string& GetCanonicalUrl() const final {
    std::call_once(urlOnce_, [this] { canonicalUrl_ = ControllerName() + "/" + RouteName(); });
    return canonicalUrl_;
  }
  virtual std::string ControllerName() const = 0;
  virtual std::string RouteName() const = 0;
  virtual std::vector<std::string> RequiredRequestHeadersEnumerable() const = 0;
  virtual std::vector<std::string> RequiredResponseHeadersEnumerable() const = 0;
  // Operations that act on their own response override this.
  virtual void OnResponseInner(const TResponse&, TSession&) const {}
  void OnResponseHeadersInner(const HeaderMap&, TSession&) const override {}

 private:
  // One flag per value, so asking for the URL does not build the header list.
  mutable std::once_flag headersOnce_;
  mutable std::vector<std::string> requiredRequestHeaders_;
  mutable std::once_flag urlOnce_;
  mutable std::string canonicalUrl_;
};

class HttpOperations : public BaseNetwork::NetworkActions<IBaseHttpOperation<>> {};

}  // namespace Orvendal::Protocol::Http::Operations
