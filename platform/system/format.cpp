#include "platform/system/format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <vector>

#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"

namespace platform {
namespace {

FormatException BadFormat(std::string_view format, std::string_view why) {
  return FormatException(fmt::format("Invalid format \"{}\": {}.", format, why));
}

// Standard number forms are built with '.', ',' and '-' and then given the
// culture's symbols; the invariant culture needs no second pass.
std::string Localize(std::string text, const Culture& culture) {
  if (&culture == &Culture::Invariant()) return text;
  std::string out;
  out.reserve(text.size() + 4);
  for (const char c : text) {
    switch (c) {
      case '.': out += culture.DecimalSeparator; break;
      case ',': out += culture.GroupSeparator; break;
      case '-': out += culture.NegativeSign; break;
      default: out += c; break;
    }
  }
  return out;
}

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

std::string Group(std::string_view digits, int size) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    const size_t left = n - i - 1;
    if (left && left % static_cast<size_t>(size) == 0) out += ',';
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

// A value as the custom patterns see it: 0.d1d2d3... times 10^scale.
struct DecimalDigits {
  std::string digits;  // no leading or trailing zeros; empty for zero
  int scale = 0;
  bool negative = false;
};

DecimalDigits IntegerDigits(uint64_t magnitude, bool negative) {
  DecimalDigits n{magnitude ? std::to_string(magnitude) : std::string(), 0, negative};
  n.scale = static_cast<int>(n.digits.size());
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  return n;
}

// Whether `sci`, a text of fmt's "{:.Ne}" form read from `absValue`, is the
// value's exact decimal expansion. Reading back to the value is needed for
// that and rare for a long text, so the full expansion (at most 767
// significant digits for a double) is written only then.
bool ExactExpansion(double absValue, std::string_view sci) {
  double back = 0;
  std::from_chars(sci.data(), sci.data() + sci.size(), back);
  if (back != absValue) return false;
  const std::string full = fmt::format("{:.800e}", absValue);
  const size_t kept = sci.find('e');
  return full.compare(0, kept, sci, 0, kept) == 0 && full.find_first_not_of('0', kept) == full.find('e');
}

// |value| (not zero, finite) to `precision` significant digits, an exact tie
// rounded away from zero as the runtime rounds: fmt rounds the exact binary
// value correctly but a tie to even, and a tie exists only when the exact
// expansion stops one digit later with a 5.
DecimalDigits SignificantDigits(double absValue, int precision) {
  DecimalDigits n;
  const std::string longer = fmt::format("{:.{}e}", absValue, precision);
  const size_t e = longer.find('e');
  n.scale = std::stoi(longer.substr(e + 1)) + 1;
  if (longer[e - 1] == '5' && ExactExpansion(absValue, longer)) {
    n.digits = longer.substr(0, 1) + longer.substr(2, static_cast<size_t>(precision - 1));
    while (!n.digits.empty() && n.digits.back() == '9') n.digits.pop_back();
    if (n.digits.empty()) { n.digits = "1"; ++n.scale; }
    else ++n.digits.back();
  } else {
    const std::string sci = fmt::format("{:.{}e}", absValue, precision - 1);
    const size_t se = sci.find('e');
    n.digits = sci.substr(0, 1) + (se > 2 ? sci.substr(2, se - 2) : std::string());
    n.scale = std::stoi(sci.substr(se + 1)) + 1;
  }
  while (n.digits.back() == '0') n.digits.pop_back();
  return n;
}

// Custom patterns see a floating-point value as the runtime does: first
// rounded to 15 significant digits (7 for a float), then cut to the pattern's
// places with a first dropped digit of 5 or more rounding away from zero; so
// 1.005 with "0.##" gives 1.01 although its binary value lies just below.
DecimalDigits FloatingDigits(double value, bool isFloat) {
  if (value == 0) return {{}, 0, std::signbit(value)};
  DecimalDigits n = SignificantDigits(std::fabs(value), isFloat ? 7 : 15);
  n.negative = std::signbit(value);
  return n;
}

// Keeps the first `pos` digits, rounding half away from zero.
void RoundDigits(DecimalDigits& n, int pos) {
  std::string& d = n.digits;
  const bool up = pos >= 0 && static_cast<size_t>(pos) < d.size() && d[static_cast<size_t>(pos)] >= '5';
  d.resize(pos <= 0 ? 0 : std::min(static_cast<size_t>(pos), d.size()));
  if (up) {
    while (!d.empty() && d.back() == '9') d.pop_back();
    if (d.empty()) { d = "1"; ++n.scale; }
    else ++d.back();
  }
  while (!d.empty() && d.back() == '0') d.pop_back();
  if (d.empty()) n.scale = 0;
}

// The runtime's custom numeric pattern: '0' and '#' digit places, one '.',
// ',' between places for groups and before the point for thousands scaling,
// '%' for percent, quoted and escaped literals. Literal text between digit
// places stays where the pattern puts it ("# 000" writes 1234 as "1 234");
// digits beyond the pattern's places go at its first place. Only the first
// of ';'-separated sections is honoured.
std::string CustomNumber(DecimalDigits n, std::string_view pattern, const Culture& culture) {
  if (const size_t semi = pattern.find(';'); semi != std::string_view::npos) pattern = pattern.substr(0, semi);
  int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0, scaleAdjust = 0;
  int thousandPos = -1, thousandCount = 0;
  bool thousandSeps = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    switch (const char c = pattern[i]) {
      case '#': ++digitCount; break;
      case '0':
        if (firstDigit == INT_MAX) firstDigit = digitCount;
        lastDigit = ++digitCount;
        break;
      case '.':
        if (decimalPos < 0) decimalPos = digitCount;
        break;
      case ',':
        if (digitCount > 0 && decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == digitCount) { ++thousandCount; break; }
            thousandSeps = true;
          }
          thousandPos = digitCount;
          thousandCount = 1;
        }
        break;
      case '%': scaleAdjust += 2; break;
      case '\'':
      case '"':
        while (++i < pattern.size() && pattern[i] != c) {}
        break;
      case '\\': ++i; break;
      default: break;
    }
  }
  if (decimalPos < 0) decimalPos = digitCount;
  if (thousandPos >= 0) {
    // Commas right before the point scale by thousands; elsewhere they group.
    if (thousandPos == decimalPos) scaleAdjust -= 3 * thousandCount;
    else thousandSeps = true;
  }
  if (!n.digits.empty()) {
    n.scale += scaleAdjust;
    RoundDigits(n, n.scale + digitCount - decimalPos);
  }

  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  // digPos counts the places left of the point still to write (negative right of it).
  int digPos = std::max(n.scale, decimalPos);
  int adjust = n.scale - decimalPos;  // > 0: digits beyond the places; < 0: places without digits

  // Place counts after which a group separator follows, nearest to the point last.
  std::vector<int> groupEnds;
  if (thousandSeps && !culture.GroupSeparator.empty() && culture.GroupSize > 0) {
    const int written = std::max(firstDigit, digPos + std::min(adjust, 0));
    for (int end = culture.GroupSize; written > end; end += culture.GroupSize) groupEnds.push_back(end);
  }

  std::string out;
  if (n.negative && !n.digits.empty()) out += culture.NegativeSign;
  size_t next = 0;
  auto emit = [&](char digit) {
    out += digit;
    if (!groupEnds.empty() && digPos > 1 && digPos == groupEnds.back() + 1) {
      out += culture.GroupSeparator;
      groupEnds.pop_back();
    }
  };
  bool decimalWritten = false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      for (; adjust > 0; --adjust, --digPos) emit(next < n.digits.size() ? n.digits[next++] : '0');
    }
    switch (c) {
      case '#':
      case '0': {
        char digit = 0;
        if (adjust < 0) {
          ++adjust;
          if (digPos <= firstDigit) digit = '0';
        } else if (next < n.digits.size()) {
          digit = n.digits[next++];
        } else if (digPos > lastDigit) {
          digit = '0';
        }
        if (digit) emit(digit);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && next < n.digits.size())) {
          out += culture.DecimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%': out += culture.PercentSymbol; break;
      case ',': break;
      case '\'':
      case '"':
        // An unclosed quote runs to the end, as the runtime reads it.
        while (++i < pattern.size() && pattern[i] != c) out += pattern[i];
        break;
      case '\\':
        if (i + 1 < pattern.size()) out += pattern[++i];
        break;
      default: out += c; break;
    }
  }
  return out;
}

