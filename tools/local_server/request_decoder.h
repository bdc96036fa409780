#pragma once
// From a received exchange to an operation and its decoded request: the
// route, the HTTP method and the body as the catalogue declares them. Runs
// without a socket; the fuzz target drives it with arbitrary bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "libs/protocol_client/base_operation.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/serializer/object.h"
#include "tools/local_server/http_exchange.h"

namespace LocalServer {

struct DecodedRequest {
  enum class Outcome {
    Ok,
    NotARoute,         // not an operation path at all: 404
    UnknownOperation,  // a code the catalogue does not hold
    WrongRoute,        // the route or the method is not the operation's
    Malformed,         // the body does not decode as the operation's request
  };
  Outcome Result = Outcome::NotARoute;
  uint8_t Code = 0;
  const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>* Operation = nullptr;
  // The client's version tag before "api/" ("1-2-3/"), or empty.
  std::string BasePath;
  std::vector<uint8_t> Body;
  // Empty when the request came without a body.
  Orvendal::ByteParser::Object Request;
  std::string Error;  // what was wrong, for the log
};

class RequestDecoder {
 public:
  RequestDecoder(std::shared_ptr<const Orvendal::Protocol::Http::Operations::HttpOperations> operations,
                 std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer)
      : operations_(std::move(operations)), serializer_(std::move(serializer)) {}

  DecodedRequest Decode(const HttpRequest& request) const;

 private:
  std::shared_ptr<const Orvendal::Protocol::Http::Operations::HttpOperations> operations_;
  std::shared_ptr<const Orvendal::Protocol::Types::Interfaces::IProtocolSerializer> serializer_;
};

}  // namespace LocalServer
