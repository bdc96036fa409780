#pragma once
// The storage logger: the leveled logger that the engine, the binder and the
// items write to. The client creates it at level None, so none of its lines is
// written there; tests put a capturing writer behind it. Arguments are only
// boxed when the level passes.
#include <memory>
#include <string_view>

#include "libs/foundation/log.h"

namespace Orvendal::BalanceStorage {

class StorageLogger {
 public:
  StorageLogger(Logger::LogLevel level, std::shared_ptr<Logger::ILogWriter> writer)
      : level_(level), writer_(std::move(writer)) {}

  bool IsEnabled(Logger::LogLevel level) const {
    return writer_ && Logger::LogLevelExt::Contains(level_, level);
  }

  template <class... A>
  void Debug(std::string_view format, const A&... args) const { Emit(Logger::LogLevel::Debug, format, args...); }
  template <class... A>
  void Warning(std::string_view format, const A&... args) const { Emit(Logger::LogLevel::Warn, format, args...); }
  template <class... A>
  void Error(std::string_view format, const A&... args) const { Emit(Logger::LogLevel::Error, format, args...); }

 private:
  template <class... A>
  void Emit(Logger::LogLevel level, std::string_view format, const A&... args) const {
    if (!IsEnabled(level)) return;
    const platform::FormatArg list[] = {platform::FormatArg(args)..., platform::FormatArg()};
    Logger::ILogWriterExt::Log(*writer_, level, format, Logger::LogArgs(list, sizeof...(A)));
  }

  Logger::LogLevel level_;
  std::shared_ptr<Logger::ILogWriter> writer_;
};

using StorageLoggerPtr = std::shared_ptr<const StorageLogger>;

}  // namespace Orvendal::BalanceStorage
