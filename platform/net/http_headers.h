#pragma once
// Header rules shared by the clients: what a request may carry, and
// case-insensitive name matching.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

bool HeaderNameEquals(std::string_view a, std::string_view b);

// ArgumentException for a name that is not an HTTP token, a value with a
// line break or NUL (header injection), or a header the client manages
// itself (Host, Content-Length, Transfer-Encoding).
void ValidateRequestHeader(std::string_view name, std::string_view value);

// Sets `name` to `value`, replacing an entry of the same name.
void SetHeader(HeaderList& headers, std::string name, std::string value);

// Splits "scheme://authority/path?query" into "scheme://authority" and the
// rest ("/" when empty). ArgumentException for anything but http and https.
std::pair<std::string, std::string> SplitUrl(const std::string& url);

}  // namespace platform::net
