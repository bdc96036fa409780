#pragma once
// The exception kinds the game code raises and catches. Each has a short
// type name, a message (what()), and the full text form that log lines print:
// "<name>: <message>", followed by the inner error's text where there is one.
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr)
      : message_(std::move(message)), inner_(std::move(inner)) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  const std::exception_ptr& InnerException() const noexcept { return inner_; }

  // Short type name, as a log line shows it ("InvalidOperationException").
  virtual std::string_view name() const noexcept { return "Exception"; }
  // "<name>: <message>" plus " ---> <inner text>" for a wrapped failure.
  virtual std::string ToString() const;

 private:
  std::string message_;
  std::exception_ptr inner_;
};

// The text form of any caught exception: ours give ToString(), others their
// what() prefixed with "Exception: ".
std::string ExceptionToString(const std::exception& e);
std::string ExceptionToString(const std::exception_ptr& e);

#define PLATFORM_DECLARE_EXCEPTION(Name, Base, DefaultMessage)                       \
  class Name : public Base {                                                         \
   public:                                                                           \
    explicit Name(std::string message = DefaultMessage, std::exception_ptr inner = nullptr) \
        : Base(std::move(message), std::move(inner)) {}                              \
    std::string_view name() const noexcept override { return #Name; }               \
  };

PLATFORM_DECLARE_EXCEPTION(SystemException, Exception, "System error.")
PLATFORM_DECLARE_EXCEPTION(InvalidOperationException, SystemException,
                           "Operation is not valid due to the current state of the object.")
PLATFORM_DECLARE_EXCEPTION(OperationCanceledException, SystemException, "The operation was canceled.")
PLATFORM_DECLARE_EXCEPTION(TaskCanceledException, OperationCanceledException, "A task was canceled.")
PLATFORM_DECLARE_EXCEPTION(KeyNotFoundException, SystemException,
                           "The given key was not present in the dictionary.")
PLATFORM_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException,
                           "Index was outside the bounds of the array.")
PLATFORM_DECLARE_EXCEPTION(InvalidCastException, SystemException, "Specified cast is not valid.")
PLATFORM_DECLARE_EXCEPTION(ArithmeticException, SystemException, "Overflow or underflow in the arithmetic operation.")
PLATFORM_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.")
PLATFORM_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, "Attempted to divide by zero.")
PLATFORM_DECLARE_EXCEPTION(NotSupportedException, SystemException, "Specified method is not supported.")
PLATFORM_DECLARE_EXCEPTION(NotImplementedException, SystemException, "The method or operation is not implemented.")
PLATFORM_DECLARE_EXCEPTION(FormatException, SystemException, "Input string was not in a correct format.")
PLATFORM_DECLARE_EXCEPTION(NullReferenceException, SystemException, "Object reference not set to an instance of an object.")
PLATFORM_DECLARE_EXCEPTION(IOException, SystemException, "I/O error occurred.")
PLATFORM_DECLARE_EXCEPTION(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.")

#undef PLATFORM_DECLARE_EXCEPTION

// An argument error names the parameter; its message carries the name the
// way log lines show it: "<message> (Parameter '<name>')".
class ArgumentException : public SystemException {
 public:
  explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                             std::string paramName = {}, std::exception_ptr inner = nullptr);
  const std::string& ParamName() const noexcept { return paramName_; }
  std::string_view name() const noexcept override { return "ArgumentException"; }

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName = {},
                                 std::string message = "Value cannot be null.")
      : ArgumentException(std::move(message), std::move(paramName)) {}
  std::string_view name() const noexcept override { return "ArgumentNullException"; }
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName = {},
                                       std::string message = "Specified argument was out of the range of valid values.")
      : ArgumentException(std::move(message), std::move(paramName)) {}
  std::string_view name() const noexcept override { return "ArgumentOutOfRangeException"; }
};

class ObjectDisposedException : public InvalidOperationException {
 public:
  explicit ObjectDisposedException(std::string objectName = {},
                                   std::string message = "Cannot access a disposed object.");
  const std::string& ObjectName() const noexcept { return objectName_; }
  std::string_view name() const noexcept override { return "ObjectDisposedException"; }

 private:
  std::string objectName_;
};

// Several failures at once (a group of tasks, a batch of handlers).
class AggregateException : public Exception {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner,
                              std::string message = "One or more errors occurred.");
  const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return inner_; }
  std::string_view name() const noexcept override { return "AggregateException"; }
  std::string ToString() const override;

 private:
  std::vector<std::exception_ptr> inner_;
};

}  // namespace platform
