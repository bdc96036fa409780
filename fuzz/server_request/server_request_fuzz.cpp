// Feeds arbitrary bytes to the server's socket-free request decoding: the
// route and method against the catalogue, the GET body's Base64, the body's
// record, and the signature check. An input reads as an HTTP request,
//
//   METHOD TARGET\n  (Name: value\n)*  \n  body
//
// so the seeds are real requests. Nothing may crash, read out of bounds or
// allocate beyond what the input justifies.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "libs/protocol_client/protocol_serializer.h"
#include "platform/crypto/encoding.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/protocol/operations/all_operations.h"
#include "tools/local_server/request_decoder.h"
#include "tools/local_server/signature_check.h"

namespace {

std::string_view Line(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

LocalServer::HttpRequest Parse(std::string_view text) {
  LocalServer::HttpRequest request;
  std::string_view first = Line(text);
  request.Method = std::string(first.substr(0, first.find(' ')));
  const std::string_view target = first.find(' ') == std::string_view::npos ? "" : first.substr(first.find(' ') + 1);
  request.Path = std::string(target.substr(0, target.find('?')));
  if (const size_t r = target.find("?r="); r != std::string_view::npos)
    request.QueryBody = platform::crypto::TryUrlUnescape(target.substr(r + 3));
  for (std::string_view line = Line(text); !line.empty(); line = Line(text)) {
    const size_t colon = line.find(": ");
    if (colon != std::string_view::npos)
      request.Headers.emplace_back(std::string(line.substr(0, colon)), std::string(line.substr(colon + 2)));
  }
  request.Body = std::string(text);
  return request;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto decoder = [] {
    Common::Logic::ByteParser::CustomLibrary::Init();
    return std::make_unique<LocalServer::RequestDecoder>(
        std::make_shared<const Common::Protocol::CustomOperations::Operations>(),
        std::make_shared<const Orvendal::Protocol::BinaryProtocolSerializer>());
  }();
  static const LocalServer::SignatureCheck signature("fuzz-key", "1.0.0");
  const LocalServer::HttpRequest request = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  const LocalServer::DecodedRequest decoded = decoder->Decode(request);
  signature.Check(request, decoded, 638'000'000'000'000'000);
  return 0;
}
