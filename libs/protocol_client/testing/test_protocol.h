/*
 * Gives the protocol tests a small service to talk to: two operations with their records, a delta,
 * a session, a configuration and the means to build answers. A test serializes a record with Bytes
 * and wraps the result with Frame to get what a server would send back; both go through the one
 * serializer that Binary holds. The session and the configuration keep their values in public
 * fields, so a test shapes the headers or the address by assigning to them before it sends.
 */
#pragma once
// Operations, routes, records and stores of the tests' own, and the frame
// builders the cases use.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "libs/foundation/capturing_log_writer.h"
#include "libs/serializer/enum_decl.h"
#include "libs/foundation/json_facade_code.h"
#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/persistence.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_and_response.h"

namespace TestProtocol {

namespace Http = Orvendal::Protocol::Http;
using Orvendal::Protocol::BinaryProtocolSerializer;
using Http::Operations::HeaderMap;
using Http::Operations::HttpMethodType;
using Http::RequestAndResponse::BaseHttpRequest;
using Http::RequestAndResponse::BaseHttpResponse;
using Http::RequestAndResponse::CustomHttpOperationResponse;
using Http::RequestAndResponse::FrameParameters;

// Ping and Buy have the values that TestOperations lists in Codes and that a frame carries as its
// operation code. Spare is a named code that no operation of TestOperations has.
ORV_ENUM(TestOperationCode, uint8_t, "Tests.Protocol", None = 0, Ping = 2, Buy = 4, Spare = 98)
ORV_ENUM(TestErrorCode, int16_t, "Tests.Protocol", Ok = 0, PingFail = 7, BuyFail = 9)

struct PingRequest : BaseHttpRequest {
  std::optional<std::string> Token;
  int32_t Value = 0;
  ORV_RECORD(PingRequest, "Tests.Protocol")
  ORV_M(Token, 0, Optional, Sensitive)
  ORV_M(Value, 1, Optional)
};
struct PingResponse : BaseHttpResponse {
  int32_t Value = 0;
  std::optional<std::string> Secret;
  ORV_RECORD(PingResponse, "Tests.Protocol")
  ORV_M(Value, 0, Optional)
  ORV_M(Secret, 1, Optional, Sensitive)
};
struct BuyRequest : BaseHttpRequest {
  // The only member, so two requests with the same id serialize to the same bytes, and a server
  // can count the repeats of one request by its body.
  int32_t ItemId = 0;
  ORV_RECORD(BuyRequest, "Tests.Protocol")
  ORV_M(ItemId, 0, Required)
};
struct BuyResponse : BaseHttpResponse {
  int32_t Price = 0;
  ORV_RECORD(BuyResponse, "Tests.Protocol")
  ORV_M(Price, 0, Required)
};
struct Delta {
  int32_t Gold = 0;
  ORV_RECORD(Delta, "Tests.Protocol")
  ORV_M(Gold, 0, Required)
};
// Derived from a registered request type, registered itself nowhere.
struct PingRequestEx : PingRequest {
  // Lists the inherited members again under the same keys, 0 and 1, so the derived record has its
  // own description although it declares no field.
  ORV_RECORD(PingRequestEx, "Tests.Protocol")
  ORV_M(Token, 0, Optional, Sensitive)
  ORV_M(Value, 1, Optional)
};

// Supplies header values by name. Only Accept-Language and Authorization are known; any other name
// adds nothing to the map. With the default token the Authorization value is "Bearer tok".
class TestSession : public Http::Interfaces::ISessionPersistence {
 public:
  std::string AcceptLanguage = "en";
  std::string AccessToken = "tok";
  std::vector<std::vector<std::string>> Calls;
  // When set, one call adds Accept-Language a second time, which offers the header map a duplicate
  // name.
  bool AddTwice = false;
  // Guards Calls while requests are being built. Tests read Calls without it, so they must do that
  // when no build is running.
  std::mutex callsMutex_;
  void GetRequestRequiredHeaderValues(const std::vector<std::string>& names, HeaderMap& headerValues) override {
    // Requests of overlapping operations are built on several threads.
    std::lock_guard lock(callsMutex_);
    // One entry per call, recorded even when no name is known, so the size tells how often header
    // values were asked for.
    Calls.push_back(names);
    for (const std::string& name : names) {
      if (name == "Accept-Language") headerValues.Add(name, AcceptLanguage);
      else if (name == "Authorization") headerValues.Add(name, "Bearer " + AccessToken);
      if (AddTwice && name == "Accept-Language") headerValues.Add(name, AcceptLanguage);
    }
  }
};

class TestConfiguration : public Http::Interfaces::IConfigurationsPersistence {
 public:
  std::string Url = "https://srv.test/";
  std::string Type = "application/octet-stream";
  std::string Key = "test-key-not-a-secret";
  std::string AppId() const override { return "app-id"; }
  std::string AppVersion() const override { return "1.4.2"; }
  std::string AppKey() const override { return Key; }
  std::string ContentEncoding() const override { return "gzip"; }
  std::string ContentType() const override { return Type; }
  std::string Environment() const override { return "test"; }
  // Only "test", the name Environment returns, has an address; every other name gives an empty
  // string.
  std::string GetServerUrl(std::string_view environment) const override { return environment == "test" ? Url : ""; }
};

// The routes: controller "Operations", a route name, a method and headers.
template <class TRequest, class TResponse, TestOperationCode Code, TestErrorCode Error>
class RouteOperation
    : public Http::Operations::BaseHttpOperation<TRequest, TResponse, TestOperationCode, TestErrorCode, TestSession> {
 public:
  RouteOperation(std::string route, HttpMethodType method, std::vector<std::string> headers)
      : route_(std::move(route)), method_(method), headers_(std::move(headers)) {}
  TestOperationCode CodeType() const override { return Code; }
  TestErrorCode ErrorCodeType() const override { return Error; }
  HttpMethodType HttpMethod() const override { return method_; }
  std::string ControllerName() const override { return "Operations"; }
  std::string RouteName() const override { return route_; }
  bool IsConcurred() const override { return true; }
  // A POST answers false, so it takes a place in the runner's first-in-first-out line, while a GET
  // may overlap with other requests.
  bool IsAsync() const override { return method_ == HttpMethodType::Get; }
  std::vector<std::string> RequiredRequestHeadersEnumerable() const override { return headers_; }
  std::vector<std::string> RequiredResponseHeadersEnumerable() const override { return {}; }
  void OnResponseInner(const TResponse&, TestSession&) const override {
    if (Recorder) Recorder->push_back("hook");
  }
  void OnResponseHeadersInner(const HeaderMap&, TestSession&) const override {
    if (Recorder) Recorder->push_back("headers-hook");
  }
  // Not owned, and null by default, in which case the hooks do nothing. A vector set here must
  // outlive the last answer; both hooks append to it, so it also shows their order.
  std::vector<std::string>* Recorder = nullptr;

 private:
  std::string route_;
  HttpMethodType method_;
  std::vector<std::string> headers_;
};

using PingOperation = RouteOperation<PingRequest, PingResponse, TestOperationCode::Ping, TestErrorCode::PingFail>;
using BuyOperation = RouteOperation<BuyRequest, BuyResponse, TestOperationCode::Buy, TestErrorCode::BuyFail>;

class TestOperations : public Http::Operations::HttpOperations {
 public:
  // The headers Buy requires can be replaced by a test; Ping asks for the language header only.
  explicit TestOperations(std::vector<std::string> buyHeaders = {"Accept-Language", "Authorization"}) {
    Ping = std::make_shared<PingOperation>("Get", HttpMethodType::Get, std::vector<std::string>{"Accept-Language"});
    Buy = std::make_shared<BuyOperation>("APost", HttpMethodType::Post, std::move(buyHeaders));
    Add(Ping);
    Add(Buy);
  }
  // Has to agree with the operations added in the constructor: 2 is Ping and 4 is Buy.
  std::vector<uint8_t> Codes() const override { return {2, 4}; }
  std::shared_ptr<PingOperation> Ping;
  std::shared_ptr<BuyOperation> Buy;
};

// Built on first use and then shared; the language makes that first construction safe when several
// threads arrive together.
inline const BinaryProtocolSerializer& Binary() {
  static const BinaryProtocolSerializer serializer;
  return serializer;
}

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  return Binary().Serialize(record);
}

