#include "platform/system/culture.h"

namespace platform {

const Culture& Culture::Invariant() {
  static constexpr Culture kInvariant{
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
      .MonthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                     "October", "November", "December"},
      .AbbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      .DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      .AbbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      .ShortDatePattern = "MM/dd/yyyy",
      .LongDatePattern = "dddd, dd MMMM yyyy",
      .ShortTimePattern = "HH:mm",
      .LongTimePattern = "HH:mm:ss",
      .MonthDayPattern = "MMMM dd",
      .YearMonthPattern = "yyyy MMMM",
  };
  return kInvariant;
}

}  // namespace platform