std::string NonFinite(double value, const Culture& culture) {
  if (std::isnan(value)) return std::string(culture.NaNSymbol);
  return std::string(value < 0 ? culture.NegativeInfinitySymbol : culture.PositiveInfinitySymbol);
}

std::string SignedFixed(double value, int decimals, int groupSize) {
  std::string digits = FixedDigits(std::fabs(value), decimals);
  if (groupSize) {
    const size_t point = digits.find('.');
    digits = Group(digits.substr(0, point), groupSize) + (point == std::string::npos ? "" : digits.substr(point));
  }
  const bool zero = digits.find_first_not_of("0.,") == std::string::npos;
  return (std::signbit(value) && !zero ? "-" : "") + digits;
}

std::string Percent(double value, int decimals, const Culture& culture) {
  std::string number = Localize(SignedFixed(std::fabs(value), decimals, culture.GroupSize), culture);
  const bool negative = std::signbit(value) && number.find_first_of("123456789") != std::string::npos;
  std::string out;
  for (const char c : negative ? culture.PercentNegativePattern : culture.PercentPositivePattern) {
    switch (c) {
      case 'n': out += number; break;
      case '%': out += culture.PercentSymbol; break;
      case '-': out += culture.NegativeSign; break;
      default: out += c; break;
    }
  }
  return out;
}

