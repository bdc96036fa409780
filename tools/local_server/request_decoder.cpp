/*
 * Decodes a request in stages (path, operation code, route and method, body) and stops at the
 * first that fails. The code at the end of the path selects the operation, and that operation then
 * decides which route, method and request type are accepted. Result always holds the outcome that
 * fits a failure at the current stage or is set just before returning, so it becomes Ok only at
 * the very end.
 */
#include "tools/local_server/request_decoder.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "platform/crypto/encoding.h"

namespace LocalServer {

namespace Ops = Orvendal::Protocol::Http::Operations;

namespace {

std::string MethodName(Ops::HttpMethodType method) {
  switch (method) {
    case Ops::HttpMethodType::Get:
      return "GET";
    case Ops::HttpMethodType::Post:
      return "POST";
    case Ops::HttpMethodType::Put:
      return "PUT";
    case Ops::HttpMethodType::Delete:
      return "DELETE";
  }
  return {};
}

// Drops the prefix only on a match; otherwise the text is left as it was. substr stops at the end
// of the text, so a text shorter than the prefix simply compares unequal.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// 1 to `digits` decimal digits and nothing else.
std::optional<uint32_t> Number(std::string_view text, size_t digits) {
  uint32_t value = 0;
  if (text.empty() || text.size() > digits) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is not a digit, so the end must be checked too:
  // "12a" would otherwise pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "1-2-3/": the client's version, three numbers joined with dashes.
bool IsVersionTag(std::string_view tag) {
  if (tag.empty() || tag.back() != '/') return false;
  tag.remove_suffix(1);
  for (int part = 0; part < 3; ++part) {
    // The first two parts end at a dash and the third takes all that is left. For "1-2-3-4/" the
    // third part is "3-4", which is no number, so the tag is refused.
    const size_t dash = part < 2 ? tag.find('-') : tag.size();
    if (dash == std::string_view::npos || !Number(tag.substr(0, dash), 9)) return false;
    tag.remove_prefix(part < 2 ? dash + 1 : dash);
  }
  return tag.empty();
}

}  // namespace

DecodedRequest RequestDecoder::Decode(const HttpRequest& request) const {
  DecodedRequest decoded;
  // "/" [version tag "/"] "api/" controller "/" route "/" code
  std::string_view path = request.Path;
  // The comma expression sets Error and then yields decoded as the return value. Result still has
  // its initial NotARoute here, as in the other returns of this form below.
  if (!Consume(path, "/")) return decoded.Error = "not an operation path", decoded;
  // Position 0 means there is no tag. When "api/" is not found at all, the Consume below refuses
  // the path.
  if (const size_t api = path.find("api/"); api != 0 && api != std::string_view::npos) {
    const std::string_view tag = path.substr(0, api);
    if (!IsVersionTag(tag)) return decoded.Error = "not an operation path", decoded;
    decoded.BasePath = std::string(tag);
    path.remove_prefix(api);
  }
  if (!Consume(path, "api/")) return decoded.Error = "not an operation path", decoded;
  // The route may hold slashes itself, so the code is split off at the last one.
  // "/1-2-3/api/shop/buy/42" gives the tag "1-2-3/", the route "shop/buy" and the code 42.
  const size_t last = path.rfind('/');
  if (last == std::string_view::npos) return decoded.Error = "not an operation path", decoded;
  const std::string_view route = path.substr(0, last);
  const std::optional<uint32_t> code = Number(path.substr(last + 1), 3);
  // Three digits allow up to 999, but the code is kept in a uint8_t; without this check 256 would
  // turn into 0.
  if (!code || *code > 255) return decoded.Error = "not an operation code", decoded;
  decoded.Code = static_cast<uint8_t>(*code);
  Ops::IBaseHttpOperation<>* operation = nullptr;
  if (!operations_->TryGetOperation(decoded.Code, operation)) {
    decoded.Result = DecodedRequest::Outcome::UnknownOperation;
    decoded.Error = "unknown operation code";
    return decoded;
  }
  decoded.Operation = operation;
  if (route != operation->GetCanonicalUrl() || request.Method != MethodName(operation->HttpMethod())) {
    decoded.Result = DecodedRequest::Outcome::WrongRoute;
    decoded.Error = "route or method is not the operation's";
    return decoded;
  }

  // Set ahead of the body checks so that each early return below reports Malformed.
  decoded.Result = DecodedRequest::Outcome::Malformed;
  if (operation->HttpMethod() == Ops::HttpMethodType::Get) {
    if (!request.Body.empty()) {
      decoded.Error = "a GET request with a body";
      return decoded;
    }
    if (request.QueryBody) {
      std::optional<platform::crypto::Bytes> bytes = platform::crypto::TryBase64Decode(*request.QueryBody);
      if (!bytes) {
        decoded.Error = "the r parameter is not Base64";
        return decoded;
      }
      decoded.Body.assign(bytes->begin(), bytes->end());
    }
  } else {
    if (request.QueryBody) {
      decoded.Error = "a POST request with an r parameter";
      return decoded;
    }
    decoded.Body.assign(request.Body.begin(), request.Body.end());
  }
  // An empty body still ends in Ok with Request left empty, so a handler that needs a request has
  // to check for one.
  if (!decoded.Body.empty()) {
    decoded.Request = serializer_->Deserialize(decoded.Body, operation->RequestType());
    if (!decoded.Request.HasValue()) {
      decoded.Error = "the body does not decode as the operation's request";
      return decoded;
    }
  }
  decoded.Result = DecodedRequest::Outcome::Ok;
  decoded.Error.clear();
  return decoded;
}

}  // namespace LocalServer
