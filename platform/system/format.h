#pragma once
// Composite format texts as the game writes them: "{0}", "{1:O}", "{0:0.##}",
// "{0,-8:N0}", "{0:mm\:ss}", "{{" and "}}" for literal braces. Numbers, dates
// and time spans take their separators and names from a Culture, the
// invariant one unless the caller names another, whatever the process locale.
//
// FormatArg is a non-owning view of one argument: build the argument list in
// the call that formats it (the logging facade does), never store it.
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/system/culture.h"
#include "platform/system/date_time.h"

namespace platform {

class FormatArg;

template <class T>
concept HasMemberToString = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
// A free ToString(v) found by argument-dependent lookup (enum declarations give one).
template <class T>
concept HasFreeToString = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

class FormatArg {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, UInt, Float, Double, Text, Date, Span, Custom };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool v) : kind_(Kind::Bool) { u_.i = v; }
  FormatArg(char v) : kind_(Kind::Text), text_(&charStore_, 1), charStore_(v) {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T v) {
    if constexpr (std::is_signed_v<T>) { kind_ = Kind::Int; u_.i = v; }
    else { kind_ = Kind::UInt; u_.u = v; }
  }
  FormatArg(float v) : kind_(Kind::Float) { u_.f = v; }
  FormatArg(double v) : kind_(Kind::Double) { u_.d = v; }
  FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const DateTime& v) : kind_(Kind::Date), date_(v) {}
  FormatArg(const TimeSpan& v) : kind_(Kind::Span) { u_.i = v.Ticks; }
  FormatArg(const std::exception& e) : kind_(Kind::Custom), ptr_(&e), fn_(&ExceptionText) {}
  FormatArg(const std::exception_ptr& e) : kind_(e ? Kind::Custom : Kind::Null), ptr_(&e), fn_(&ExceptionPtrText) {}

  template <class T>
    requires(HasMemberToString<T> && !std::derived_from<T, std::exception> &&
             !std::same_as<T, DateTime> && !std::same_as<T, TimeSpan>)
  FormatArg(const T& v)
      : kind_(Kind::Custom), ptr_(&v), fn_([](const void* p) -> std::string { return static_cast<const T*>(p)->ToString(); }) {}

  template <class T>
    requires(!HasMemberToString<T> && HasFreeToString<T> && !std::is_arithmetic_v<T>)
  FormatArg(const T& v)
      : kind_(Kind::Custom), ptr_(&v), fn_([](const void* p) -> std::string { return ToString(*static_cast<const T*>(p)); }) {}

  template <class T>
  FormatArg(const std::optional<T>& v) : FormatArg(v ? FormatArg(*v) : FormatArg()) {}
  template <class T>
  FormatArg(const std::shared_ptr<T>& v) : FormatArg(v ? FormatArg(*v) : FormatArg()) {}

  FormatArg(const FormatArg& o) { *this = o; }
  FormatArg& operator=(const FormatArg& o);

  Kind kind() const { return kind_; }
  // The argument's text for a format string ("" for the default form).
  std::string Format(std::string_view spec = {}, const Culture& culture = Culture::Invariant()) const;

 private:
  static std::string ExceptionText(const void* p);
  static std::string ExceptionPtrText(const void* p);

  Kind kind_ = Kind::Null;
  union {
    int64_t i;
    uint64_t u;
    float f;
    double d;
  } u_{};
  std::string_view text_;
  char charStore_ = 0;
  DateTime date_;
  const void* ptr_ = nullptr;
  std::string (*fn_)(const void*) = nullptr;
};

// Fills the numbered placeholders of `format` with `args`. A malformed text or
// an index without an argument throws FormatException.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args,
                            const Culture& culture = Culture::Invariant());

template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return FormatComposite(format, std::span<const FormatArg>(list, sizeof...(Args)));
}
// The same in a culture of the caller's.
template <class... Args>
std::string FormatText(const Culture& culture, std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return FormatComposite(format, std::span<const FormatArg>(list, sizeof...(Args)), culture);
}

// Number forms shared with the rest of the code.
// Standard (N, F, D, X, G, P, E, R) and custom ("0.##", "#,0", "00", "# 000")
// numeric specifications; custom patterns round half away from zero, as the
// game's texts expect.
std::string FormatNumber(double value, std::string_view spec, bool isFloat = false,
                         const Culture& culture = Culture::Invariant());
std::string FormatInteger(int64_t value, std::string_view spec, const Culture& culture = Culture::Invariant());
std::string FormatUnsigned(uint64_t value, std::string_view spec, const Culture& culture = Culture::Invariant());

// Standard date forms (d D f F g G M O R s t T u U Y) and custom patterns
// (yyyy MM MMM MMMM dd ddd dddd HH hh mm ss f.. F.. tt z K, quoted literals, '\'
// and '%'); an unknown one-letter form throws FormatException.
std::string FormatDate(const DateTime& value, std::string_view format, const Culture& culture = Culture::Invariant());
// Standard span forms "c" (also the empty format), "g" and "G", and custom
// patterns (d.. h hh m mm s ss f.. F.., quoted literals, '\' and '%'); any
// other character throws FormatException naming the format.
std::string FormatTimeSpan(TimeSpan value, std::string_view format, const Culture& culture = Culture::Invariant());

// The general form: at most 15 significant digits for a double, 7 for a
// float, rounded half away from zero, no trailing zeros, and "d.dddE+XX" when
// the decimal exponent is below -4 or reaches the digit count ("2.2", "0.1",
// "1.234568E+07", "1E-05"). Every float written without a format string or
// with "G" takes this form; "R" writes the shortest text that reads back.
std::string DoubleToString(double value);
std::string FloatToString(float value);

}  // namespace platform