// Significant digits in the runtime's layout: plain from 1e-4 up to an
// exponent below `plainLimit`, else "d.dddE+XX" with at least two exponent
// digits.
std::string DecimalLayout(const DecimalDigits& n, int plainLimit) {
  const std::string& digits = n.digits;
  const int exponent = n.scale - 1;
  std::string out = n.negative ? "-" : "";
  if (exponent < -4 || exponent >= plainLimit) {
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

// Zero keeps its sign ("-0"); NaN and the infinities take the invariant texts.
std::optional<std::string> SpecialText(double value) {
  if (!std::isfinite(value)) return NonFinite(value, Culture::Invariant());
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return std::nullopt;
}

// The general form: `precision` significant digits, plain while the exponent
// stays below the digit count.
std::string GeneralText(double value, int precision) {
  if (auto special = SpecialText(value)) return *special;
  DecimalDigits n = SignificantDigits(std::fabs(value), precision);
  n.negative = std::signbit(value);
  return DecimalLayout(n, precision);
}

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// The round-trip form: the shortest digits that read back to the same value,
// plain while the exponent stays below max(digit count, 15) (7 for a float).
template <class T>
std::string ShortestText(T value) {
  if (auto special = SpecialText(value)) return *special;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
  DecimalDigits n;
  n.negative = sci[0] == '-';
  if (n.negative) sci.remove_prefix(1);
  const size_t e = sci.find('e');
  for (char c : sci.substr(0, e))
    if (c != '.') n.digits += c;
  int exponent = 0;
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
  n.scale = exponent + 1;
  const int plainDigits = std::max(static_cast<int>(n.digits.size()), std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits);
  return DecimalLayout(n, plainDigits);
}

// ---- Dates and time spans ----

size_t RunLength(std::string_view pattern, size_t i) {
  size_t n = 1;
  while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
  return n;
}

// Appends the quoted literal that opens at pattern[i] (a backslash inside
// escapes one character) and returns its length with both quotes.
size_t AppendQuoted(std::string_view pattern, size_t i, std::string_view whole, std::string& out) {
  const char quote = pattern[i];
  for (size_t j = i + 1; j < pattern.size(); ++j) {
    if (pattern[j] == quote) return j - i + 1;
    if (pattern[j] == '\\' && ++j == pattern.size()) break;
    out += pattern[j];
  }
  throw BadFormat(whole, fmt::format("no closing {} quote", quote));
}

// The character after a '%' or '\\' at pattern[i].
char Escaped(std::string_view pattern, size_t i, std::string_view whole) {
  if (i + 1 >= pattern.size() || (pattern[i] == '%' && pattern[i + 1] == '%'))
    throw BadFormat(whole, pattern[i] == '%' ? "'%' must precede one specifier" : "'\\' must precede one character");
  return pattern[i + 1];
}

void AppendPadded(std::string& out, uint64_t value, size_t width) { fmt::format_to(std::back_inserter(out), "{:0{}}", value, width); }

TimeSpan OffsetOf(const DateTime& value) {
  return value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : DeviceClock::Current().LocalOffset(value.Ticks());
}

// Whether a month name at pattern[at, at + length) stands with a day number:
// the nearest run of 'd' before it, else the nearest after it, is one or two
// letters long (a day, not a day name). Quotes are not looked into, as the
// runtime does not.
bool BesideDayNumber(std::string_view pattern, size_t at, size_t length) {
  size_t i = at;
  while (i > 0 && pattern[i - 1] != 'd') --i;
  if (i > 0) {
    size_t run = 0;
    while (i > 0 && pattern[i - 1] == 'd') --i, ++run;
    if (run <= 2) return true;
  }
  i = pattern.find('d', at + length);
  if (i == std::string_view::npos) return false;
  return RunLength(pattern, i) <= 2;
}

std::string_view MonthName(const Culture& culture, int month, bool abbreviated, bool genitive) {
  const auto& genitiveNames = abbreviated ? culture.AbbreviatedGenitiveMonthNames : culture.GenitiveMonthNames;
  const auto& names = genitive && !genitiveNames[0].empty() ? genitiveNames
                      : abbreviated                         ? culture.AbbreviatedMonthNames
                                                            : culture.MonthNames;
  return names[static_cast<size_t>(month - 1)];
}

// Custom date pattern: y M d h H m s f F t g z K, ':' and '/' as the culture's
// separators, quoted and escaped literals, '%' before a lone specifier; any
// other character is copied.
void CustomDate(const DateTime& value, std::string_view pattern, std::string_view whole, const Culture& culture,
                std::string& out) {
  const int year = value.Year(), month = value.Month(), day = value.Day();
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t n = RunLength(pattern, i);
    const size_t width = std::min<size_t>(n, 2);
    switch (c) {
      case 'y': AppendPadded(out, static_cast<uint64_t>(n <= 2 ? year % 100 : year), n); break;
      case 'M':
        if (n <= 2) AppendPadded(out, static_cast<uint64_t>(month), n);
        else out += MonthName(culture, month, n == 3, BesideDayNumber(pattern, i, n));
        break;
      case 'd':
        if (n <= 2) AppendPadded(out, static_cast<uint64_t>(day), n);
        else out += (n == 3 ? culture.AbbreviatedDayNames : culture.DayNames)[static_cast<size_t>(value.DayOfWeek())];
        break;
      case 'H': AppendPadded(out, static_cast<uint64_t>(value.Hour()), width); break;
      case 'h': AppendPadded(out, static_cast<uint64_t>(value.Hour() % 12 == 0 ? 12 : value.Hour() % 12), width); break;
      case 'm': AppendPadded(out, static_cast<uint64_t>(value.Minute()), width); break;
      case 's': AppendPadded(out, static_cast<uint64_t>(value.Second()), width); break;
      case 'f':
      case 'F': {
        if (n > 7) throw BadFormat(whole, "more than seven fraction digits");
        std::string digits = fmt::format("{:07}", value.Ticks() % TimeSpan::TicksPerSecond).substr(0, n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // No fraction to show: its point goes too, as the runtime writes it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        const std::string_view designator = value.Hour() < 12 ? culture.AMDesignator : culture.PMDesignator;
        out += n == 1 ? designator.substr(0, 1) : designator;
        break;
      }
      case 'g': out += culture.EraName; break;
      case 'z': {
        const int64_t offset = OffsetOf(value).Ticks;
        const uint64_t minutes = static_cast<uint64_t>(offset < 0 ? -offset : offset) / TimeSpan::TicksPerMinute;
        out += offset < 0 ? '-' : '+';
        AppendPadded(out, minutes / 60, width);
        if (n >= 3) fmt::format_to(std::back_inserter(out), ":{:02}", minutes % 60);
        break;
      }
      case 'K':  // the kind: "Z" for UTC, the offset for local time, nothing otherwise
        n = 1;
        if (value.Kind() == DateTimeKind::Utc) out += 'Z';
        else if (value.Kind() == DateTimeKind::Local) CustomDate(value, "zzz", whole, culture, out);
        break;
      case ':': n = 1; out += culture.TimeSeparator; break;
      case '/': n = 1; out += culture.DateSeparator; break;
      case '\'':
      case '"': n = AppendQuoted(pattern, i, whole, out); break;
      case '%': Escaped(pattern, i, whole); CustomDate(value, pattern.substr(i + 1, 1), whole, culture, out); n = 2; break;
      case '\\': out += Escaped(pattern, i, whole); n = 2; break;
      default: n = 1; out += c; break;
    }
    i += n;
  }
}

struct SpanParts {
  bool negative;
  uint64_t days, hours, minutes, seconds, fraction;  // fraction in ticks
};

SpanParts Split(TimeSpan value) {
  const bool negative = value.Ticks < 0;
  const uint64_t abs = negative ? 0 - static_cast<uint64_t>(value.Ticks) : static_cast<uint64_t>(value.Ticks);
  const uint64_t rest = abs % TimeSpan::TicksPerDay;
  return {negative, abs / TimeSpan::TicksPerDay, rest / TimeSpan::TicksPerHour, rest / TimeSpan::TicksPerMinute % 60,
          rest / TimeSpan::TicksPerSecond % 60, rest % TimeSpan::TicksPerSecond};
}

constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000};

// Custom span pattern: d..dddddddd h hh m mm s ss f..fffffff F..FFFFFFF,
// quoted and escaped literals, '%' before a lone specifier. Anything else is
// an error, and no sign is written: the pattern spells out what it wants.
void CustomSpan(const SpanParts& p, std::string_view pattern, std::string_view whole, std::string& out) {
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t n = RunLength(pattern, i);
    auto limit = [&](size_t most) {
      if (n > most) throw BadFormat(whole, fmt::format("'{}' repeated more than {} times", c, most));
    };
    switch (c) {
      case 'd': limit(8); AppendPadded(out, p.days, n); break;
      case 'h': limit(2); AppendPadded(out, p.hours, n); break;
      case 'm': limit(2); AppendPadded(out, p.minutes, n); break;
      case 's': limit(2); AppendPadded(out, p.seconds, n); break;
      case 'f': limit(7); AppendPadded(out, p.fraction / kPow10[7 - n], n); break;
      case 'F': {
        limit(7);
        uint64_t digits = p.fraction / kPow10[7 - n];
        size_t shown = n;
        while (shown > 0 && digits % 10 == 0) { digits /= 10; --shown; }
        if (shown) AppendPadded(out, digits, shown);
        break;
      }
      case '\'':
      case '"': n = AppendQuoted(pattern, i, whole, out); break;
      case '%': Escaped(pattern, i, whole); CustomSpan(p, pattern.substr(i + 1, 1), whole, out); n = 2; break;
      case '\\': out += Escaped(pattern, i, whole); n = 2; break;
      default: throw BadFormat(whole, fmt::format("'{}' is not a time span specifier", c));
    }
    i += n;
  }
}

}  // namespace

