/*
 * Holds the formatting data of four cultures as compile-time constants and looks them up by name.
 * Each table supplies number symbols, day and month names, and date and time patterns; the code
 * here only stores them and does no formatting. Find tells the caller when a name is unknown,
 * while ForName falls back to the invariant culture. Callers get pointers or references to the
 * constants themselves, so nothing is allocated or freed and the results stay valid for the whole
 * run.
 */
#include "platform/system/culture.h"

namespace platform {

namespace {

// Indexed from zero, so March is entry 2. The invariant and en-US cultures both use the four
// English arrays, and an edit here changes both.
constexpr std::array<std::string_view, 12> kEnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                             "July",    "August",   "September", "October", "November", "December"};
// Must keep the order of the full names, so that one index fits both arrays. Leaving out an entry
// still compiles and yields an empty last name.
constexpr std::array<std::string_view, 12> kEnglishAbbreviatedMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The week starts with Sunday at index 0, the same numbering as tm_wday; the German and Ukrainian
// tables follow it too.
constexpr std::array<std::string_view, 7> kEnglishDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kEnglishAbbreviatedDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Also the fallback of ForName, so a change here reaches callers that asked for an unknown name.
// The designated initializers must follow the order in which Culture declares its members, or the
// table does not compile. The empty braces for the genitive names leave those entries empty
// instead of repeating MonthNames.
constexpr Culture kInvariant{
    .Name = "",
    .NegativeSign = "-",
    .DecimalSeparator = ".",
    .GroupSeparator = ",",
    .GroupSize = 3,
    .PercentSymbol = "%",
    .PercentPositivePattern = "n %",
    .PercentNegativePattern = "-n %",
    .NaNSymbol = "NaN",
    .PositiveInfinitySymbol = "Infinity",
    .NegativeInfinitySymbol = "-Infinity",
    .DateSeparator = "/",
    .TimeSeparator = ":",
    .AMDesignator = "AM",
    .PMDesignator = "PM",
    .EraName = "A.D.",
    .MonthNames = kEnglishMonths,
    .AbbreviatedMonthNames = kEnglishAbbreviatedMonths,
    .DayNames = kEnglishDays,
    .AbbreviatedDayNames = kEnglishAbbreviatedDays,
    .ShortDatePattern = "MM/dd/yyyy",
    .LongDatePattern = "dddd, dd MMMM yyyy",
    .ShortTimePattern = "HH:mm",
    .LongTimePattern = "HH:mm:ss",
    .MonthDayPattern = "MMMM dd",
    .YearMonthPattern = "yyyy MMMM",
    .GenitiveMonthNames = {},
    .AbbreviatedGenitiveMonthNames = {},
};

// Shares its names and number separators with the invariant culture but differs in the patterns:
// no space before the percent sign, the month before the day without zero padding, and a 12-hour
// clock. The `tt` in the time patterns stands for the AM or PM designator, without which 3:05 in
// the morning and in the afternoon would look alike. Infinity is the sign U+221E here, not a word.
constexpr Culture kEnglishUnitedStates{
    .Name = "en-US",
    .NegativeSign = "-",
    .DecimalSeparator = ".",
    .GroupSeparator = ",",
    .GroupSize = 3,
    .PercentSymbol = "%",
    .PercentPositivePattern = "n%",
    .PercentNegativePattern = "-n%",
    .NaNSymbol = "NaN",
    .PositiveInfinitySymbol = "\u221E",
    .NegativeInfinitySymbol = "-\u221E",
    .DateSeparator = "/",
    .TimeSeparator = ":",
    .AMDesignator = "AM",
    .PMDesignator = "PM",
    .EraName = "AD",
    .MonthNames = kEnglishMonths,
    .AbbreviatedMonthNames = kEnglishAbbreviatedMonths,
    .DayNames = kEnglishDays,
    .AbbreviatedDayNames = kEnglishAbbreviatedDays,
    .ShortDatePattern = "M/d/yyyy",
    .LongDatePattern = "dddd, MMMM d, yyyy",
    .ShortTimePattern = "h:mm tt",
    .LongTimePattern = "h:mm:ss tt",
    .MonthDayPattern = "MMMM d",
    .YearMonthPattern = "MMMM yyyy",
    .GenitiveMonthNames = {},
    .AbbreviatedGenitiveMonthNames = {},
};

// The decimal and group separators are the reverse of the English ones: 1234567.5 is written
// 1.234.567,5. The abbreviated months differ in length, and the short names März, Mai, Juni and
// Juli carry no dot, so code must not cut them to three letters or add a dot itself. The dot after
// `d` in the long patterns belongs to the German ordinal, as in "5. März". Both time patterns use
// the 24-hour clock, so the AM and PM designators do not appear in them.
constexpr Culture kGermanGermany{
    .Name = "de-DE",
    .NegativeSign = "-",
    .DecimalSeparator = ",",
    .GroupSeparator = ".",
    .GroupSize = 3,
    .PercentSymbol = "%",
    .PercentPositivePattern = "n %",
    .PercentNegativePattern = "-n %",
    .NaNSymbol = "NaN",
    .PositiveInfinitySymbol = "\u221E",
    .NegativeInfinitySymbol = "-\u221E",
    .DateSeparator = ".",
    .TimeSeparator = ":",
    .AMDesignator = "AM",
    .PMDesignator = "PM",
    .EraName = "n. Chr.",
    .MonthNames = {"Januar", "Februar", "M\u00E4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
                   "Dezember"},
    .AbbreviatedMonthNames = {"Jan.", "Feb.", "M\u00E4rz", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."},
    .DayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    .AbbreviatedDayNames = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
    .ShortDatePattern = "dd.MM.yyyy",
    .LongDatePattern = "dddd, d. MMMM yyyy",
    .ShortTimePattern = "HH:mm",
    .LongTimePattern = "HH:mm:ss",
    .MonthDayPattern = "d. MMMM",
    .YearMonthPattern = "MMMM yyyy",
    .GenitiveMonthNames = {},
    .AbbreviatedGenitiveMonthNames = {},
};

// Used for both the plain and the genitive abbreviations below, so the two stay equal. The dots
// are part of the names.
constexpr std::array<std::string_view, 12> kUkrainianAbbreviatedMonths = {
    "\u0441\u0456\u0447.",       "\u043B\u044E\u0442.",       "\u0431\u0435\u0440.",       "\u043A\u0432\u0456\u0442.",
    "\u0442\u0440\u0430\u0432.", "\u0447\u0435\u0440\u0432.", "\u043B\u0438\u043F.",       "\u0441\u0435\u0440\u043F.",
    "\u0432\u0435\u0440.",       "\u0436\u043E\u0432\u0442.", "\u043B\u0438\u0441\u0442.", "\u0433\u0440\u0443\u0434."};

// The only table here with genitive month names. Ukrainian uses the genitive after a day number
// and the nominative for a month on its own: січня with a day, січень without one. Both lists must
// keep the same month order. The group separator is a no-break space, U+00A0, which keeps a number
// on one line; it is not equal to an ordinary space and takes two bytes in UTF-8, so it cannot be
// handled as a single char. The single quotes in the patterns mark literal text.
constexpr Culture kUkrainianUkraine{
    .Name = "uk-UA",
    .NegativeSign = "-",
    .DecimalSeparator = ",",
    .GroupSeparator = "\u00A0",
    .GroupSize = 3,
    .PercentSymbol = "%",
    .PercentPositivePattern = "n%",
    .PercentNegativePattern = "-n%",
    .NaNSymbol = "NaN",
    .PositiveInfinitySymbol = "\u221E",
    .NegativeInfinitySymbol = "-\u221E",
    .DateSeparator = ".",
    .TimeSeparator = ":",
    .AMDesignator = "\u0434\u043F",
    .PMDesignator = "\u043F\u043F",
    .EraName = "\u043D. \u0435.",
    // січень ... грудень
    .MonthNames = {"\u0441\u0456\u0447\u0435\u043D\u044C", "\u043B\u044E\u0442\u0438\u0439",
                   "\u0431\u0435\u0440\u0435\u0437\u0435\u043D\u044C", "\u043A\u0432\u0456\u0442\u0435\u043D\u044C",
                   "\u0442\u0440\u0430\u0432\u0435\u043D\u044C", "\u0447\u0435\u0440\u0432\u0435\u043D\u044C",
                   "\u043B\u0438\u043F\u0435\u043D\u044C", "\u0441\u0435\u0440\u043F\u0435\u043D\u044C",
                   "\u0432\u0435\u0440\u0435\u0441\u0435\u043D\u044C", "\u0436\u043E\u0432\u0442\u0435\u043D\u044C",
                   "\u043B\u0438\u0441\u0442\u043E\u043F\u0430\u0434", "\u0433\u0440\u0443\u0434\u0435\u043D\u044C"},
    .AbbreviatedMonthNames = kUkrainianAbbreviatedMonths,
    // неділя ... субота
    .DayNames = {"\u043D\u0435\u0434\u0456\u043B\u044F", "\u043F\u043E\u043D\u0435\u0434\u0456\u043B\u043E\u043A",
                 "\u0432\u0456\u0432\u0442\u043E\u0440\u043E\u043A", "\u0441\u0435\u0440\u0435\u0434\u0430",
                 "\u0447\u0435\u0442\u0432\u0435\u0440", "\u043F\u02BC\u044F\u0442\u043D\u0438\u0446\u044F",
                 "\u0441\u0443\u0431\u043E\u0442\u0430"},
    .AbbreviatedDayNames = {"\u043D\u0434", "\u043F\u043D", "\u0432\u0442", "\u0441\u0440", "\u0447\u0442", "\u043F\u0442",
                            "\u0441\u0431"},
    .ShortDatePattern = "dd.MM.yyyy",
    .LongDatePattern = "dddd, d MMMM yyyy '\u0440.'",
    .ShortTimePattern = "HH:mm",
    .LongTimePattern = "HH:mm:ss",
    .MonthDayPattern = "d MMMM",
    .YearMonthPattern = "MMMM yyyy '\u0440.'",
    // січня ... грудня
    .GenitiveMonthNames = {"\u0441\u0456\u0447\u043D\u044F", "\u043B\u044E\u0442\u043E\u0433\u043E",
                           "\u0431\u0435\u0440\u0435\u0437\u043D\u044F", "\u043A\u0432\u0456\u0442\u043D\u044F",
                           "\u0442\u0440\u0430\u0432\u043D\u044F", "\u0447\u0435\u0440\u0432\u043D\u044F",
                           "\u043B\u0438\u043F\u043D\u044F", "\u0441\u0435\u0440\u043F\u043D\u044F",
                           "\u0432\u0435\u0440\u0435\u0441\u043D\u044F", "\u0436\u043E\u0432\u0442\u043D\u044F",
                           "\u043B\u0438\u0441\u0442\u043E\u043F\u0430\u0434\u0430", "\u0433\u0440\u0443\u0434\u043D\u044F"},
    .AbbreviatedGenitiveMonthNames = kUkrainianAbbreviatedMonths,
};

}  // namespace

const Culture& Culture::Invariant() { return kInvariant; }

// Returns null for an unknown name, which lets a caller tell a missing culture from the invariant
// one.
const Culture* Culture::Find(std::string_view name) {
  // The comparison is exact: "de-DE" matches, but "de-de" and "de" do not. A new culture must be
  // added to this list as well, or its table cannot be found.
  for (const Culture* culture : {&kInvariant, &kEnglishUnitedStates, &kGermanGermany, &kUkrainianUkraine})
    if (culture->Name == name) return culture;
  return nullptr;
}

// Never fails: "fr-FR" has no table here, so it gets the invariant culture. Use Find where that
// substitution would matter.
const Culture& Culture::ForName(std::string_view name) {
  const Culture* culture = Find(name);
  return culture ? *culture : kInvariant;
}

}  // namespace platform
