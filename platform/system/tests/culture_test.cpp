/*
 * Checks the text each culture table produces and how a device locale name leads to one. The first
 * tests format fixed values through a table looked up by name; the later ones turn locale names,
 * passed directly or set in environment variables, into a device culture and check its name,
 * region and table. Environment variables belong to the whole process, so a guard object restores
 * them after each case.
 */
#include "platform/system/culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/system/device_culture.h"
#include "platform/system/format.h"

namespace platform {
namespace {

// A missing name fails the test but still yields the invariant table, so the caller can go on
// without dereferencing null.
const Culture& Named(const char* name) {
  const Culture* culture = Culture::Find(name);
  EXPECT_NE(culture, nullptr) << name;
  return culture ? *culture : Culture::Invariant();
}

// Each table reaches numbers, percents and spans; the group separator of
// uk-UA is a no-break space.
TEST(CultureTables, NumbersInEachCulture) {
  // 0.125 under P1 is "12.5 %" in the invariant table and "12.5%" in en-US. The space in "1 234"
  // is a literal of the pattern "# 000", not a group separator, so it is the same in each row.
  const std::pair<const char*, const char*> cases[] = {
      {"", "1,234.50|12.5 %|1234.5|-1.5|1 234|0:00:01.5"},
      {"en-US", "1,234.50|12.5%|1234.5|-1.5|1 234|0:00:01.5"},
      {"de-DE", "1.234,50|12,5 %|1234,5|-1,5|1 234|0:00:01,5"},
      {"uk-UA", "1\u00A0234,50|12,5%|1234,5|-1,5|1 234|0:00:01,5"},
  };
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(FormatText(Named(name), "{0:N2}|{1:P1}|{0:F1}|{2}|{3:# 000}|{4:g}", 1234.5, 0.125, -1.5f, 1234,
                         TimeSpan::FromMilliseconds(1500)),
              expected)
        << name;
}

// Month and day names, separators and patterns; uk-UA names the month in the
// genitive when a day number stands in the pattern, before or after it.
TEST(CultureTables, DatesInEachCulture) {
  const DateTime date(2024, 3, 9, 7, 5, 3);
  struct Case {
    const char* culture;
    const char* format;
    const char* expected;
  };
  // The slash stands for the culture's date separator, hence the dots in German. "{0:MMMM} {0:dd}"
  // is two items formatted separately, so the day in the second does not put the month of the
  // first in the genitive.
  const Case cases[] = {
      {"", "{0:dd/MMMM/yyyy}|{0:MM/dd/yyyy}|{0:d}", "09/March/2024|03/09/2024|03/09/2024"},
      {"en-US", "{0:dd/MMMM/yyyy}|{0:MM/dd/yyyy}|{0:d}|{0:t}", "09/March/2024|03/09/2024|3/9/2024|7:05 AM"},
      {"de-DE", "{0:dd/MMMM/yyyy}|{0:MMMM/dd/yyyy}|{0:d}|{0:D}", "09.M\u00E4rz.2024|M\u00E4rz.09.2024|09.03.2024|Samstag, 9. M\u00E4rz 2024"},
      {"uk-UA", "{0:dd/MMMM/yyyy}|{0:MMMM/dd/yyyy}|{0:d MMM}",
       "09.\u0431\u0435\u0440\u0435\u0437\u043D\u044F.2024|\u0431\u0435\u0440\u0435\u0437\u043D\u044F.09.2024|9 \u0431\u0435\u0440."},
      // No day number beside the month: the plain name, a day name not counting.
      {"uk-UA", "{0:MMMM yyyy}|{0:dddd, MMMM}|{0:MMMM} {0:dd}",
       "\u0431\u0435\u0440\u0435\u0437\u0435\u043D\u044C 2024|\u0441\u0443\u0431\u043E\u0442\u0430, "
       "\u0431\u0435\u0440\u0435\u0437\u0435\u043D\u044C|\u0431\u0435\u0440\u0435\u0437\u0435\u043D\u044C 09"},
      {"uk-UA", "{0:D}", "\u0441\u0443\u0431\u043E\u0442\u0430, 9 \u0431\u0435\u0440\u0435\u0437\u043D\u044F 2024 \u0440."},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(Named(c.culture), c.format, date), c.expected) << c.culture << " " << c.format;
}

// Find matches whole names, so "de" does not reach de-DE. Where Find gives null, ForName falls
// back to the invariant table.
TEST(CultureTables, OnlyTheTabledCulturesAreFound) {
  EXPECT_EQ(Culture::Find(""), &Culture::Invariant());
  EXPECT_EQ(Culture::Find("fr-FR"), nullptr);
  EXPECT_EQ(Culture::Find("de"), nullptr);
  EXPECT_EQ(&Culture::ForName("fr-FR"), &Culture::Invariant());
  EXPECT_EQ(Culture::ForName("de-DE").Name, "de-DE");
}

TEST(DeviceCulture, LocaleNamesGiveCultureAndRegion) {
  struct Case {
    const char* locale;
    const char* name;
    const char* region;
    bool metric;
    const char* table;  // the formatting table's name
  };
  // The encoding and the modifier are cut off and the underscore becomes a hyphen. A locale
  // without a table keeps its own name and region, as fr-FR does, but formats with the table whose
  // name is empty. Being metric does not depend on having a table: en-LR has none and is still not
  // metric.
  const Case cases[] = {
      {"de_DE.UTF-8", "de-DE", "DE", true, "de-DE"},
      {"en_US", "en-US", "US", false, "en-US"},
      {"en_US.UTF-8@latin", "en-US", "US", false, "en-US"},
      {"uk_UA.utf8", "uk-UA", "UA", true, "uk-UA"},
      {"fr_FR", "fr-FR", "FR", true, ""},
      {"en_LR", "en-LR", "LR", false, ""},
      {"my_MM.UTF-8", "my-MM", "MM", false, ""},
      {"de", "de", "", true, ""},
      {"C", "", "", true, ""},
      {"C.UTF-8", "", "", true, ""},
      {"POSIX", "", "", true, ""},
      {"", "", "", true, ""},
  };
  for (const Case& c : cases) {
    const DeviceCulture culture = DeviceCulture::FromLocale(c.locale);
    EXPECT_EQ(culture.Name, c.name) << c.locale;
    EXPECT_EQ(culture.RegionName, c.region) << c.locale;
    EXPECT_EQ(culture.IsMetric, c.metric) << c.locale;
    EXPECT_EQ(culture.Formats().Name, c.table) << c.locale;
  }
}

// Sets or unsets one variable for a scope.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied at once, since setenv and unsetenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  // Without a value when the variable was not set, which the destructor tells apart from a
  // variable set to empty text.
  std::optional<std::string> old_;
};

TEST(DeviceCulture, TheFirstSetVariableDecides) {
  struct Case {
    const char* all;
    const char* numeric;
    const char* lang;
    const char* name;
  };
  // LC_ALL comes before LC_NUMERIC, and that before LANG. Null and empty text both pass the choice
  // on, but "C" counts as set: in the fourth row it hides de_DE and gives the empty name.
  const Case cases[] = {
      {"de_DE.UTF-8", "en_US", "uk_UA", "de-DE"},
      {nullptr, "en_US", "de_DE", "en-US"},
      {"", "", "uk_UA.UTF-8", "uk-UA"},
      {"C", nullptr, "de_DE", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Setting or unsetting all three keeps the machine's own locale from deciding a case.
    ScopedVariable all("LC_ALL", c.all), numeric("LC_NUMERIC", c.numeric), lang("LANG", c.lang);
    EXPECT_EQ(DeviceCulture::FromEnvironment().Name, c.name) << (c.all ? c.all : "unset");
  }
}

TEST(DeviceCulture, AnInstalledCultureServesUntilItsScopeEnds) {
  // Read before the install, because the name to return to depends on the machine running the
  // test.
  const std::string environment = DeviceCulture::Current().Name;
  {
    ScopedDeviceCulture culture("en_US.UTF-8");
    EXPECT_EQ(DeviceCulture::Current().RegionName, "US");
    EXPECT_FALSE(DeviceCulture::Current().IsMetric);
    EXPECT_EQ(DeviceCulture::Current().Formats().DecimalSeparator, ".");
  }
  EXPECT_EQ(DeviceCulture::Current().Name, environment);
}

}  // namespace
}  // namespace platform
