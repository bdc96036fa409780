/*
 * Gets the log channel on first call and returns that same reference afterwards.
 */
#include "libs/serializer/internal_log.h"

namespace Orvendal::ByteParser {

Logger::InternalLog& InternalLog::Log() {
  static Logger::InternalLog& channel = Logger::InternalLog::Channel("Orvendal.ByteParser");
  return channel;
}

}  // namespace Orvendal::ByteParser
