/*
 * Writes log lines for the requests, responses and errors of HTTP exchanges, with the time they
 * took. Three loggers take the same calls, OnRequest first, then OnResponse or OnError, and
 * OnExchangeEnd as the exchange closes, and find the exchange's watch again by its id in an
 * ExchangeTimes table. ParsedOperationsLogger prints the decoded records; the other two fill a
 * text format from LineFields, and each of those two classes has a static table of its own.
 * Reading a time with Take removes the watch, so one start is reported at most once.
 */
#include "libs/protocol_client/request_diagnostics.h"

#include <exception>

#include "libs/protocol_client/request_run_result.h"
#include "libs/serializer/type_descriptor.h"
#include "platform/engine/log_console.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics {

using Logger::Log;
using platform::FormatText;

namespace {

// Both ends of a measured time must come from this clock. Its unit is 100 ns, so 10,000 ticks are
// one millisecond.
int64_t NowTicks() { return platform::DeviceClock::Current().UtcNowTicks(); }

const char* StatusName(int32_t status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "NoContent";
    case 301: return "MovedPermanently";
    case 302: return "Redirect";
    case 304: return "NotModified";
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 405: return "MethodNotAllowed";
    case 408: return "RequestTimeout";
    case 409: return "Conflict";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 501: return "NotImplemented";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    default: return nullptr;
  }
}

// A status missing from the list above prints as its number: 404 gives "NotFound", 418 gives
// "418".
std::string Status(int32_t status) {
  const char* name = StatusName(status);
  return name ? name : std::to_string(status);
}

const char* Bool(bool value) { return value ? "True" : "False"; }

// The fields shared by the two console-style loggers' lines.
struct LineFields {
  double localMilliseconds;
  std::string className;
  const char* isAsync;
  const char* isConcurred;
  int64_t id;
  std::string httpMethod;
  std::string codeName;
  std::string field7;
  std::string field8;
  std::string field9;
};

// The braces fill LineFields in declaration order, so the order here must match the struct. field7
// is the URL of a request, the status of a response or "0" for an error; field8 is the body size.
LineFields Fields(Models::RequestInfo<>& requestInfo, int64_t id, std::string field7, std::string field8, std::string field9 = {}) {
  const Operations::IBaseHttpOperation<>& operation = requestInfo.Operation();
  const double local = static_cast<double>(platform::DeviceClock::Now().Ticks()) / 10'000.0;
  return {local,
          BaseNetwork::SimpleClassName(typeid(operation)),
          Bool(operation.IsAsync()),
          Bool(operation.IsConcurred()),
          id,
          EnumToString(operation.HttpMethod()),
          operation.CodeName(),
          std::move(field7),
          std::move(field8),
          std::move(field9)};
}

// Slot numbers are the argument positions in Fill. This format has no slot 9, so what is passed
// there, such as an error's name, does not appear unless the caller appends it.
constexpr std::string_view kOrvendalRequestFormat = "<b>{4}</b>\t<b>{0:0.00}</b>: {1} {2} {3}\t{5} {6} {7} {8}b";
constexpr std::string_view kTimingFormat = "<b>{1}</b>\t{0}  {2}";
constexpr std::string_view kEngineRequestFormat =
    "<b>{4}</b>\t<b>{0:0.00}</b>: \tHttpMethod:{5}\tName:<b>{1}</b> \nIsAsync:{2} \nIsConcurred:{3} \nCodeName: {6}\nSize:{8}b "
    "\nURL:{7} \nError:{9}";

std::string Fill(std::string_view format, const LineFields& f) {
  return FormatText(format, f.localMilliseconds, f.className, f.isAsync, f.isConcurred, f.id, f.httpMethod, f.codeName, f.field7,
                    f.field8, f.field9);
}

LineFields RequestFields(Models::RequestInfo<>& requestInfo, const Operations::RequestData& data, int64_t id) {
  return Fields(requestInfo, id, data.Url, std::to_string(data.DataBytes.size()));
}
LineFields ResponseFields(Models::RequestInfo<>& requestInfo, const Models::ResponseData& data, int64_t id) {
  const std::string code = std::to_string(requestInfo.Operation().ErrorCode());
  return Fields(requestInfo, id, Status(data.StatusCode), std::to_string(data.DataBytes.size()), code + " " + code);
}
// An error brings no status or size here, so both slots read "0" and field9 takes the error's full
// name.
LineFields ErrorFields(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) {
  return Fields(requestInfo, id, "0", "0", std::string(error.FullName()));
}

