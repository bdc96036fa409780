#include "platform/system/exceptions.h"

namespace platform {

std::string Exception::ToString() const {
  std::string text(name());
  if (!message_.empty()) {
    text += ": ";
    text += message_;
  }
  if (inner_) {
    text += " ---> ";
    text += ExceptionToString(inner_);
  }
  return text;
}

std::string ExceptionToString(const std::exception& e) {
  if (const auto* ours = dynamic_cast<const Exception*>(&e)) return ours->ToString();
  return std::string("Exception: ") + e.what();
}

std::string ExceptionToString(const std::exception_ptr& e) {
  if (!e) return "null";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ExceptionToString(ex);
  } catch (...) {
    return "Exception: unknown failure";
  }
}

namespace {
std::string WithParam(std::string message, const std::string& paramName) {
  if (!paramName.empty()) message += " (Parameter '" + paramName + "')";
  return message;
}
std::string WithObjectName(std::string message, const std::string& objectName) {
  if (!objectName.empty()) message += "\nObject name: '" + objectName + "'.";
  return message;
}
}  // namespace

ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : SystemException(WithParam(std::move(message), paramName), std::move(inner)),
      paramName_(std::move(paramName)) {}

ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(WithObjectName(std::move(message), objectName)),
      objectName_(std::move(objectName)) {}

AggregateException::AggregateException(std::vector<std::exception_ptr> inner, std::string message)
    : Exception(std::move(message), inner.empty() ? nullptr : inner.front()), inner_(std::move(inner)) {}

std::string AggregateException::ToString() const {
  std::string text(name());
  text += ": ";
  text += Message();
  for (size_t i = 0; i < inner_.size(); ++i) {
    text += "\n ---> (Inner Exception #" + std::to_string(i) + ") ";
    text += ExceptionToString(inner_[i]);
  }
  return text;
}

}  // namespace platform
