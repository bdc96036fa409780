#pragma once
// One-line helpers for the cancellation sources that state strategies,
// presenters and services keep to stop their running work. A source is held
// through a pointer (raw, unique or shared); null means none.
#include <utility>

#include "platform/async/cancellation.h"

namespace Quellbay::Utils::Async {

template <class P>
concept CancellationSourcePointer = requires(P& source) {
  { source == nullptr } -> std::convertible_to<bool>;
  { *source } -> std::convertible_to<platform::async::CancellationTokenSource&>;
};

class CancellationUtils {
 public:
  // Cancels (running the token's callbacks here) and disposes; nothing for
  // null. ObjectDisposedException for a source disposed before.
  template <CancellationSourcePointer P>
  static void CancelAndDispose(const P& source) {
    if (source == nullptr) return;
    source->Cancel();
    source->Dispose();
  }

  // CancelAndDispose, then clears the variable, so a second call does nothing.
  template <CancellationSourcePointer P>
  static void CompleteAndNull(P& source) {
    CancelAndDispose(source);
    source = nullptr;
  }

  template <CancellationSourcePointer P>
  static bool IsValid(const P& source) {
    return source != nullptr && !source->IsCancellationRequested();
  }
};

}  // namespace Quellbay::Utils::Async
