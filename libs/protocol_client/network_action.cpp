#include "libs/protocol_client/network_action.h"

#include "libs/serializer/type_descriptor.h"
#include "platform/system/type_name.h"

namespace Orvendal::Protocol::BaseNetwork {

std::string SimpleClassName(const std::type_info& type) {
  const std::string full = platform::DemangledName(type);
  // The last qualifier outside template arguments ends the namespaces.
  size_t start = 0;
  int depth = 0;
  for (size_t i = 0; i + 1 < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    else if (full[i] == '>') --depth;
    else if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

void LogDuplicateCode(uint8_t code, const std::string& codeName, const std::type_info& rejected) {
  InternalLog::Log().Error("Network action list. Duplicate code={0}, codeName={1} for networkAction={2}. Please fix it.", code,
                           codeName, SimpleClassName(rejected));
}

void LogDuplicateRequestType(const std::string& requestType, const std::type_info& rejected) {
  InternalLog::Log().Error("Network action list. Duplicate requestType={0} for networkAction={1}. Please fix it.", requestType,
                           SimpleClassName(rejected));
}

void LogMissingCode(uint8_t code, const std::string& actionKind) {
  if (code <= 200)
    InternalLog::Log().Error("Network action list. Please register networkAction:'{1}' class by code={0}", code, actionKind);
  else InternalLog::Log().Warn("Network action list. NetworkAction code={0}, register if need it", code);
}

}  // namespace Orvendal::Protocol::BaseNetwork
