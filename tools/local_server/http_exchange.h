#pragma once
// One HTTP exchange as the server handles it, free of sockets, so the whole
// path from the bytes received to the reply runs in tests and fuzzing alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LocalServer {

struct HttpRequest {
  std::string Method;  // "GET", "POST", ...
  std::string Path;    // without the query
  // The value of "r" in the query (URL-unescaped), for GET bodies.
  std::optional<std::string> QueryBody;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;

  // The first header of that name, in any case.
  std::optional<std::string_view> Header(std::string_view name) const;
};

struct HttpReply {
  int Status = 200;
  std::string Body;  // an encoded frame when the status is 200
  // The connection closes after the headers, before the body (a test fault).
  bool Drop = false;
  // Called by the front when the connection closed before the whole body was
  // written; unset when nothing is to be done then.
  std::function<void()> Undelivered = nullptr;
};

}  // namespace LocalServer
