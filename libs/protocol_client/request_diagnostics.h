#pragma once
// Observers that log and time every exchange: the parsed operation logger
// (decoded request and response records through the serializer's text
// form, which masks sensitive members), the log-facade logger and the
// engine-console logger. Times come from the device clock.
//
// Each keeps a table of running stopwatches by exchange number. An exchange
// that ends in a transport exception gets no OnError, so its entry is
// dropped when the runner closes the exchange while that exception is
// unwinding it; a time-out keeps its entry for the OnError that follows.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "libs/foundation/log.h"
#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "libs/serializer/enum_decl.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics {

// A stopwatch table safe for use from several threads.
class ExchangeTimes {
 public:
  // False when `id` was tracked already (its start time is kept).
  bool Start(int64_t id);
  // Restarts the entry of `id`, or starts a new one.
  void Restart(int64_t id);
  void Stop(int64_t id);
  // Stops and removes the entry: its elapsed ticks, or -1 when untracked.
  int64_t Take(int64_t id);
  // The elapsed ticks without stopping, or -1.
  int64_t Elapsed(int64_t id) const;
  void Remove(int64_t id);
  // The runner closes an exchange; drops it when it ended in an exception.
  void OnExchangeEnd(int64_t id);
  size_t Count() const;

 private:
  struct Watch {
    int64_t started = 0;
    int64_t elapsed = 0;
    bool running = false;
    int64_t Ticks() const;
  };
  mutable std::mutex mutex_;
  std::unordered_map<int64_t, Watch> watches_;
};

class ParsedOperationsLogger final : public IDiagnostics {
 public:
  // ArgumentException unless `errorCodeType` is a registered declared enum.
  ParsedOperationsLogger(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> protocolSerializer,
                         std::shared_ptr<Logger::ILogWriter> logWriter, const std::type_info& errorCodeType);
  template <DeclaredEnum E>
  static std::shared_ptr<ParsedOperationsLogger> For(std::shared_ptr<const Types::Interfaces::IProtocolSerializer> serializer,
                                                     std::shared_ptr<Logger::ILogWriter> logWriter) {
    EnumTypeInfoOf<E>();
    return std::make_shared<ParsedOperationsLogger>(std::move(serializer), std::move(logWriter), typeid(E));
  }

  bool Enabled = true;

  void OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) override;
  void OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) override;
  void OnExchangeEnd(Models::RequestInfo<>& requestInfo, int64_t id) override;

  // Exchanges still timed.
  size_t Tracked() const { return _requestsTime.Count(); }

 private:
  int64_t GetRequestTime(int64_t id);
  std::string Text(const ByteParser::Object& record, const RecordType& type) const;

  const std::shared_ptr<const Types::Interfaces::IProtocolSerializer> _protocolSerializer;
  const std::shared_ptr<Logger::ILogWriter> _logWriter;
  const EnumTypeInfo* _errorCodeType;
  ExchangeTimes _requestsTime;
};

// Debug lines on the log facade, an Error line for a failed attempt.
class OrvendalLogDiagnostics final : public IDiagnostics {
 public:
  void OnRequest(Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData, int64_t id) override;
  void OnResponse(Models::RequestInfo<>& requestInfo, const Models::ResponseData& responseData, int64_t id) override;
  void OnError(Models::RequestInfo<>& requestInfo, const Models::Errors::ErrorBase& error, int64_t id) override;
  void OnExchangeEnd(Models::RequestInfo<>& requestInfo, int64_t id) override;

  static ExchangeTimes& StopWatches();

 private:
  static void ReportTimer(Models::RequestInfo<>& requestInfo, int64_t id);
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Diagnostics

namespace Orvendal::Protocol::Http::Client::Diagnostics {

// Lines on the engine console; the timing lines on the log facade.
class EngineLogDiagnostics final : public RequestRunner::IDiagnostics {
 public:
  void OnRequest(RequestRunner::Models::RequestInfo<>& requestInfo, const Operations::RequestData& requestData,
                 int64_t id) override;
  void OnResponse(RequestRunner::Models::RequestInfo<>& requestInfo, const RequestRunner::Models::ResponseData& responseData,
                  int64_t id) override;
  void OnError(RequestRunner::Models::RequestInfo<>& requestInfo, const RequestRunner::Models::Errors::ErrorBase& error,
               int64_t id) override;
  void OnExchangeEnd(RequestRunner::Models::RequestInfo<>& requestInfo, int64_t id) override;

  // Operation classes whose failed answers are not written; nothing adds any.
  static std::unordered_set<std::type_index>& IgnoredTypes();
  static RequestRunner::Diagnostics::ExchangeTimes& StopWatches();

 private:
  static void ReportTimer(RequestRunner::Models::RequestInfo<>& requestInfo, int64_t id);
};

}  // namespace Orvendal::Protocol::Http::Client::Diagnostics
