#pragma once
// The protocol libraries' log channels, one per library namespace. The
// client channel has no attach operation: the game never gives it a sink.
#include <memory>

#include "libs/foundation/log.h"

namespace Orvendal::Protocol {
struct InternalLog {
  static Logger::InternalLog& Log();
  static void Init(std::shared_ptr<Logger::ILog> logger) { Log().Init(std::move(logger)); }
};
}  // namespace Orvendal::Protocol

namespace Orvendal::Protocol::Http {
struct InternalLog {
  static Logger::InternalLog& Log();
  static void Init(std::shared_ptr<Logger::ILog> logger) { Log().Init(std::move(logger)); }
};
}  // namespace Orvendal::Protocol::Http

namespace Orvendal::Protocol::Http::Client {
struct InternalLog {
  static Logger::InternalLog& Log();
};
}  // namespace Orvendal::Protocol::Http::Client
