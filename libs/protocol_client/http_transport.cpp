#include "libs/protocol_client/http_transport.h"

#include "platform/crypto/encoding.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport {

bool IsPost(const Operations::IBaseHttpOperation<>& operation) {
  switch (operation.HttpMethod()) {
    case Operations::HttpMethodType::Get:
      return false;
    case Operations::HttpMethodType::Post:
      return true;
    case Operations::HttpMethodType::Put:
    case Operations::HttpMethodType::Delete:
      throw platform::NotImplementedException();
  }
  throw platform::ArgumentOutOfRangeException("HttpMethod");
}

std::string GetUrl(const Operations::RequestData& request) {
  if (request.DataBytes.empty()) return request.Url;
  return request.Url + "?r=" + platform::crypto::UrlEscape(platform::crypto::Base64Encode(request.DataBytes));
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Transport
