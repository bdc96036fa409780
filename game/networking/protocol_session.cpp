#include "game/networking/protocol_session.h"

#include "libs/foundation/log.h"

namespace game::networking {

ProtocolSession::ProtocolSession(std::string acceptLanguage, std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner)
    : mainThreadRunner_(std::move(mainThreadRunner)), acceptLanguage_(std::move(acceptLanguage)) {}

void ProtocolSession::GetRequestRequiredHeaderValues(const std::vector<std::string>& names,
                                                     Orvendal::Protocol::Http::Operations::HeaderMap& headerValues) {
  for (const std::string& name : names) {
    if (name == "Accept-Language") headerValues.Add(name, acceptLanguage_.value_or(std::string()));
    else if (name == "Authorization") headerValues.Add(name, "Bearer " + accessToken_.value_or(std::string()));
    else if (name == "X") headerValues.Add(name, std::to_string(userAppX_));
    else Orvendal::Logger::Log::Warn("Please add case for header: {0}", name);
  }
}

}  // namespace game::networking