std::string DoubleToString(double value) { return GeneralText(value, kDoubleDigits); }
std::string FloatToString(float value) { return GeneralText(value, kFloatDigits); }

std::string FormatNumber(double value, std::string_view spec, bool isFloat, const Culture& culture) {
  if (!std::isfinite(value)) return NonFinite(value, culture);
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return Localize(isFloat ? FloatToString(static_cast<float>(value)) : DoubleToString(value), culture);
    return CustomNumber(FloatingDigits(value, isFloat), spec, culture);
  }
  switch (letter) {
    case 'N': case 'n': return Localize(SignedFixed(value, precision < 0 ? 2 : precision, culture.GroupSize), culture);
    case 'F': case 'f': return Localize(SignedFixed(value, precision < 0 ? 2 : precision, 0), culture);
    case 'P': case 'p': return Percent(value * 100.0, precision < 0 ? 2 : precision, culture);
    case 'E': case 'e': {
      std::string s = fmt::format("{:.{}e}", value, precision < 0 ? 6 : precision);
      const size_t e = s.find('e');
      std::string exp = s.substr(e + 2);
      while (exp.size() < 3) exp.insert(0, "0");
      return Localize(s.substr(0, e) + (letter == 'E' ? "E" : "e") + s[e + 1] + exp, culture);
    }
    case 'G': case 'g': {
      const int digits = precision > 0 ? precision : isFloat ? kFloatDigits : kDoubleDigits;
      return Localize(GeneralText(isFloat ? static_cast<float>(value) : value, digits), culture);
    }
    case 'R': case 'r':
      return Localize(isFloat ? ShortestText(static_cast<float>(value)) : ShortestText(value), culture);
    default: throw FormatException("Format specifier was invalid.");
  }
}