// The format prints the id first although it is the second argument. 123,456 ticks are 12.3456 ms
// and print as "12.35ms".
std::string TimingLine(Models::RequestInfo<>& requestInfo, int64_t elapsedTicks, int64_t id) {
  const std::string timing = FormatText("{0:0.00}ms", static_cast<double>(elapsedTicks) / 10'000.0);
  const auto& operation = requestInfo.Operation();  // typeid of a call would warn under clang
  return FormatText(kTimingFormat, BaseNetwork::SimpleClassName(typeid(operation)), id, timing);
}

std::string RoundTripUtcNow() { return platform::DeviceClock::UtcNow().ToString("O"); }

}  // namespace

// A stopped watch reads its frozen elapsed value; a running one adds the time since started. No
// lock is taken here: the callers already hold mutex_, and a std::mutex must not be locked twice
// by one thread.
int64_t ExchangeTimes::Watch::Ticks() const { return elapsed + (running ? NowTicks() - started : 0); }

// try_emplace leaves an existing entry untouched, so a duplicate id returns false and keeps the
// first start time.
bool ExchangeTimes::Start(int64_t id) {
  std::lock_guard lock(mutex_);
  return watches_.try_emplace(id, Watch{NowTicks(), 0, true}).second;
}
// Unlike Start, this overwrites an entry already under the id, and its time counts again from
// zero.
void ExchangeTimes::Restart(int64_t id) {
  std::lock_guard lock(mutex_);
  watches_[id] = Watch{NowTicks(), 0, true};
}
// A second Stop, or one for an unknown id, changes nothing.
void ExchangeTimes::Stop(int64_t id) {
  std::lock_guard lock(mutex_);
  auto it = watches_.find(id);
  if (it == watches_.end() || !it->second.running) return;
  // Ticks has to be read before running is cleared, or the time since started would be lost.
  it->second.elapsed = it->second.Ticks();
  it->second.running = false;
}
// Reads and erases under one lock, so of two calls for the same id the first gets the time and the
// second gets -1. A watch still running counts up to now.
int64_t ExchangeTimes::Take(int64_t id) {
  std::lock_guard lock(mutex_);
  auto it = watches_.find(id);
  if (it == watches_.end()) return -1;
  const int64_t ticks = it->second.Ticks();
  watches_.erase(it);
  return ticks;
}
int64_t ExchangeTimes::Elapsed(int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = watches_.find(id);
  return it == watches_.end() ? -1 : it->second.Ticks();
}
void ExchangeTimes::Remove(int64_t id) {
  std::lock_guard lock(mutex_);
  watches_.erase(id);
}
// std::uncaught_exceptions counts for the calling thread only, so this must be called on the
// thread that is unwinding. Without an exception the entry stays, for a later OnError to take.
void ExchangeTimes::OnExchangeEnd(int64_t id) {
  // The runner closes an exchange from its exit guard; an exception on its
  // way out means no OnError will come for this number.
  if (std::uncaught_exceptions() > 0) Remove(id);
}
size_t ExchangeTimes::Count() const {
  std::lock_guard lock(mutex_);
  return watches_.size();
}

ParsedOperationsLogger::ParsedOperationsLogger(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> protocolSerializer,
                                               std::shared_ptr<Logger::ILogWriter> logWriter, const std::type_info& errorCodeType)
    : _protocolSerializer(std::move(protocolSerializer)),
      _logWriter(std::move(logWriter)),
      _errorCodeType(FindEnumTypeInfo(std::type_index(errorCodeType))) {
  // The fail print dereferences _errorCodeType without a check, so a type with no enum information
  // is refused here.
  if (!_errorCodeType) {
    std::string name = platform::DemangledName(errorCodeType);
    // Each search goes on from the dot just written, which turns "Game::Net::Code" into
    // "Game.Net.Code".
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    throw platform::ArgumentException(name + " is not an enum", "errorCodeType");
  }
}

