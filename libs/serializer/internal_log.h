#pragma once
// The serializer's log channel "Orvendal.ByteParser". The game hands it a
// logger once at start-up, before it registers its codec library.
#include <memory>

#include "libs/foundation/log.h"

namespace Orvendal::ByteParser {

struct InternalLog {
  static Logger::InternalLog& Log();
  static void Init(std::shared_ptr<Logger::ILog> logger) { Log().Init(std::move(logger)); }
};

}  // namespace Orvendal::ByteParser
