/*
 * Puts a game network facade in front of a loopback HTTP server. ScopedResources writes a
 * networking JSON into a temporary folder and points the application at it, the configuration is
 * looked up from there by environment, and the listener, operation client and session are
 * assembled around that configuration. Answers travel from Push, as serialised frames, into the
 * server's queue, and SentCode reads back what the server received. The resources path and the
 * application version are process-wide, so objects that overlap must be destroyed in reverse order
 * of construction.
 */
#include "game/networking/testing/game_network.h"

#include <fstream>

#include "libs/protocol_client/network_listener_builder.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::networking::testing {

namespace fs = std::filesystem;

ScopedResources::ScopedResources(const std::vector<std::pair<std::string, std::string>>& assets)
    : previous_(platform::engine::ApplicationPaths::resourcesPath()) {
  // An ofstream does not create missing directories and fails silently, so the folder has to exist
  // before the loop below.
  fs::create_directories(folder_.Path() / "ActiveConfig");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the path is installed.
  for (const auto& [name, text] : assets) std::ofstream(folder_.Path() / "ActiveConfig" / name, std::ios::binary) << text;
  platform::engine::ApplicationPaths::SetResourcesPath(folder_.Path());
}

// The body runs before folder_ is destroyed, so the application stops pointing at the folder while
// it still exists.
ScopedResources::~ScopedResources() { platform::engine::ApplicationPaths::SetResourcesPath(previous_); }

// Both strings are pasted in without JSON escaping, so neither may contain a quote or a backslash.
std::string NetworkingAsset(const std::string& environment, const std::string& url, int timeout) {
  return R"({"_environment": ")" + environment + R"(", "_serverUrl": ")" + url +
         R"(", "_transport": "EngineTransport", "_runner": "TaskRunner", "_reachability": "None", "_diagnostics": "None", "_defaultTimeout": )" +
         std::to_string(timeout) + R"(, "_defaultRetryCount": 1})";
}

LoopbackGameNetwork::LoopbackGameNetwork(std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics> observer,
                                         TransportDecorator decorator) {
  // A version that a test has already set is kept. One is needed because the URL built below
  // carries the {version} tag.
  if (platform::engine::Application::version().empty()) platform::engine::Application::SetVersion("1.4.2");
  session = std::make_shared<ProtocolSession>("en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(), preferences);
  // Must come before the lookup on the next line, which finds "loopback" through the installed
  // resources path.
  resources.emplace(std::vector<std::pair<std::string, std::string>>{{"net.json", NetworkingAsset("loopback", server.Url() + "{version}/")}});
  const auto config = Network::GetNetworkingConfigFromEnvironment("loopback");
  auto builder = Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config);
  if (observer) builder.AddDiagnostic([observer](const auto&) { return observer; });
  if (decorator) builder.AddTransportDecorator(std::move(decorator));
  auto client = std::make_shared<ApiOperationClient>(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>(), binding,
                                                     operations, config);
  network = std::make_shared<Network>(session, operations, std::make_shared<Orvendal::Exapmle::Networking::Events>(),
                                      builder.BuildListener(), std::make_shared<ApiEventsHandlerBinding>(), client);
  network->RequestErrorHandler = handler;
}

LoopbackGameNetwork::~LoopbackGameNetwork() = default;

int LoopbackGameNetwork::SentCode(size_t index) const {
  const auto requests = server.Requests();
  if (index >= requests.size()) return -1;
  const std::string& target = requests[index].Target;
  // For "/1-4-2/api/Operations/APost/12" the text after the last slash is "12". Without a slash,
  // npos + 1 wraps to 0 and the whole target is parsed.
  const size_t slash = target.find_last_of('/');
  try {
    return std::stoi(target.substr(slash + 1));
  } catch (...) {
    // std::stoi throws for an empty or non-numeric tail and for a number outside int.
    return -1;
  }
}

void LoopbackGameNetwork::Push(OperationCode code, int16_t returnCode, std::optional<std::vector<uint8_t>> response,
                               std::optional<std::string> debugMessage, std::optional<std::vector<uint8_t>> delta) {
  Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
  frame.OperationCode = static_cast<uint8_t>(code);
  frame.ReturnCode = returnCode;
  frame.DebugMessage = std::move(debugMessage);
  if (response) {
    frame.Parameters.emplace();
    frame.Parameters->try_emplace(1, std::move(*response));
  }
  if (delta) {
    // A delta without a response still needs the map. With neither, Parameters stays unset and the
    // frame carries just the code and message.
    if (!frame.Parameters) frame.Parameters.emplace();
    frame.Parameters->try_emplace(0, std::move(*delta));
  }
  const std::vector<uint8_t> bytes = serializer.Serialize(frame);
  server.Push({200, std::string(bytes.begin(), bytes.end())});
}

}  // namespace game::networking::testing
