#include "platform/system/format.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <fmt/format.h>

#include "platform/system/exceptions.h"

namespace platform {
namespace {

// Digits of |value| with exactly `decimals` fraction digits, an exact tie
// rounded away from zero. fmt rounds the exact binary value correctly (ties
// to even); a tie exists only when the exact expansion stops one digit later
// with a 5, which the longer form shows.
std::string FixedDigits(double absValue, int decimals) {
  std::string longer = fmt::format("{:.{}f}", absValue, decimals + 25);
  const size_t point = longer.find('.');
  const size_t tieDigit = point + 1 + static_cast<size_t>(decimals);
  const bool tie = longer[tieDigit] == '5' &&
                   longer.find_first_not_of('0', tieDigit + 1) == std::string::npos;
  if (!tie) return fmt::format("{:.{}f}", absValue, decimals);
  std::string text = longer.substr(0, decimals == 0 ? point : tieDigit);
  // Add one unit in the last place.
  for (size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] != '9') { ++text[i]; return text; }
    text[i] = '0';
  }
  return "1" + text;
}

std::string Group(std::string_view digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    const size_t left = n - i - 1;
    if (left && left % 3 == 0) out += ',';
  }
  return out;
}

bool ParseStandard(std::string_view spec, char& letter, int& precision) {
  if (spec.empty() || !std::isalpha(static_cast<unsigned char>(spec[0]))) return false;
  if (spec.size() > 3) return false;
  int p = -1;
  if (spec.size() > 1) {
    p = 0;
    for (char c : spec.substr(1)) {
      if (c < '0' || c > '9') return false;
      p = p * 10 + (c - '0');
    }
  }
  letter = spec[0];
  precision = p;
  return true;
}

// .NET-style exponent: "1E+20", "1.5E-05".
std::string NetExponent(std::string text) {
  const size_t e = text.find_first_of("eE");
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::string exp = text.substr(e + 1);
  char sign = '+';
  if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) { sign = exp[0]; exp.erase(0, 1); }
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  if (exp.size() < 2) exp.insert(0, 2 - exp.size(), '0');
  return mantissa + "E" + sign + exp;
}

// A custom numeric pattern: "0.##", "#,0.00", "000", "0.0%", "'x'0".
struct CustomPattern {
  std::string prefix, suffix;
  int minInt = 0;
  int minFrac = 0, maxFrac = 0;
  bool group = false;
  bool percent = false;
  bool hasDigits = false;
};

CustomPattern ParseCustom(std::string_view spec) {
  // Only the first section of a "pos;neg;zero" pattern is honoured.
  if (const size_t semi = spec.find(';'); semi != std::string_view::npos) spec = spec.substr(0, semi);
  CustomPattern p;
  bool inFraction = false, seenDigit = false, afterDigits = false;
  std::string* literal = &p.prefix;
  for (size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    switch (c) {
      case '0':
      case '#':
        if (afterDigits) literal = &p.suffix;  // digits after a literal run: keep it simple
        seenDigit = p.hasDigits = true;
        if (inFraction) {
          ++p.maxFrac;
          if (c == '0') p.minFrac = p.maxFrac;
        } else if (c == '0') {
          ++p.minInt;
        }
        literal = &p.suffix;
        break;
      case '.':
        if (!inFraction) { inFraction = true; literal = &p.suffix; seenDigit = true; p.hasDigits = true; }
        break;
      case ',':
        if (!inFraction && seenDigit) p.group = true;
        break;
      case '%':
        p.percent = true;
        *literal += '%';
        if (seenDigit) afterDigits = true;
        break;
      case '\'':
      case '"': {
        const size_t end = spec.find(c, i + 1);
        if (end == std::string_view::npos) throw FormatException();
        *literal += spec.substr(i + 1, end - i - 1);
        i = end;
        if (seenDigit) afterDigits = true;
        break;
      }
      case '\\':
        if (i + 1 < spec.size()) *literal += spec[++i];
        if (seenDigit) afterDigits = true;
        break;
      default:
        *literal += c;
        if (seenDigit) afterDigits = true;
        break;
    }
  }
  return p;
}

std::string ApplyCustom(const CustomPattern& p, bool negative, std::string intDigits, std::string fracDigits) {
  while (static_cast<int>(fracDigits.size()) > p.minFrac && !fracDigits.empty() && fracDigits.back() == '0')
    fracDigits.pop_back();
  // Leading zeros come from the pattern alone.
  const size_t firstNonZero = intDigits.find_first_not_of('0');
  intDigits = firstNonZero == std::string::npos ? "" : intDigits.substr(firstNonZero);
  if (static_cast<int>(intDigits.size()) < p.minInt) intDigits.insert(0, p.minInt - intDigits.size(), '0');
  const bool zero = intDigits.find_first_not_of('0') == std::string::npos &&
                    fracDigits.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out += p.prefix;
  if (p.hasDigits) {
    out += p.group ? Group(intDigits) : intDigits;
    if (!fracDigits.empty()) out += "." + fracDigits;
  }
  out += p.suffix;
  return out;
}

