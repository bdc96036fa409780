#pragma once
// The game's adapters to its library layer: the log writer that stamps each
// library line with the UTC time and the game-clock shift, the loggers and
// their one-time set-up, the operation log switched by the balance data, and
// the JSON facade's implementation.
#include <memory>
#include <string>

#include "libs/foundation/json_facade.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/request_diagnostics.h"

namespace game::networking {

// "{0:O} {1} {2}": UTC time in round-trip form, game-clock shift in ms, message.
class CustomLogWriter final : public Orvendal::Logger::ILogWriter {
 public:
  void LogDebug(std::string_view format, Orvendal::Logger::LogArgs args) override;
  void LogInfo(std::string_view format, Orvendal::Logger::LogArgs args) override;
  void LogWarning(std::string_view format, Orvendal::Logger::LogArgs args) override;
  void LogError(std::string_view format, Orvendal::Logger::LogArgs args) override;
  void LogFatal(std::string_view format, Orvendal::Logger::LogArgs args) override;

  // The message is the format unchanged when there are no arguments.
  static std::string Line(std::string_view format, Orvendal::Logger::LogArgs args);
};

class CustomLogger final : public Orvendal::Logger::ILog {
 public:
  CustomLogger(Orvendal::Logger::LogLevel level, std::shared_ptr<Orvendal::Logger::ILogWriter> writer)
      : level_(level), writer_(std::move(writer)) {}
  Orvendal::Logger::LogLevel Level() const override { return level_; }
  Orvendal::Logger::ILogWriter* Writer() const override { return writer_.get(); }

 private:
  const Orvendal::Logger::LogLevel level_;
  const std::shared_ptr<Orvendal::Logger::ILogWriter> writer_;
};

struct LogClient {
  // The global log and the protocol, HTTP protocol and serializer channels,
  // each at `Level` over one writer.
  static void Initialize();
  // Error unless the program asks for another before the start-up runs.
  static inline Orvendal::Logger::LogLevel Level = Orvendal::Logger::LogLevel::Error;
};

// The two switches of the network operation logging: dumping the records and
// logging the operations.
class INetworkingLogConfig {
 public:
  virtual ~INetworkingLogConfig() = default;
  virtual bool DumpDtoEnabled() const = 0;
  virtual void SetDumpDtoEnabled(bool value) = 0;
  virtual bool LogOperations() const = 0;
  virtual void SetLogOperations(bool value) = 0;
};

class INetworkingLogBalancingProvider {
 public:
  virtual ~INetworkingLogBalancingProvider() = default;
  virtual std::shared_ptr<INetworkingLogConfig> NetworkingLogConfig() const = 0;
};

// Forwards to the parsed operation logger while the switch is on, read anew
// at every hook, so flipping it takes effect without a restart.
class NetworkOperationsLogger final : public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
  using ParsedOperationsLogger = Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics::ParsedOperationsLogger;

 public:
  NetworkOperationsLogger(std::shared_ptr<const INetworkingLogBalancingProvider> networkingLogBalancing,
                          std::shared_ptr<ParsedOperationsLogger> innerLogger);
  bool Enabled() const { return _networkingLogBalancing->NetworkingLogConfig()->LogOperations(); }

  void OnRequest(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                 const Orvendal::Protocol::Http::Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
                  const Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData& responseData, int64_t id) override;
  void OnError(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo,
               const Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors::ErrorBase& error, int64_t id) override;
  // The inner logger drops the exchange's stopwatch whatever the switch says.
  void OnExchangeEnd(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& requestInfo, int64_t id) override;

 private:
  const std::shared_ptr<const INetworkingLogBalancingProvider> _networkingLogBalancing;
  const std::shared_ptr<ParsedOperationsLogger> _innerLogger;
};

// Indented output, default reading.
class Json final : public Orvendal::Json::ISerializer {
 public:
  std::string SerializeJson(const nlohmann::ordered_json& value) const override;
  nlohmann::ordered_json DeserializeJson(std::string_view text) const override;
};

struct SerializerClient {
  static void Initialize();
};

}  // namespace game::networking
