/*
 * Looks inside a stored exception_ptr by rethrowing it in a local try block, and defines two
 * throwing helpers out of line. The sequence handler uses the cancel check to choose between
 * ending at once and collecting the error.
 */
#include "game/networking/custom_request_handler_builders.h"

namespace game::networking {

std::string ErrorMessage(const std::exception_ptr& error) {
  try {
    // error must hold an exception, since rethrowing a null exception_ptr is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

bool IsTaskCanceled(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::TaskCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace game::networking

namespace game::networking::detail {

void ThrowInvalidBuilder() { throw platform::InvalidOperationException("Builder configuration is invalid"); }

void ThrowDuplicateAction(CustomErrorCode code) {
  throw platform::ArgumentException("An item with the same key has already been added. Key: " +
                                    Orvendal::Protocol::Http::Client::CustomNetwork::ErrorCodeText(code));
}

}  // namespace game::networking::detail
