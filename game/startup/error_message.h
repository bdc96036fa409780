#pragma once
// The text of a captured failure as the start-up's error lines show it: the
// exception's own message, or `unknown` for anything that is not one.
#include <exception>
#include <string>
#include <string_view>

namespace game::startup {

inline std::string ErrorMessage(const std::exception_ptr& error, std::string_view unknown = "unknown error") {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string(unknown);
  }
}

}  // namespace game::startup
