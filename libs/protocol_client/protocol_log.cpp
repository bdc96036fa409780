#include "libs/protocol_client/protocol_log.h"

namespace Orvendal::Protocol {
Logger::InternalLog& InternalLog::Log() {
  static Logger::InternalLog& log = Logger::InternalLog::Channel("Orvendal.Protocol");
  return log;
}
}  // namespace Orvendal::Protocol

namespace Orvendal::Protocol::Http {
Logger::InternalLog& InternalLog::Log() {
  static Logger::InternalLog& log = Logger::InternalLog::Channel("Orvendal.Protocol.Http");
  return log;
}
}  // namespace Orvendal::Protocol::Http

namespace Orvendal::Protocol::Http::Client {
Logger::InternalLog& InternalLog::Log() {
  static Logger::InternalLog& log = Logger::InternalLog::Channel("Orvendal.Protocol.Http.Client");
  return log;
}
}  // namespace Orvendal::Protocol::Http::Client
