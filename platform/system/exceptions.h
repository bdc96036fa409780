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

// Every kind's constructors, destructor and name are compiled once, in
// exceptions.cpp, with its virtual table: thrown and caught all over the
// game, inline they were code in nearly every unit.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}, std::exception_ptr inner = nullptr);
  Exception(const Exception&);
  Exception& operator=(const Exception&);
  ~Exception() override;

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  const std::exception_ptr& InnerException() const noexcept { return inner_; }

  // Short type name, as a log line shows it ("InvalidOperationException").
  virtual std::string_view name() const noexcept;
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

// The kinds with no members of their own: name, base, default message.
#define PLATFORM_EXCEPTIONS(X) \
  X(SystemException, Exception, "System error.") \
  X(InvalidOperationException, SystemException, "Operation is not valid due to the current state of the object.") \
  X(OperationCanceledException, SystemException, "The operation was canceled.") \
  X(TaskCanceledException, OperationCanceledException, "A task was canceled.") \
  X(KeyNotFoundException, SystemException, "The given key was not present in the dictionary.") \
  X(IndexOutOfRangeException, SystemException, "Index was outside the bounds of the array.") \
  X(InvalidCastException, SystemException, "Specified cast is not valid.") \
  X(ArithmeticException, SystemException, "Overflow or underflow in the arithmetic operation.") \
  X(OverflowException, ArithmeticException, "Arithmetic operation resulted in an overflow.") \
  X(DivideByZeroException, ArithmeticException, "Attempted to divide by zero.") \
  X(NotSupportedException, SystemException, "Specified method is not supported.") \
  X(NotImplementedException, SystemException, "The method or operation is not implemented.") \
  X(FormatException, SystemException, "Input string was not in a correct format.") \
  X(NullReferenceException, SystemException, "Object reference not set to an instance of an object.") \
  X(IOException, SystemException, "I/O error occurred.") \
  X(EndOfStreamException, IOException, "Unable to read beyond the end of the stream.")

#define PLATFORM_DECLARE_EXCEPTION(Name, Base, DefaultMessage)                              \
  class Name : public Base {                                                                \
   public:                                                                                  \
    explicit Name(std::string message = DefaultMessage, std::exception_ptr inner = nullptr); \
    Name(const Name&);                                                                      \
    Name& operator=(const Name&);                                                           \
    ~Name() override;                                                                       \
    std::string_view name() const noexcept override;                                        \
  };
PLATFORM_EXCEPTIONS(PLATFORM_DECLARE_EXCEPTION)
#undef PLATFORM_DECLARE_EXCEPTION

// An argument error names the parameter; its message carries the name the
// way log lines show it: "<message> (Parameter '<name>')".
class ArgumentException : public SystemException {
 public:
  explicit ArgumentException(std::string message = "Value does not fall within the expected range.",
                             std::string paramName = {}, std::exception_ptr inner = nullptr);
  ArgumentException(const ArgumentException&);
  ArgumentException& operator=(const ArgumentException&);
  ~ArgumentException() override;
  const std::string& ParamName() const noexcept { return paramName_; }
  std::string_view name() const noexcept override;

 private:
  std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName = {}, std::string message = "Value cannot be null.");
  ArgumentNullException(const ArgumentNullException&);
  ArgumentNullException& operator=(const ArgumentNullException&);
  ~ArgumentNullException() override;
  std::string_view name() const noexcept override;
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName = {},
                                       std::string message = "Specified argument was out of the range of valid values.");
  ArgumentOutOfRangeException(const ArgumentOutOfRangeException&);
  ArgumentOutOfRangeException& operator=(const ArgumentOutOfRangeException&);
  ~ArgumentOutOfRangeException() override;
  std::string_view name() const noexcept override;
};

class ObjectDisposedException : public InvalidOperationException {
 public:
  explicit ObjectDisposedException(std::string objectName = {},
                                   std::string message = "Cannot access a disposed object.");
  ObjectDisposedException(const ObjectDisposedException&);
  ObjectDisposedException& operator=(const ObjectDisposedException&);
  ~ObjectDisposedException() override;
  const std::string& ObjectName() const noexcept { return objectName_; }
  std::string_view name() const noexcept override;

 private:
  std::string objectName_;
};

// Several failures at once (a group of tasks, a batch of handlers).
class AggregateException : public Exception {
 public:
  explicit AggregateException(std::vector<std::exception_ptr> inner,
                              std::string message = "One or more errors occurred.");
  AggregateException(const AggregateException&);
  AggregateException& operator=(const AggregateException&);
  ~AggregateException() override;
  const std::vector<std::exception_ptr>& InnerExceptions() const noexcept { return inner_; }
  std::string_view name() const noexcept override;
  std::string ToString() const override;

 private:
  std::vector<std::exception_ptr> inner_;
};

}  // namespace platform
