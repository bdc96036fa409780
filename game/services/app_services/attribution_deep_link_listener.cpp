/*
 * Takes attribution records from the SDK, moves them to the main thread and reads a messenger id
 * from the click label. A valid id is stored and announced through MessengerIdReceived; a missing
 * record, a blank label or a label that is no number ends the work with a log line.
 */
#include "game/services/app_services/attribution_deep_link_listener.h"

#include <limits>

#include "libs/foundation/log.h"

namespace game::services::app_services {

using Orvendal::Logger::Log;

namespace {

bool IsLabelBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The messenger id and the tracker token name the player: a line shows
// whether there was one, never its value.
std::string MaskedAttributionPart(const std::optional<std::string>& value) {
  return value && !value->empty() ? std::string("***") : std::string();
}

}  // namespace

// The whole text must be one decimal number, with blanks allowed only around it: " -42 " gives
// -42, while "4 2", "+" and an empty text give nothing.
std::optional<int64_t> ParseMessengerId(std::string_view text) {
  while (!text.empty() && IsLabelBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsLabelBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Gathered as a negative number, whose range holds the smallest value too.
  int64_t value = 0;
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tests for overflow before it can happen. With value at -922337203685477580, the digit 8
    // gives a limit of -922337203685477580 and passes, reaching kMin exactly; the digit 9 gives
    // -922337203685477579 and is refused.
    if (value < (kMin + digit) / 10) return std::nullopt;
    value = value * 10 - digit;
  }
  if (negative) return value;
  // 9223372036854775808 without a minus gets this far, but its positive form does not fit and
  // negating kMin would overflow.
  if (value == kMin) return std::nullopt;
  return -value;
}

AttributionDeepLinkListener::AttributionDeepLinkListener(std::shared_ptr<platform::engine::IMainThreadRunner> mainThread)
    : _mainThread(std::move(mainThread)) {}

void AttributionDeepLinkListener::ProcessAttribution(std::shared_ptr<const platform::sdk::AttributionRecord> attribution) {
  // The queued work shares ownership of the record but holds the listener only weakly, so the
  // listener must be owned by a shared_ptr; otherwise the lock fails and the record is dropped.
  _mainThread->RunInMainThread([listener = weak_from_this(), attribution = std::move(attribution)] {
    if (const auto alive = listener.lock()) alive->ProcessOnMainThread(attribution.get());
  });
}

void AttributionDeepLinkListener::ProcessOnMainThread(const platform::sdk::AttributionRecord* attribution) {
  if (!attribution) {
    Log::Error("[AttributionDeepLinkListener] Attribution null");
    return;
  }
  Log::Error("[AttributionDeepLinkListener] Got attribution: Network: {0}; Label: {1}; Token {2}; Name: {3}; Group {4}",
             attribution->Network.value_or(std::string()), MaskedAttributionPart(attribution->ClickLabel),
             MaskedAttributionPart(attribution->TrackerToken), attribution->TrackerName.value_or(std::string()),
             attribution->AdGroup.value_or(std::string()));
  const std::string label = attribution->ClickLabel.value_or(std::string());
  // Starts true, so an absent or empty label counts as blank just like one made of spaces.
  bool blank = true;
  for (const char c : label) blank = blank && IsLabelBlank(c);
  if (blank) {
    Log::Debug("[AttributionDeepLinkListener] No label parameter in conversion data");
    return;
  }
  SetMessengerId(label);
}

void AttributionDeepLinkListener::SetMessengerId(const std::string& value) {
  Log::Debug("[{0}] UserId: {1}", Name, "***");
  const std::optional<int64_t> id = ParseMessengerId(value);
  if (!id) {
    Log::Error("[{0}] Error: user id is not a long: {1}", Name, "***");
    return;
  }
  // Set before the event, so a handler that looks at the stored id finds the new one. A label that
  // fails to parse leaves the earlier id in place.
  _messengerId = id;
  MessengerIdReceived.Invoke(*id);
}

}  // namespace game::services::app_services
