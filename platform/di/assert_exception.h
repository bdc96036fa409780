#pragma once
// The container's one error type: a failed assertion about bindings or
// their use (missing or ambiguous binding, cycle, undeclared signal, pool
// misuse).
#include "platform/system/exceptions.h"

namespace platform::di {

class AssertException : public Exception {
 public:
  using Exception::Exception;
  std::string_view name() const noexcept override { return "AssertException"; }
};

inline void Assert(bool condition, const char* message) {
  if (!condition) throw AssertException(message);
}

}  // namespace platform::di