std::string ParsedOperationsLogger::Text(const ByteParser::Object& record, const RecordType& type) const {
  // A missing serializer and an empty text end the same way, so the log line shows "Parsing
  // skipped" and not a blank record.
  std::string text = _protocolSerializer ? _protocolSerializer->ToString(record, type) : std::string();
  return text.empty() ? "Parsing skipped" : text;
}

// Takes the entry out of the table, so a second call for the same id gives -1. Otherwise the
// result is in whole milliseconds, rounded down: 25,999 ticks give 2.
int64_t ParsedOperationsLogger::GetRequestTime(int64_t id) {
  const int64_t ticks = _requestsTime.Take(id);
  return ticks < 0 ? -1 : ticks / platform::TimeSpan::TicksPerMillisecond;
}

void ParsedOperationsLogger::OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) {
  if (!Enabled) return;
  // A duplicate id only brings a warning: the request is still logged below, and its time counts
  // from the first start.
  if (!_requestsTime.Start(id))
    _logWriter->LogWarning(
        FormatText("{0} [Operation] {1} already tracks request with id {2}", RoundTripUtcNow(), "ParsedOperationsLogger", id),
        {});
  const std::string text = Text(requestInfo.Request, requestInfo.Operation().RequestType());
  _logWriter->LogInfo(FormatText("{0} [Operation] Request: {1} id: {2}; Size: {3};\nRequest: {4}", RoundTripUtcNow(),
                                 requestInfo.Operation().CodeName(), id, requestData.DataBytes.size(), text),
                      {});
}

void ParsedOperationsLogger::OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) {
  if (!Enabled) return;
  // The time is taken now and copied into both prints; taken inside them, it would include the
  // wait for dispatch. The operation is captured by reference and has to be alive when they run,
  // whereas responseData is not needed by then.
  const int64_t time = GetRequestTime(id);
  const Operations::IBaseHttpOperation<>& operation = requestInfo.Operation();
  const size_t size = responseData.DataBytes.size();
  // The prints run when the operation client dispatches the decoded frame,
  // on the dispatching thread; the logger outlives the request stack.
  Protocol::Client::OperationResponseHandler<> responsePrint([this, &operation, id, time, size](const ByteParser::Object& response) {
    _logWriter->LogInfo(FormatText("{0} [Operation] Response: {1} id: {2}; Time: {3}ms; Size: {4}\nResponse: {5}", RoundTripUtcNow(),
                                   operation.CodeName(), id, time, size, Text(response, operation.ResponseType())),
                        {});
  });
  Protocol::Client::FailHandler failPrint([this, &operation, id, time, size](int16_t returnCode,
                                                                            const std::optional<std::string>& debugMessage) {
    // A code without a name in the enum prints as its number, and a missing debug message as empty
    // brackets: "Error: 7 ()".
    const auto name = _errorCodeType->NameOf(returnCode);
    _logWriter->LogError(FormatText("{0} [Operation] Response: {1} id: {2}; Time: {3}ms; Size: {4}; Error: {5} ({6})",
                                    RoundTripUtcNow(), operation.CodeName(), id, time, size,
                                    name ? std::string(*name) : std::to_string(returnCode), debugMessage ? *debugMessage : ""),
                         {});
  });
  requestInfo.AddCallbacks(responsePrint, failPrint, {});
}

void ParsedOperationsLogger::OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) {
  if (!Enabled) return;
  const int64_t time = GetRequestTime(id);
  _logWriter->LogError(FormatText("{0} [Operation] Error: {1} finished in {2}ms with error: {3};\n Request: {4}", RoundTripUtcNow(),
                                  requestInfo.Operation().CodeName(), time, error.FullName(),
                                  Text(requestInfo.Request, requestInfo.Operation().RequestType())),
                       {});
}

void ParsedOperationsLogger::OnExchangeEnd(Models::RequestInfo<>&, int64_t id) { _requestsTime.OnExchangeEnd(id); }

// One table for all instances, made on first use, so an exchange's calls find its watch whichever
// instance gets them.
ExchangeTimes& OrvendalLogDiagnostics::StopWatches() {
  static ExchangeTimes table;
  return table;
}