// Custom patterns see a value as the runtime does: first rounded to 15
// significant digits (7 for a float), then cut to the pattern's decimals with
// a first dropped digit of 5 or more rounding away from zero; so 1.005 with
// "0.##" gives 1.01 although its binary value lies just below.
std::string CustomFixedDigits(double absValue, int decimals, bool isFloat) {
  if (absValue == 0) return FixedDigits(0, decimals);
  const int significant = isFloat ? 7 : 15;
  const std::string sci = fmt::format("{:.{}e}", absValue, significant - 1);
  const size_t e = sci.find('e');
  std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int exponent = std::stoi(sci.substr(e + 1));
  // Plain decimal text of digits * 10^(exponent - significant + 1).
  std::string intDigits, fracDigits;
  if (exponent >= 0) {
    if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
      intDigits = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      intDigits = digits.substr(0, static_cast<size_t>(exponent) + 1);
      fracDigits = digits.substr(static_cast<size_t>(exponent) + 1);
    }
  } else {
    intDigits = "0";
    fracDigits = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  const size_t keep = static_cast<size_t>(decimals);
  const bool up = fracDigits.size() > keep && fracDigits[keep] >= '5';
  fracDigits.resize(keep, '0');
  std::string text = keep ? intDigits + "." + fracDigits : intDigits;
  if (up) {
    size_t i = text.size();
    while (i-- > 0) {
      if (text[i] == '.') continue;
      if (text[i] != '9') { ++text[i]; break; }
      text[i] = '0';
    }
    if (i == static_cast<size_t>(-1)) text.insert(0, "1");
  }
  return text;
}

std::string CustomDouble(double value, std::string_view spec, bool isFloat) {
  const CustomPattern p = ParseCustom(spec);
  if (p.percent) value *= 100.0;
  const std::string fixed = CustomFixedDigits(std::fabs(value), p.maxFrac, isFloat);
  const size_t point = fixed.find('.');
  std::string intDigits = fixed.substr(0, point);
  std::string fracDigits = point == std::string::npos ? "" : fixed.substr(point + 1);
  return ApplyCustom(p, std::signbit(value), intDigits, fracDigits);
}

std::string NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

std::string SignedFixed(double value, int decimals, bool group) {
  std::string digits = FixedDigits(std::fabs(value), decimals);
  if (group) {
    const size_t point = digits.find('.');
    digits = Group(digits.substr(0, point)) + (point == std::string::npos ? "" : digits.substr(point));
  }
  const bool zero = digits.find_first_not_of("0.,") == std::string::npos;
  return (std::signbit(value) && !zero ? "-" : "") + digits;
}

}  // namespace

namespace {
// Shortest round-trip digits in the runtime's layout: plain from 1e-4 up to
// an exponent below max(digit count, 15) (7 for a float), else "d.dddE+XX".
template <class T>
std::string ShortestText(T value) {
  if (!std::isfinite(value)) return NonFinite(value);
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  const bool negative = sci[0] == '-';
  if (negative) sci.remove_prefix(1);
  const size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  std::string out = negative ? "-" : "";
  const int plainDigits = std::max(static_cast<int>(digits.size()), std::is_same_v<T, float> ? 7 : 15);
  if (exponent < -4 || exponent >= plainDigits) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return out;
}
}  // namespace

std::string DoubleToString(double value) { return ShortestText(value); }
std::string FloatToString(float value) { return ShortestText(value); }

std::string FormatNumber(double value, std::string_view spec, bool isFloat) {
  if (!std::isfinite(value)) return NonFinite(value);
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return isFloat ? FloatToString(static_cast<float>(value)) : DoubleToString(value);
    return CustomDouble(value, spec, isFloat);
  }
  switch (letter) {
    case 'N': case 'n': return SignedFixed(value, precision < 0 ? 2 : precision, true);
    case 'F': case 'f': return SignedFixed(value, precision < 0 ? 2 : precision, false);
    case 'P': case 'p': return SignedFixed(value * 100.0, precision < 0 ? 2 : precision, true) + " %";
    case 'E': case 'e': {
      std::string s = fmt::format("{:.{}e}", value, precision < 0 ? 6 : precision);
      const size_t e = s.find('e');
      std::string exp = s.substr(e + 2);
      while (exp.size() < 3) exp.insert(0, "0");
      return s.substr(0, e) + (letter == 'E' ? "E" : "e") + s[e + 1] + exp;
    }
    case 'G': case 'g': case 'R': case 'r':
      if (precision <= 0) return isFloat ? FloatToString(static_cast<float>(value)) : DoubleToString(value);
      return NetExponent(fmt::format("{:.{}g}", value, precision));
    default: throw FormatException("Format specifier was invalid.");
  }
}

