#include "libs/storage/localized_dictionary_data_type.h"

#include <vector>

#include "libs/foundation/log.h"

namespace Orvendal::BalanceStorage {
namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The parts of a split at "([A-Z]{2}):" that keeps the codes: the text before
// the first code, then each code and the text after it up to the next code.
// Matches are found left to right and do not overlap, as a regex split finds them.
std::vector<std::string> SplitKeepingCodes(std::string_view text) {
  std::vector<std::string> parts;
  size_t rest = 0;
  for (size_t i = 0; i + 3 <= text.size();) {
    if (IsCapital(text[i]) && IsCapital(text[i + 1]) && text[i + 2] == ':') {
      parts.emplace_back(text.substr(rest, i - rest));
      parts.emplace_back(text.substr(i, 2));
      i += 3;
      rest = i;
    } else {
      ++i;
    }
  }
  parts.emplace_back(text.substr(rest));
  return parts;
}

bool StartsWithCode(const std::string& part) {
  return part.size() >= 2 && IsCapital(part[0]) && IsCapital(part[1]);
}

}  // namespace

TextMap LocalizedDictionaryDataType::CustomParse(std::string_view text) const {
  const std::vector<std::string> parts = SplitKeepingCodes(text);
  TextMap map;
  size_t position = 0;
  while (position < parts.size()) {
    const std::string& part = parts[position];
    if (part.empty()) {
      ++position;
      continue;
    }
    // A code with no text after it (the last part, or only the empty rest of
    // the text) is dropped; what was read so far stays.
    const bool hasText = position + 1 < parts.size() && !(position + 2 == parts.size() && parts[position + 1].empty());
    std::string key = part.substr(0, 2);
    if (StartsWithCode(part) && hasText && !map.contains(key)) {
      map.try_emplace(std::move(key), parts[position + 1]);
      position += 2;
    } else {
      ++position;
    }
  }
  return map;
}

TextMap LocalizedDictionaryDataType::Read(ByteParser::BinaryReader&) const {
  Logger::Log::Error("LocalizedDictionaryDataType.Read was called! This should never happen");
  return {};
}

}  // namespace Orvendal::BalanceStorage