std::string FormatUnsigned(uint64_t value, std::string_view spec, const Culture& culture) {
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return std::to_string(value);
    return CustomNumber(IntegerDigits(value, false), spec, culture);
  }
  switch (letter) {
    case 'D': case 'd': return fmt::format("{:0{}}", value, precision < 0 ? 1 : precision);
    case 'X': return fmt::format("{:0{}X}", value, precision < 0 ? 1 : precision);
    case 'x': return fmt::format("{:0{}x}", value, precision < 0 ? 1 : precision);
    case 'N': case 'n': {
      const std::string s = Group(std::to_string(value), culture.GroupSize);
      const int p = precision < 0 ? 2 : precision;
      return Localize(p ? s + "." + std::string(p, '0') : s, culture);
    }
    case 'F': case 'f': {
      const int p = precision < 0 ? 2 : precision;
      return Localize(std::to_string(value) + (p ? "." + std::string(p, '0') : ""), culture);
    }
    case 'G': case 'g': case 'R': case 'r': return std::to_string(value);
    default: return FormatNumber(static_cast<double>(value), spec, false, culture);
  }
}

std::string FormatInteger(int64_t value, std::string_view spec, const Culture& culture) {
  if (value >= 0) return FormatUnsigned(static_cast<uint64_t>(value), spec, culture);
  const uint64_t magnitude = 0 - static_cast<uint64_t>(value);
  char letter;
  int precision;
  if (!ParseStandard(spec, letter, precision)) {
    if (spec.empty()) return std::string(culture.NegativeSign) + std::to_string(magnitude);
    return CustomNumber(IntegerDigits(magnitude, true), spec, culture);
  }
  if (letter == 'X' || letter == 'x') {
    // Two's complement at the narrowest of the 32- and 64-bit widths.
    const uint64_t bits = value >= INT32_MIN ? static_cast<uint32_t>(value) : static_cast<uint64_t>(value);
    return FormatUnsigned(bits, spec, culture);
  }
  if (letter == 'E' || letter == 'e' || letter == 'P' || letter == 'p')
    return FormatNumber(static_cast<double>(value), spec, false, culture);
  return std::string(culture.NegativeSign) + FormatUnsigned(magnitude, spec, culture);
}

