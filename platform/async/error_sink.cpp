#include "platform/async/error_sink.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/system/exceptions.h"

namespace platform::async {
namespace {

std::mutex sinkMutex;
std::shared_ptr<const ErrorSink> sink;

}  // namespace

void SetErrorSink(ErrorSink next) {
  auto installed = next ? std::make_shared<const ErrorSink>(std::move(next)) : nullptr;
  std::lock_guard lock(sinkMutex);
  sink.swap(installed);
}

void ReportError(const std::exception_ptr& error) {
  std::shared_ptr<const ErrorSink> current;
  {
    std::lock_guard lock(sinkMutex);
    current = sink;
  }
  if (current) {
    try {
      (*current)(error);
      return;
    } catch (...) {
      // A failing sink must not take the reporter down; fall back to stderr.
    }
  }
  std::fprintf(stderr, "%s\n", ExceptionToString(error).c_str());
}

}  // namespace platform::async
