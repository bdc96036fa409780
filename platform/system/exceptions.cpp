/*
 * Builds exception messages and their log text. Macros stamp out the special members and name()
 * for each kind. Parameter and object names are worked into the message at construction, so what()
 * already carries them. ToString and the ExceptionToString overloads call each other to walk a
 * chain of wrapped errors.
 */
#include "platform/system/exceptions.h"

namespace platform {

// The special members of a kind, defined where its virtual table is.
#define PLATFORM_DEFINE_COPIES(Name)            \
  Name::Name(const Name&) = default;            \
  Name& Name::operator=(const Name&) = default; \
  Name::~Name() = default;
// The stringised name is a literal, so the returned view stays valid after the exception is gone.
#define PLATFORM_DEFINE_NAME(Name) \
  std::string_view Name::name() const noexcept { return #Name; }

Exception::Exception(std::string message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)) {}
PLATFORM_DEFINE_COPIES(Exception)
PLATFORM_DEFINE_NAME(Exception)

#define PLATFORM_DEFINE_EXCEPTION(Name, Base, DefaultMessage)                                              \
  Name::Name(std::string message, std::exception_ptr inner) : Base(std::move(message), std::move(inner)) {} \
  PLATFORM_DEFINE_COPIES(Name)                                                                             \
  PLATFORM_DEFINE_NAME(Name)
PLATFORM_EXCEPTIONS(PLATFORM_DEFINE_EXCEPTION)
#undef PLATFORM_DEFINE_EXCEPTION

std::string Exception::ToString() const {
  // name() is virtual, so kinds without their own ToString still print their own name. An
  // IOException "x" wrapping a std::runtime_error "y" gives "IOException: x ---> Exception: y".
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
  // The dynamic type decides, so one of our kinds caught as std::exception keeps its full text,
  // inner errors included.
  if (const auto* ours = dynamic_cast<const Exception*>(&e)) return ours->ToString();
  return std::string("Exception: ") + e.what();
}

std::string ExceptionToString(const std::exception_ptr& e) {
  if (!e) return "null";
  // An exception_ptr can't be inspected directly; rethrowing is how its type is recovered. The
  // catch-all covers thrown values that don't derive from std::exception.
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ExceptionToString(ex);
  } catch (...) {
    return "Exception: unknown failure";
  }
}

namespace {
// An empty name leaves the message untouched. ArgumentNullException("id") ends up with "Value
// cannot be null. (Parameter 'id')".
std::string WithParam(std::string message, const std::string& paramName) {
  if (!paramName.empty()) message += " (Parameter '" + paramName + "')";
  return message;
}
// The name goes on a second line, so what() and the log text span two lines when it is set.
std::string WithObjectName(std::string message, const std::string& objectName) {
  if (!objectName.empty()) message += "\nObject name: '" + objectName + "'.";
  return message;
}
}  // namespace

// Bases are initialised before members, so WithParam reads paramName before it is moved into
// paramName_.
ArgumentException::ArgumentException(std::string message, std::string paramName, std::exception_ptr inner)
    : SystemException(WithParam(std::move(message), paramName), std::move(inner)),
      paramName_(std::move(paramName)) {}

PLATFORM_DEFINE_COPIES(ArgumentException)
PLATFORM_DEFINE_NAME(ArgumentException)

ArgumentNullException::ArgumentNullException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}
PLATFORM_DEFINE_COPIES(ArgumentNullException)
PLATFORM_DEFINE_NAME(ArgumentNullException)

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, std::string message)
    : ArgumentException(std::move(message), std::move(paramName)) {}
PLATFORM_DEFINE_COPIES(ArgumentOutOfRangeException)
PLATFORM_DEFINE_NAME(ArgumentOutOfRangeException)

ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(WithObjectName(std::move(message), objectName)),
      objectName_(std::move(objectName)) {}

PLATFORM_DEFINE_COPIES(ObjectDisposedException)
PLATFORM_DEFINE_NAME(ObjectDisposedException)

AggregateException::AggregateException(std::vector<std::exception_ptr> inner, std::string message)
    : Exception(std::move(message), inner.empty() ? nullptr : inner.front()), inner_(std::move(inner)) {}

PLATFORM_DEFINE_COPIES(AggregateException)
PLATFORM_DEFINE_NAME(AggregateException)

std::string AggregateException::ToString() const {
  // Doesn't reuse Exception::ToString, which would print the first failure an extra time, as the
  // base holds it as its inner exception.
  std::string text(name());
  text += ": ";
  text += Message();
  // Numbering starts at #0; a null entry prints as "null", and an empty list leaves just the
  // header.
  for (size_t i = 0; i < inner_.size(); ++i) {
    text += "\n ---> (Inner Exception #" + std::to_string(i) + ") ";
    text += ExceptionToString(inner_[i]);
  }
  return text;
}

#undef PLATFORM_DEFINE_NAME
#undef PLATFORM_DEFINE_COPIES

}  // namespace platform
