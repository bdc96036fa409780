/*
 * Sets up the game's network facade from a named environment: finds its configuration, writes the
 * application version into the server URL, and builds serializer, session, listener and clients
 * around it. Configurations are loaded once per resources folder and shared, so the URL edit stays
 * in the loaded object. At send time the facade adds one step to the base class, the operation's
 * request-created hook.
 */
#include "game/networking/custom_network.h"

#include "libs/protocol_client/custom_network_code.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "game/networking/api_protocol.h"
#include "game/networking/protocol_session.h"
#include "libs/protocol_client/network_listener_builder.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/route_operations.h"

// Matches the extern template declaration in the header: other units rely on the members generated
// here and would not link without them. It needs the complete ChangePropertiesDTO, hence the full
// header above.
template class Orvendal::Protocol::Http::Client::CustomNetwork::CustomNetwork<
    ::Common::Protocol::CustomOperations::Operations, ::Orvendal::Exapmle::Networking::Events, ::Common::Protocol::Data::ChangePropertiesDTO,
    ::Common::Protocol::CustomOperations::ICustomSessionPersistence, ::Common::Protocol::CustomOperationCode,
    ::Common::Protocol::CustomErrorCode>;

namespace Orvendal::Exapmle::Networking {

using Protocol::Http::Client::RequestRunner::Config::NetworkingConfig;

namespace {

// The assets of a resources folder, loaded once, so an edit of one lasts.
std::vector<std::shared_ptr<NetworkingConfig>>& LoadedConfigs() {
  // Guards the lookup and the first load. The returned reference stays valid after the lock is
  // released, because a std::map does not move its elements when others are added; edits of the
  // configurations themselves are outside the lock.
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::vector<std::shared_ptr<NetworkingConfig>>> loaded;
  std::lock_guard lock(mutex);
  auto [it, added] = loaded.try_emplace(platform::engine::ApplicationPaths::resourcesPath());
  if (added)
    for (NetworkingConfig& config : NetworkingConfig::LoadAll()) it->second.push_back(std::make_shared<NetworkingConfig>(std::move(config)));
  return it->second;
}

// With two assets of the same name, the first one loaded wins.
std::shared_ptr<NetworkingConfig> FindConfig(std::string_view environment) {
  for (const auto& config : LoadedConfigs())
    if (config->EnvironmentName == environment) return config;
  throw platform::InvalidOperationException("Sequence contains no matching element");
}

// Drops the delta. The stand-alone facade subscribes this to both bindings, so state changes reach
// no model through it.
void ProcessChangedProperties(const ::Common::Protocol::Data::ChangePropertiesDTO&) {}

}  // namespace

std::string VersionTag(const std::string& version) {
  std::vector<std::string> parts;
  // The last part is the one without a dot behind it, and it ends the loop. "1.2." gives "1", "2"
  // and an empty third part, so its tag is "1-2-".
  for (size_t start = 0;;) {
    const size_t dot = version.find('.', start);
    parts.push_back(version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  // Keeps the three indexes below in range: "1.2" has two parts and throws.
  if (parts.size() < 3) throw platform::IndexOutOfRangeException();
  return parts[0] + "-" + parts[1] + "-" + parts[2];
}

void PutVersion(std::string& url) {
  // Computed before the search, so a version that is too short throws even when the URL holds no
  // placeholder.
  const std::string tag = VersionTag(platform::engine::Application::version());
  constexpr std::string_view placeholder = "{version}";
  // The search resumes behind the inserted tag, so inserted text is not scanned again. In
  // "a/{version}/b" with tag "1-2-3" the match is at 2 and the next search starts at 7.
  for (size_t at = url.find(placeholder); at != std::string::npos; at = url.find(placeholder, at + tag.size()))
    url.replace(at, placeholder.size(), tag);
}

std::shared_ptr<NetworkingConfig> CustomNetwork::GetNetworkingConfigFromEnvironment(std::string_view environment) {
  auto config = FindConfig(environment);
  PutVersion(config->ServerUrl);
  // The caller shares this object with the loaded list, so a change to it is seen by later lookups
  // in the same resources folder.
  return config;
}

std::shared_ptr<CustomNetwork> CustomNetwork::CreateFromEnvironment(std::string_view environment) {
  using namespace game::networking;
  auto config = FindConfig(environment);
  platform::engine::EngineLog::Log("[AppVersion] " + platform::engine::Application::version());
  // Must come before the listener and the client are built, since both are given this
  // configuration.
  PutVersion(config->ServerUrl);
  auto serializer = std::make_shared<Protocol::BinaryProtocolSerializer>();
  // Persists nothing: the stand-alone facade keeps its session in memory.
  auto session = std::make_shared<ProtocolSession>(
      "en", std::make_shared<MainThreadRunner>(),
      std::make_shared<LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                         std::make_shared<platform::storage::MemoryProtectedStore>()));
  // The client and the facade share this one set of operations.
  auto operations = std::make_shared<::Common::Protocol::CustomOperations::Operations>();
  auto events = std::make_shared<Events>();
  auto listener = Protocol::Http::Client::RequestRunner::ListenerBuilder::EngineNetworkListenerBuilder::FromConfig(*config).BuildListener();
  auto binding = std::make_shared<ApiOperationHandlerBinding>();
  binding->PostProcessHandlerSubscribe(&ProcessChangedProperties);
  auto client = std::make_shared<ApiOperationClient>(serializer, binding, operations, config);
  auto eventsBinding = std::make_shared<ApiEventsHandlerBinding>();
  eventsBinding->PreProcessHandlerSubscribe(&ProcessChangedProperties);
  ApiEventsClient eventsClient(serializer, eventsBinding, events);
  return std::make_shared<CustomNetwork>(std::move(session), std::move(operations), std::move(events), std::move(listener),
                                         std::move(eventsBinding), std::move(client));
}

void CustomNetwork::ProcessOperation(const HttpOperation*& operation, ByteParser::Object& request,
                                     Protocol::Http::Client::BaseHttpCallbacks& callbacks) {
  // The base goes first and may replace the operation through the reference, so the cast below
  // looks at whatever it leaves, and the hook sees the request after the base has worked on it.
  CustomNetworkBase::ProcessOperation(operation, request, callbacks);
  // The cast gives null for a null operation and for one without the custom interface; both go on
  // without the hook.
  if (const auto* custom = dynamic_cast<const ::Common::Protocol::CustomOperations::ICustomBaseOperation*>(operation))
    custom->OnRequestCreated(request);
}

}  // namespace Orvendal::Exapmle::Networking