std::string FormatUnsigned(uint64_t value, std::string_view spec) {
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return std::to_string(value);
    return ApplyCustom(ParseCustom(spec), false, std::to_string(value), "");
  }
  switch (letter) {
    case 'D': case 'd': return fmt::format("{:0{}}", value, precision < 0 ? 1 : precision);
    case 'X': return fmt::format("{:0{}X}", value, precision < 0 ? 1 : precision);
    case 'x': return fmt::format("{:0{}x}", value, precision < 0 ? 1 : precision);
    case 'N': case 'n': {
      std::string s = Group(std::to_string(value));
      const int p = precision < 0 ? 2 : precision;
      return p ? s + "." + std::string(p, '0') : s;
    }
    case 'F': case 'f': {
      const int p = precision < 0 ? 2 : precision;
      return std::to_string(value) + (p ? "." + std::string(p, '0') : "");
    }
    case 'G': case 'g': case 'R': case 'r': return std::to_string(value);
    default: return FormatNumber(static_cast<double>(value), spec);
  }
}

std::string FormatInteger(int64_t value, std::string_view spec) {
  if (value >= 0) return FormatUnsigned(static_cast<uint64_t>(value), spec);
  const uint64_t magnitude = 0 - static_cast<uint64_t>(value);
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return std::to_string(value);
    return ApplyCustom(ParseCustom(spec), true, std::to_string(magnitude), "");
  }
  if (letter == 'X' || letter == 'x') {
    // Two's complement at the narrowest of the 32- and 64-bit widths.
    const uint64_t bits = value >= INT32_MIN ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    return FormatUnsigned(bits, spec);
  }
  if (letter == 'E' || letter == 'e' || letter == 'P' || letter == 'p') return FormatNumber(static_cast<double>(value), spec);
  return "-" + FormatUnsigned(magnitude, spec);
}

FormatArg& FormatArg::operator=(const FormatArg& o) {
  kind_ = o.kind_;
  u_ = o.u_;
  charStore_ = o.charStore_;
  text_ = o.text_.data() == &o.charStore_ ? std::string_view(&charStore_, 1) : o.text_;
  date_ = o.date_;
  ptr_ = o.ptr_;
  fn_ = o.fn_;
  return *this;
}

std::string FormatArg::ExceptionText(const void* p) { return ExceptionToString(*static_cast<const std::exception*>(p)); }
std::string FormatArg::ExceptionPtrText(const void* p) { return ExceptionToString(*static_cast<const std::exception_ptr*>(p)); }

std::string FormatArg::Format(std::string_view spec) const {
  switch (kind_) {
    case Kind::Null: return {};
    case Kind::Bool: return u_.i ? "True" : "False";
    case Kind::Int: return FormatInteger(u_.i, spec);
    case Kind::UInt: return FormatUnsigned(u_.u, spec);
    case Kind::Float: return FormatNumber(u_.f, spec, true);
    case Kind::Double: return FormatNumber(u_.d, spec, false);
    case Kind::Text: return std::string(text_);
    case Kind::Date: return date_.ToString(spec);
    case Kind::Span: return TimeSpan{u_.i}.ToString();
    case Kind::Custom: return fn_(ptr_);
  }
  return {};
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') { out += '}'; i += 2; continue; }
      throw FormatException();
    }
    if (c != '{') { out += c; ++i; continue; }
    if (i + 1 < n && format[i + 1] == '{') { out += '{'; i += 2; continue; }
    // "{index[,alignment][:spec]}"
    ++i;
    size_t index = 0;
    bool anyDigit = false;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<size_t>(format[i] - '0');
      if (index > 1'000'000) throw FormatException();
      anyDigit = true;
      ++i;
    }
    if (!anyDigit) throw FormatException();
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') { left = true; ++i; }
      bool digits = false;
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i] - '0');
        if (alignment > 1'000'000) throw FormatException();
        digits = true;
        ++i;
      }
      if (!digits) throw FormatException();
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string spec;
    if (i < n && format[i] == ':') {
      ++i;
      while (true) {
        if (i >= n) throw FormatException();
        if (format[i] == '}') {
          if (i + 1 < n && format[i + 1] == '}') { spec += '}'; i += 2; continue; }
          break;
        }
        if (format[i] == '{') {
          if (i + 1 < n && format[i + 1] == '{') { spec += '{'; i += 2; continue; }
          throw FormatException();
        }
        spec += format[i++];
      }
    }
    if (i >= n || format[i] != '}') throw FormatException();
    ++i;
    if (index >= args.size())
      throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string text = args[index].Format(spec);
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      if (alignment > 0) out.append(width - text.size(), ' ');
      out += text;
      if (alignment < 0) out.append(width - text.size(), ' ');
    } else {
      out += text;
    }
  }
  return out;
}

}  // namespace platform
