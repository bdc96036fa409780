/*
 * Finds a request header by a linear scan; the returned view points into Headers and must not
 * outlive them.
 */
#include "tools/local_server/http_exchange.h"

#include <strings.h>

namespace LocalServer {

std::optional<std::string_view> HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : Headers)
    if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  return std::nullopt;
}

}  // namespace LocalServer