void OrvendalLogDiagnostics::OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) {
  // With Debug off no watch is started, and ReportTimer prints nothing for an id it cannot find.
  if (!Log::ShouldLog(Logger::LogLevel::Debug)) return;
  StopWatches().Restart(id);
  Log::Debug(Fill(kOrvendalRequestFormat, RequestFields(requestInfo, requestData, id)));
}

void OrvendalLogDiagnostics::OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) {
  if (!Log::ShouldLog(Logger::LogLevel::Debug)) return;
  // Stopped before the line is formatted and written, so that this work is not counted in the
  // exchange's time.
  StopWatches().Stop(id);
  Log::Debug(Fill(kOrvendalRequestFormat, ResponseFields(requestInfo, responseData, id)));
  ReportTimer(requestInfo, id);
}

void OrvendalLogDiagnostics::OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) {
  StopWatches().Stop(id);
  // Not gated by the Debug level here, unlike the request and response lines. The error's name is
  // appended because kOrvendalRequestFormat has no slot for it.
  Log::Error("[Error] " + Fill(kOrvendalRequestFormat, ErrorFields(requestInfo, error, id)) + " \nError:" + std::string(error.FullName()));
  ReportTimer(requestInfo, id);
}

void OrvendalLogDiagnostics::OnExchangeEnd(Models::RequestInfo<>&, int64_t id) { StopWatches().OnExchangeEnd(id); }

void OrvendalLogDiagnostics::ReportTimer(Models::RequestInfo<>& requestInfo, int64_t id) {
  // Take comes before the level check so that the entry leaves the table even when Debug is off.
  const int64_t ticks = StopWatches().Take(id);
  if (ticks < 0 || !Log::ShouldLog(Logger::LogLevel::Debug)) return;
  Log::Debug(TimingLine(requestInfo, ticks, id));
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics

namespace Orvendal::Protocol::Http::Client::Diagnostics {

using namespace RequestRunner;
using namespace RequestRunner::Diagnostics;

// Callers can add to the set through the reference. OnResponse looks up the operation's exact
// dynamic type, so a type derived from a listed one is still reported.
std::unordered_set<std::type_index>& EngineLogDiagnostics::IgnoredTypes() {
  static std::unordered_set<std::type_index> types;
  return types;
}

// Separate from the table of OrvendalLogDiagnostics: with a shared one, whichever logger reported
// first would take the entry from the other.
ExchangeTimes& EngineLogDiagnostics::StopWatches() {
  static ExchangeTimes table;
  return table;
}

void EngineLogDiagnostics::OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) {
  StopWatches().Restart(id);
  platform::engine::EngineLog::Log("[Request] " + Fill(kEngineRequestFormat, RequestFields(requestInfo, requestData, id)));
}

void EngineLogDiagnostics::OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) {
  const std::string line = "[Response] " + Fill(kEngineRequestFormat, ResponseFields(requestInfo, responseData, id));
  // Only 200 goes to the plain log; 204, for instance, is logged as an error. For an ignored type
  // a status other than 200 prints no line, yet its timing is still reported below.
  if (responseData.StatusCode == 200) platform::engine::EngineLog::Log(line);
  else if (const auto& operation = requestInfo.Operation(); !IgnoredTypes().contains(std::type_index(typeid(operation))))
    platform::engine::EngineLog::LogError(line);
  ReportTimer(requestInfo, id);
}

void EngineLogDiagnostics::OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) {
  StopWatches().Stop(id);
  platform::engine::EngineLog::LogError("[Error] " + Fill(kEngineRequestFormat, ErrorFields(requestInfo, error, id)));
  ReportTimer(requestInfo, id);
}

void EngineLogDiagnostics::OnExchangeEnd(Models::RequestInfo<>&, int64_t id) { StopWatches().OnExchangeEnd(id); }

void EngineLogDiagnostics::ReportTimer(Models::RequestInfo<>& requestInfo, int64_t id) {
  const int64_t ticks = StopWatches().Take(id);
  if (ticks < 0) return;
  // The timing goes to Logger at Info level, not to the engine log that gets the other lines.
  Logger::Log::Info(TimingLine(requestInfo, ticks, id));
}

}  // namespace Orvendal::Protocol::Http::Client::Diagnostics