std::string FormatDate(const DateTime& value, std::string_view format, const Culture& culture) {
  if (format.size() > 1) {
    std::string out;
    CustomDate(value, format, format, culture, out);
    return out;
  }
  // The standard forms: one letter standing for a pattern. The sortable and
  // round-trip forms are the same in every culture.
  const Culture& invariant = Culture::Invariant();
  const Culture* names = &culture;
  DateTime shown = value;
  std::string pattern;
  auto join = [](std::string_view date, std::string_view time) { return std::string(date) + " " + std::string(time); };
  switch (format.empty() ? 'G' : format[0]) {
    case 'd': pattern = culture.ShortDatePattern; break;
    case 'D': pattern = culture.LongDatePattern; break;
    case 'f': pattern = join(culture.LongDatePattern, culture.ShortTimePattern); break;
    case 'F': pattern = join(culture.LongDatePattern, culture.LongTimePattern); break;
    case 'g': pattern = join(culture.ShortDatePattern, culture.ShortTimePattern); break;
    case 'G': pattern = join(culture.ShortDatePattern, culture.LongTimePattern); break;
    case 'm': case 'M': pattern = culture.MonthDayPattern; break;
    case 't': pattern = culture.ShortTimePattern; break;
    case 'T': pattern = culture.LongTimePattern; break;
    case 'y': case 'Y': pattern = culture.YearMonthPattern; break;
    case 'U':
      shown = value.ToUniversalTime();
      pattern = join(culture.LongDatePattern, culture.LongTimePattern);
      break;
    case 'o': case 'O': names = &invariant; pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; break;
    case 'r': case 'R': names = &invariant; pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'"; break;
    case 's': names = &invariant; pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
    case 'u': names = &invariant; pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
    default: throw BadFormat(format, "not a standard date format");
  }
  std::string out;
  CustomDate(shown, pattern, format, *names, out);
  return out;
}

