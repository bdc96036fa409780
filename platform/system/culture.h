#pragma once
// The names, separators and patterns a culture gives the formatters in
// format.h. A culture is data only: one more culture is one more table.
#include <array>
#include <string_view>

namespace platform {

struct Culture {
  std::string_view Name;  // "" for the invariant culture

  // Numbers.
  std::string_view NegativeSign;
  std::string_view DecimalSeparator;
  std::string_view GroupSeparator;
  int GroupSize;  // digits per group left of the decimal separator
  std::string_view PercentSymbol;
  // "P" layouts: 'n' stands for the number, '%' for the symbol, '-' for the sign.
  std::string_view PercentPositivePattern;
  std::string_view PercentNegativePattern;
  std::string_view NaNSymbol;
  std::string_view PositiveInfinitySymbol;
  std::string_view NegativeInfinitySymbol;

  // Dates; the patterns are custom date formats.
  std::string_view DateSeparator;  // replaces '/' in a date pattern
  std::string_view TimeSeparator;  // replaces ':' in a date pattern
  std::string_view AMDesignator;
  std::string_view PMDesignator;
  std::string_view EraName;
  std::array<std::string_view, 12> MonthNames;
  std::array<std::string_view, 12> AbbreviatedMonthNames;
  std::array<std::string_view, 7> DayNames;  // from Sunday
  std::array<std::string_view, 7> AbbreviatedDayNames;
  std::string_view ShortDatePattern;  // "d"
  std::string_view LongDatePattern;   // "D"
  std::string_view ShortTimePattern;  // "t"
  std::string_view LongTimePattern;   // "T"
  std::string_view MonthDayPattern;   // "M"
  std::string_view YearMonthPattern;  // "Y"
  // Month names where a day number stands beside the month ("5 березня");
  // an empty first entry: the plain names serve.
  std::array<std::string_view, 12> GenitiveMonthNames;
  std::array<std::string_view, 12> AbbreviatedGenitiveMonthNames;

  // The culture the game formats with unless it names another.
  static const Culture& Invariant();
  // The table of "en-US", "de-DE" or "uk-UA"; null for any other name.
  static const Culture* Find(std::string_view name);
  // Find's table, or the invariant one for a culture without a table.
  static const Culture& ForName(std::string_view name);
};

}  // namespace platform