// A response frame: key 1 the response bytes, key 0 the delta bytes.
inline std::vector<uint8_t> Frame(uint8_t code, int16_t returnCode, std::optional<std::vector<uint8_t>> response,
                                  std::optional<std::vector<uint8_t>> delta, std::optional<std::string> debugMessage = {}) {
  CustomHttpOperationResponse frame;
  frame.OperationCode = code;
  frame.ReturnCode = returnCode;
  frame.DebugMessage = std::move(debugMessage);
  // With neither part given, Parameters stays unset instead of becoming an empty map. A part that
  // is present but has no bytes still gets its key.
  if (response || delta) {
    frame.Parameters.emplace();
    if (response) frame.Parameters->try_emplace(1, std::move(*response));
    if (delta) frame.Parameters->try_emplace(0, std::move(*delta));
  }
  return Bytes(frame);
}

// Goes straight to nlohmann: ordered_json keeps members in insertion order, and malformed text
// throws out of parse.
class PlainJson final : public Orvendal::Json::ISerializer {
 public:
  std::string SerializeJson(const nlohmann::ordered_json& value) const override { return value.dump(); }
  nlohmann::ordered_json DeserializeJson(std::string_view text) const override { return nlohmann::ordered_json::parse(text); }
};

ORV_CODEC_FAMILY(TestProtocolRecords);

}  // namespace TestProtocol