std::string FormatTimeSpan(TimeSpan value, std::string_view format, const Culture& culture) {
  const SpanParts p = Split(value);
  std::string out;
  if (format.size() > 1) {
    CustomSpan(p, format, format, out);
    return out;
  }
  auto it = std::back_inserter(out);
  if (p.negative) out += '-';
  switch (format.empty() ? 'c' : format[0]) {
    case 'c': case 't': case 'T':  // constant: [-][d.]hh:mm:ss[.fffffff]
      if (p.days) fmt::format_to(it, "{}.", p.days);
      fmt::format_to(it, "{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
      if (p.fraction) fmt::format_to(it, ".{:07}", p.fraction);
      return out;
    case 'g':  // short general: [-][d:]h:mm:ss[.FFFFFFF]
      if (p.days) fmt::format_to(it, "{}:", p.days);
      fmt::format_to(it, "{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
      if (p.fraction) {
        out += culture.DecimalSeparator;
        CustomSpan(p, "FFFFFFF", format, out);
      }
      return out;
    case 'G':  // long general: [-]d:hh:mm:ss.fffffff
      fmt::format_to(it, "{}:{:02}:{:02}:{:02}", p.days, p.hours, p.minutes, p.seconds);
      out += culture.DecimalSeparator;
      fmt::format_to(it, "{:07}", p.fraction);
      return out;
    default: throw BadFormat(format, "not a standard time span format");
  }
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

std::string FormatArg::Format(std::string_view spec, const Culture& culture) const {
  switch (kind_) {
    case Kind::Null: return {};
    case Kind::Bool: return u_.i ? "True" : "False";
    case Kind::Int: return FormatInteger(u_.i, spec, culture);
    case Kind::UInt: return FormatUnsigned(u_.u, spec, culture);
    case Kind::Float: return FormatNumber(u_.f, spec, true, culture);
    case Kind::Double: return FormatNumber(u_.d, spec, false, culture);
    case Kind::Text: return std::string(text_);
    case Kind::Date: return FormatDate(date_, spec, culture);
    case Kind::Span: return FormatTimeSpan(TimeSpan{u_.i}, spec, culture);
    case Kind::Custom: return fn_(ptr_);
  }
  return {};
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args, const Culture& culture) {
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
    // "{index[,alignment][:spec]}"; the index may carry leading zeros ("{00:mm}").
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
    std::string text = args[index].Format(spec, culture);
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
