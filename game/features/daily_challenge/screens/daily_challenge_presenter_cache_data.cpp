/*
 * Converts the remembered challenge id and place to a small JSON text and back, rejecting text
 * that does not hold both as integers in range.
 */
#include "game/features/daily_challenge/screens/daily_challenge_presenter_cache_data.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game::features::daily_challenge {

std::string DailyChallengePresenterCacheData::ToJson() const {
  // Doubled braces are fmt's escape for literal ones. Rewards are left out, so FromJson returns
  // them empty.
  return fmt::format("{{\"ChallengeId\":{},\"PreviousPlayerPlace\":{}}}", ChallengeId, PreviousPlayerPlace);
}

std::optional<DailyChallengePresenterCacheData> DailyChallengePresenterCacheData::FromJson(std::string_view text,
                                                                                           std::string* error) {
  const auto fail = [error](std::string reason) -> std::optional<DailyChallengePresenterCacheData> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return fail("not JSON");
  if (!json.is_object()) return fail("not an object");
  const auto id = json.find("ChallengeId");
  const auto place = json.find("PreviousPlayerPlace");
  if (id == json.end() || !id->is_number_integer()) return fail("no whole number \"ChallengeId\"");
  if (place == json.end() || !place->is_number_integer()) return fail("no whole number \"PreviousPlayerPlace\"");
  // Non-negative integers are parsed as unsigned, so a value above the int64_t maximum would turn
  // negative in the conversion below.
  if (id->is_number_unsigned() && id->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return fail("\"ChallengeId\" out of range");
  const auto placeValue = place->get<int64_t>();
  // The unsigned test is needed as well: 18446744073709551615 becomes -1 as int64_t and would pass
  // both bounds.
  if (placeValue < std::numeric_limits<int32_t>::min() || placeValue > std::numeric_limits<int32_t>::max() ||
      (place->is_number_unsigned() && place->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())))
    return fail("\"PreviousPlayerPlace\" out of range");
  DailyChallengePresenterCacheData data;
  data.ChallengeId = id->get<int64_t>();
  data.PreviousPlayerPlace = static_cast<int32_t>(placeValue);
  return data;
}

}  // namespace game::features::daily_challenge
