/*
 * Connects the library layer's logging, request diagnostics and JSON to the engine.
 * LogClient::Initialize puts one writer behind the global log and three channels; the writer
 * builds each line in Line and picks the engine call by level. The operations logger puts a
 * balance switch in front of an inner logger. Set Level before Initialize, because each logger
 * keeps its own copy.
 */
#include "game/networking/log_client.h"

#include "libs/foundation/custom_date.h"
#include "libs/foundation/json_facade_code.h"
#include "platform/engine/log_console.h"
#include "platform/system/device_clock.h"

namespace game::networking {

using Orvendal::Logger::LogArgs;
using Orvendal::Logger::LogLevel;
namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;

std::string CustomLogWriter::Line(std::string_view format, LogArgs args) {
  std::string line = platform::DeviceClock::UtcNow().ToRoundTripString();
  line += ' ';
  line += std::to_string(Orvendal::Common::CustomDate::timeShift.load());
  line += ' ';
  // Without arguments the text skips the formatter, so braces in it, as in a JSON body, are
  // printed and not read as placeholders.
  if (args.empty()) line += format;
  else line += platform::FormatComposite(format, args);
  return line;
}

void CustomLogWriter::LogDebug(std::string_view format, LogArgs args) { platform::engine::EngineLog::Log(Line(format, args)); }
void CustomLogWriter::LogInfo(std::string_view format, LogArgs args) { platform::engine::EngineLog::Log(Line(format, args)); }
void CustomLogWriter::LogWarning(std::string_view format, LogArgs args) {
  platform::engine::EngineLog::LogWarning(Line(format, args));
}
void CustomLogWriter::LogError(std::string_view format, LogArgs args) { platform::engine::EngineLog::LogError(Line(format, args)); }
// Fatal lines share the engine's error call, so the engine log doesn't tell them from errors.
void CustomLogWriter::LogFatal(std::string_view format, LogArgs args) { platform::engine::EngineLog::LogError(Line(format, args)); }

void LogClient::Initialize() {
  auto writer = std::make_shared<CustomLogWriter>();
  Orvendal::Logger::Log::SetLogger(std::make_shared<CustomLogger>(Level, writer));
  for (const char* channel : {"Orvendal.Protocol", "Orvendal.Protocol.Http", "Orvendal.ByteParser"})
    Orvendal::Logger::InternalLog::Channel(channel).Init(std::make_shared<CustomLogger>(Level, writer));
}

NetworkOperationsLogger::NetworkOperationsLogger(std::shared_ptr<const INetworkingLogBalancingProvider> networkingLogBalancing,
                                                 std::shared_ptr<ParsedOperationsLogger> innerLogger)
    : _networkingLogBalancing(std::move(networkingLogBalancing)), _innerLogger(std::move(innerLogger)) {
  // Opens the inner logger's own switch, leaving Enabled() as the gate this class applies.
  _innerLogger->Enabled = true;
}

void NetworkOperationsLogger::OnRequest(RR::Models::RequestInfo<>& requestInfo,
                                        const Orvendal::Protocol::Http::Operations::RequestData& requestData, int64_t id) {
  // The switch is read per hook, so a flip during an exchange can log its response without its
  // request.
  if (Enabled()) _innerLogger->OnRequest(requestInfo, requestData, id);
}

void NetworkOperationsLogger::OnResponse(RR::Models::RequestInfo<>& requestInfo, const RR::Models::ResponseData& responseData,
                                         int64_t id) {
  if (Enabled()) _innerLogger->OnResponse(requestInfo, responseData, id);
}

void NetworkOperationsLogger::OnError(RR::Models::RequestInfo<>& requestInfo, const RR::Models::Errors::ErrorBase& error,
                                      int64_t id) {
  if (Enabled()) _innerLogger->OnError(requestInfo, error, id);
}

void NetworkOperationsLogger::OnExchangeEnd(RR::Models::RequestInfo<>& requestInfo, int64_t id) {
  // Not gated: an exchange that began with the switch on may end with it off, and its stopwatch
  // must still be dropped.
  _innerLogger->OnExchangeEnd(requestInfo, id);
}

// Indents by two spaces; ordered_json keeps the keys in insertion order.
std::string Json::SerializeJson(const nlohmann::ordered_json& value) const { return value.dump(2); }
// Malformed text throws nlohmann's parse_error to the caller.
nlohmann::ordered_json Json::DeserializeJson(std::string_view text) const { return nlohmann::ordered_json::parse(text); }

void SerializerClient::Initialize() { Orvendal::Json::Serializer::SetInstance(std::make_shared<Json>()); }

}  // namespace game::networking
