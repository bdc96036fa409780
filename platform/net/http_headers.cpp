/*
 * Holds the header and URL rules used by the HTTP clients: which headers a caller may set, when
 * two names are the same, and how a URL divides into server and request target. The functions keep
 * no state and report bad input by throwing ArgumentException.
 */
#include "platform/net/http_headers.h"

#include <algorithm>
#include <cctype>

#include "platform/system/exceptions.h"

namespace platform::net {
namespace {
// Takes an unsigned char because std::isalnum is undefined for negative values.
bool IsTokenChar(unsigned char c) {
  if (std::isalnum(c)) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

bool HeaderNameEquals(std::string_view a, std::string_view b) {
  // The size test comes first, so std::equal never reads past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void ValidateRequestHeader(std::string_view name, std::string_view value) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); }))
    throw ArgumentException("The header name format is invalid.", std::string(name));
  // The length 3 is needed: without it the set would end at its NUL and that character would go
  // unchecked. A line break in a value would begin a new header line.
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    throw ArgumentException("New-line or NUL characters are not allowed in header values.", std::string(name));
  for (std::string_view managed : {"Host", "Content-Length", "Transfer-Encoding"})
    if (HeaderNameEquals(name, managed))
      throw ArgumentException("The header is set by the client itself.", std::string(name));
}

void SetHeader(HeaderList& headers, std::string name, std::string value) {
  for (auto& entry : headers)
    if (HeaderNameEquals(entry.first, name)) {
      // The entry keeps its place and the spelling of its first name; only the value changes.
      entry.second = std::move(value);
      return;
    }
  headers.emplace_back(std::move(name), std::move(value));
}

std::pair<std::string, std::string> SplitUrl(const std::string& url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string::npos) throw ArgumentException("The URL has no scheme.", "url");
  const std::string name = url.substr(0, scheme);
  // The comparison is case-sensitive, so "HTTP" is refused.
  if (name != "http" && name != "https") throw ArgumentException("Only http and https URLs are supported.", "url");
  // Starts after "://" so that its slashes are not taken for the path. A query straight after the
  // host gets a slash: "?q=1" becomes "/?q=1".
  const size_t path = url.find_first_of("/?", scheme + 3);
  if (path == std::string::npos) return {url, "/"};
  std::string rest = url.substr(path);
  if (rest.front() == '?') rest.insert(rest.begin(), '/');
  return {url.substr(0, path), std::move(rest)};
}

}  // namespace platform::net
