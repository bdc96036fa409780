// Formats arbitrary text: as a composite format over a number, a span, a
// date and a text, and as the bare pattern of each kind. Format texts can
// come from localised balance data, so a bad one must give FormatException,
// never a crash or a read past the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/system/exceptions.h"
#include "platform/system/format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const DateTime date(2024, 3, 9, 7, 5, 3, 25, DateTimeKind::Utc);
  const TimeSpan span = TimeSpan::FromTicks(-937'251'234'567);
  const FormatArg args[] = {1234.5, -1234567, span, date, "text", 0.125f, uint64_t{18'446'744'073'709'551'615u}};
  try {
    FormatComposite(text, args);
  } catch (const FormatException&) {
  }
  for (const auto& arg : args) {
    try {
      arg.Format(text);
    } catch (const FormatException&) {
    }
  }
  return 0;
}
