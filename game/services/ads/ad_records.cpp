/*
 * Gives the ad records their text form, defines the fixed table of placements and makes the random
 * identifiers. The record printers build on each other: an impression prints its placement and
 * show result, which in turn print their states and cost through the free ToString functions.
 */
#include "game/services/ads/ad_records.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace game::services::ads {

const char* ToString(AdAvailabilityState state) {
  return state == AdAvailabilityState::Available ? "Available" : "Unavailable";
}
const char* ToString(AdLoadState state) { return state == AdLoadState::Loaded ? "Loaded" : "FailedToLoad"; }
const char* ToString(AdShowState state) {
  switch (state) {
    case AdShowState::Completed:
      return "Completed";
    case AdShowState::Canceled:
      return "Canceled";
    case AdShowState::Failed:
      // Failed shares the final return with values outside the enum. Without a default label,
      // compilers can still warn when a new state is not handled here.
      break;
  }
  return "Failed";
}

std::string ToString(FixedDecimal value) {
  const int64_t units = value.Units();
  // The negation is done on the unsigned value, because negating the smallest int64_t as a signed
  // number would overflow.
  const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  // The sign is written separately since the whole part can be 0: -5000 units must give "-0.5",
  // not "0.5".
  std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / FixedDecimal::Scale);
  uint64_t fraction = magnitude % FixedDecimal::Scale;
  if (fraction == 0) return text;
  // Adding Scale puts a 1 in front that keeps the leading zeros, and substr drops it again: 50
  // becomes 10050, then "0050", and the loop trims it to "005". The loop ends because the fraction
  // is not 0 here.
  std::string digits = std::to_string(fraction + FixedDecimal::Scale).substr(1);
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}
FixedDecimal DecimalFromDouble(double value) {
  // The scaled value must be finite and fit an int64_t. 1.23456 scales to about 12345.6 and is
  // stored as 12346 units, or 1.2346.
  return FixedDecimal::FromUnits(std::llround(value * static_cast<double>(FixedDecimal::Scale)));
}

std::string AdPlacement::ToString() const {
  return "AdPlacement { Id = " + Id + ", AdvertisementId = " + AdvertisementId + ", Name = " + Name + " }";
}

namespace {
// The placements below share this one advertisement id, so only Id and Name tell them apart.
constexpr const char* RewardedVideo = "DefaultRewardedVideo";
}
const AdPlacement AdvertisementPlacements::Test{"Test", RewardedVideo, "Test Placement"};
const AdPlacement AdvertisementPlacements::BuyCurrencies{"BuyCurrencies", RewardedVideo, "Buy currencies"};
const AdPlacement AdvertisementPlacements::DoubleDuelChest{"DoubleDuelChest", RewardedVideo, "Double duel chest"};
const AdPlacement AdvertisementPlacements::DailyChestTimerSkip{"DailyChestTimerSkip", RewardedVideo, "Skip daily chest timer"};
const AdPlacement AdvertisementPlacements::ChestOpeningTimerSkip{"ChestOpeningTimerSkip", RewardedVideo,
                                                                 "Skip chest opening timer"};
// The Id differs from the member's name; lookups by placement id need "DailyLureRefresh".
const AdPlacement AdvertisementPlacements::DailyLureUpdate{"DailyLureRefresh", RewardedVideo,
                                                           "Refresh daily shop offer for the lures"};
const AdPlacement AdvertisementPlacements::DoubleChest{"DoubleChest", RewardedVideo, "Double chest payout"};

const std::vector<AdPlacement>& AdvertisementPlacements::GetAllPlacements() {
  // Copies the constants on the first call, so the initialiser of a static in another source file
  // must not call this: the constants may not be built yet.
  static const std::vector<AdPlacement> all{Test, BuyCurrencies, DoubleDuelChest, DailyChestTimerSkip,
                                            ChestOpeningTimerSkip, DailyLureUpdate, DoubleChest};
  return all;
}

std::string AdShowResult::ToString() const {
  // The ads:: prefix is needed because the member ToString hides the free functions of the same
  // name.
  return "AdShowResult { Placement = " + Placement.ToString() + ", LoadState = " + ads::ToString(LoadState) +
         ", ShowState = " + ads::ToString(ShowState) + ", AdSource = " + AdSource + ", AdMediator = " + AdMediator +
         ", Cost = " + ads::ToString(Cost) + ", DidClick = " + (DidClick ? "True" : "False") + " }";
}

std::string NewGuid() {
  // One generator per thread, seeded once, so concurrent callers need no lock.
  thread_local std::mt19937_64 random{std::random_device{}()};
  const uint64_t high = random();
  const uint64_t low = random();
  // 32 hexadecimal digits, 4 hyphens and the terminating zero. The first 16 digits come from high,
  // the last 16 from low.
  char text[37];
  std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0xffff),
                static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xffffffffffffULL));
  return text;
}

std::string AdClickImpression::ToString() const {
  return "AdClickImpression { Guid = " + Guid + ", Placement = " + Placement.ToString() +
         ", AdAvailable = " + ads::ToString(AdAvailable) + " }";
}
std::string AdShowImpression::ToString() const {
  return "AdShowImpression { Guid = " + Guid + ", Placement = " + Placement.ToString() +
         ", ShowResult = " + ShowResult.ToString() + " }";
}

}  // namespace game::services::ads
