/*
 * Draws the parts of a made-up rival from the balance tables with the shared random stream. Each
 * draw has a fixed fallback for a table without usable rows, so a caller gets a value even then.
 * The parts are independent of each other, and only the name draw keeps state between calls.
 */
#include "tools/local_server/bot_profiles.h"

#include <algorithm>
#include <limits>

#include "libs/foundation/custom_random.h"
#include "shared_model/custom_random_helper.h"
#include "shared_model/storage/duel_tables_2.h"
#include "shared_model/storage/duel_tables_3.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_4.h"

namespace LocalServer {

namespace {

namespace Grids = Common::Storage::GridStorageItems;
using Orvendal::Common::CustomRandom;

template <class T>
T DrawOne(const std::vector<T>& values, T fallback) {
  // An empty list takes no number from the stream, so later draws of a seeded run do not shift.
  if (values.empty()) return fallback;
  return values[static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(values.size())))];
}

}  // namespace

std::string BotNameDraw::Next() {
  // Refilled only when used up: with 3 names in the table, the fourth call starts over and may
  // repeat one.
  if (left_.empty())
    for (const auto& [key, row] : Grids::Bot::BotNamesGSI::Instance()->Values()) left_.push_back(row->Name());
  if (left_.empty()) return "Rival";
  const auto at = static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(left_.size())));
  std::string name = left_[at];
  left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(at));
  return name;
}

uint8_t DrawBotAvatar() {
  const auto avatars = Grids::Items::AvatarConfigGSI::Value();
  return DrawOne(avatars ? avatars->BotAvatars() : std::vector<uint8_t>{}, uint8_t{1});
}

int16_t DrawBotCountry() {
  std::vector<Common::Base::Types::Classes::RandomItem<int16_t>> countries;
  for (const auto& [key, row] : Grids::Bot::BotCountryGSI::Instance()->Values())
    countries.emplace_back(row->Probability(), row->CountryId());
  if (countries.empty()) return 1;
  return Common::Logic::Helpers::CustomRandomHelper::SelectRandomItemBasedOnProbability(countries);
}

int16_t DrawBotRod(const RodLimits& limits) {
  std::vector<int16_t> allowed;
  // Stands for "no rod seen", which the last line turns into 0.
  int16_t lowest = std::numeric_limits<int16_t>::max();
  for (const auto& [key, rod] : Grids::RodGSI::Instance()->Values()) {
    lowest = std::min(lowest, key.ItemId);
    for (const auto& [rarity, limit] : limits)
      if (rarity == rod->Rarity() && key.ItemId <= limit) allowed.push_back(key.ItemId);
  }
  // A rarity listed twice can add a rod twice, which would double its chance. Sorting brings the
  // copies together for unique and makes the draw independent of the table's order.
  std::sort(allowed.begin(), allowed.end());
  allowed.erase(std::unique(allowed.begin(), allowed.end()), allowed.end());
  return DrawOne(allowed, lowest == std::numeric_limits<int16_t>::max() ? int16_t{0} : lowest);
}

}  // namespace LocalServer
