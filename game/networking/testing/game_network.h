#pragma once
// The game's network facade over a loopback HTTP server, wired as the
// composition root wires it, with the scripted send-error handler; answers
// are queued as response frames of the real operations and sent requests are
// read back as records.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/networking/custom_network.h"
#include "game/networking/local_preferences.h"
#include "game/networking/protocol_session.h"
#include "game/networking/testing/scripted_error_handler.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/protocol_client/request_and_response.h"
#include "libs/protocol_client/testing/frame_pump.h"
#include "libs/protocol_client/testing/loopback_server.h"
#include "libs/serializer/record_decl.h"
#include "platform/engine/frame_driver.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/memory_protected_store.h"
#include "platform/testing/temp_folder.h"

namespace game::networking::testing {

// A resources folder of its own with the given networking assets (file name,
// JSON), installed as the application's for the object's lifetime.
class ScopedResources {
 public:
  explicit ScopedResources(const std::vector<std::pair<std::string, std::string>>& assets);
  ~ScopedResources();
  ScopedResources(const ScopedResources&) = delete;
  ScopedResources& operator=(const ScopedResources&) = delete;

 private:
  platform::test_data::TempFolder folder_{"game_network"};
  std::filesystem::path previous_;
};

// A networking asset of the engine transport without retries of its own.
std::string NetworkingAsset(const std::string& environment, const std::string& url, int timeout = 10000);

// The record with each required member that may be absent given an empty
// value, so a reply at its defaults can be encoded.
template <class T>
T WithRequired(T value);
template <class T>
T Blank() {
  if constexpr (Orvendal::ByteParser::DeclaredRecord<T>) return WithRequired(T{});
  else return T{};
}
template <class T>
T WithRequired(T value) {
  constexpr size_t count = std::remove_cvref_t<decltype(Orvendal::ByteParser::RecordDeclOf<T>)>::Count;
  [&]<size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          const auto& member = Orvendal::ByteParser::MemberOf<T, I>();
          auto& field = value.*member.Ptr;
          using Field = std::remove_cvref_t<decltype(field)>;
          if constexpr (requires { field.has_value(); field.emplace(); }) {
            if (member.IsRequired && !field) field.emplace(Blank<typename Field::value_type>());
          } else if constexpr (requires { typename Field::element_type; }) {
            if (member.IsRequired && !field) field = std::make_shared<typename Field::element_type>(Blank<typename Field::element_type>());
          }
        }(),
        ...);
  }(std::make_index_sequence<count>{});
  return value;
}

class LoopbackGameNetwork {
 public:
  using Network = Orvendal::Exapmle::Networking::CustomNetwork;
  using OperationCode = ::Common::Protocol::CustomOperationCode;

  using TransportDecorator = Orvendal::Protocol::Http::Client::RequestRunner::ListenerBuilder::NetworkListenerBuilder::TransportDecoratorFactory;

  // `decorator`, when given, wraps the transport as the composition root's decorators do.
  explicit LoopbackGameNetwork(std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics> observer = nullptr,
                               TransportDecorator decorator = {});
  ~LoopbackGameNetwork();

  // One answer frame: the record under key 1 when given.
  template <class TResponse>
  void Answer(OperationCode code, int16_t returnCode, const std::optional<TResponse>& response,
              std::optional<std::string> debugMessage = std::nullopt) {
    std::optional<std::vector<uint8_t>> bytes;
    if (response) bytes = serializer.Serialize(*response);
    Push(code, returnCode, std::move(bytes), std::move(debugMessage));
  }
  // Two overloads, not a defaulted optional: g++ 12 takes the moved-from
  // empty default for uninitialised once the call is inlined.
  void AnswerCode(OperationCode code, int16_t returnCode) { Push(code, returnCode, std::nullopt, std::nullopt); }
  void AnswerCode(OperationCode code, int16_t returnCode, std::string debugMessage) {
    Push(code, returnCode, std::nullopt, std::move(debugMessage));
  }
  // A success frame that also carries a state delta (key 0), as the server
  // sends one with each reply that changed the player's state.
  template <class TResponse, class TDelta>
  void AnswerWithDelta(OperationCode code, const TResponse& response, const TDelta& delta) {
    Push(code, 0, serializer.Serialize(response), std::nullopt, serializer.Serialize(delta));
  }

  // The body of the `index`th request received, read as `TRequest`.
  template <class TRequest>
  TRequest Sent(size_t index) const {
    const auto requests = server.Requests();
    if (index >= requests.size()) return {};
    const std::string& body = requests[index].Body;
    return serializer.Deserialize<TRequest>(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size())).value_or(TRequest{});
  }
  // The operation code at the end of the `index`th request's path, or -1.
  int SentCode(size_t index) const;

  // Frames, without moving the clocks, until the task completes.
  template <class T>
  bool Pump(const platform::async::Task<T>& task) {
    return TestNet::PumpFrames(engine, [&] { return task.IsCompleted(); });
  }

  TestNet::LoopbackServer server;
  platform::engine::FrameDriver engine;
  const Orvendal::Protocol::BinaryProtocolSerializer serializer;
  std::optional<ScopedResources> resources;
  std::shared_ptr<platform::storage::MemoryPreferences> plain = std::make_shared<platform::storage::MemoryPreferences>();
  std::shared_ptr<platform::storage::MemoryProtectedStore> secure = std::make_shared<platform::storage::MemoryProtectedStore>();
  std::shared_ptr<LocalPreferences> preferences = std::make_shared<LocalPreferences>(plain, secure);
  std::shared_ptr<::Common::Protocol::CustomOperations::Operations> operations =
      std::make_shared<::Common::Protocol::CustomOperations::Operations>();
  std::shared_ptr<ApiOperationHandlerBinding> binding = std::make_shared<ApiOperationHandlerBinding>();
  std::shared_ptr<ProtocolSession> session;
  std::shared_ptr<ScriptedErrorHandler> handler = std::make_shared<ScriptedErrorHandler>();
  std::shared_ptr<Network> network;

 private:
  void Push(OperationCode code, int16_t returnCode, std::optional<std::vector<uint8_t>> response,
            std::optional<std::string> debugMessage, std::optional<std::vector<uint8_t>> delta = std::nullopt);
};

}  // namespace game::networking::testing
