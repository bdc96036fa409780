#pragma once
// The values of the rewarded ads: the placements features watch ads for, how
// one show went, the impressions the analytics observe, and the errors.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The shop's exact decimal, which an impression's cost is.
#include "game/player_state/shop_items.h"

namespace game::services::ads {

using FixedDecimal = ::game::player_state::FixedDecimal;

enum class AdAvailabilityState : int32_t { Unavailable = 0, Available = 1 };
enum class AdLoadState : int32_t { FailedToLoad = 0, Loaded = 1 };
enum class AdShowState : int32_t { Failed = 0, Canceled = 1, Completed = 2 };
enum class AdSupportState : int32_t { Unsupported = 0, Supported = 1 };

const char* ToString(AdAvailabilityState state);
const char* ToString(AdLoadState state);
const char* ToString(AdShowState state);

// The ten-thousandths the decimal holds, zeros after the point dropped: 1715.1984, 0.
std::string ToString(FixedDecimal value);
// Rounded to the nearest ten-thousandth.
FixedDecimal DecimalFromDouble(double value);

struct AdPlacement {
  std::string Id;
  std::string AdvertisementId;
  std::string Name;
  friend auto operator<=>(const AdPlacement&, const AdPlacement&) = default;
  std::string ToString() const;
};

struct AdvertisementPlacements {
  static const AdPlacement Test;
  static const AdPlacement BuyCurrencies;
  static const AdPlacement DoubleDuelChest;
  static const AdPlacement DailyChestTimerSkip;
  static const AdPlacement ChestOpeningTimerSkip;
  static const AdPlacement DailyLureUpdate;
  static const AdPlacement DoubleChest;
  // The seven, in the order above.
  static const std::vector<AdPlacement>& GetAllPlacements();
};

struct AdShowResult {
  AdPlacement Placement;
  AdLoadState LoadState = AdLoadState::FailedToLoad;
  AdShowState ShowState = AdShowState::Failed;
  std::string AdSource;
  std::string AdMediator;
  FixedDecimal Cost;
  bool DidClick = false;
  bool operator==(const AdShowResult&) const = default;
  std::string ToString() const;
  static AdShowResult CreateDefault(const AdPlacement& placement) {
    AdShowResult result;
    result.Placement = placement;
    return result;
  }
};

// A 128-bit random identifier in its usual hexadecimal form.
std::string NewGuid();

struct AdImpression {
  virtual ~AdImpression() = default;
  std::string Guid;
  AdPlacement Placement;
  virtual std::string ToString() const = 0;
};
struct AdClickImpression final : AdImpression {
  AdAvailabilityState AdAvailable = AdAvailabilityState::Unavailable;
  std::string ToString() const override;
};
struct AdShowImpression final : AdImpression {
  AdShowResult ShowResult;
  std::string ToString() const override;
};

class AdvertisementException : public std::runtime_error {
 public:
  explicit AdvertisementException(AdPlacement placement, const std::string& message = "Advertisement error")
      : std::runtime_error(message), Placement(std::move(placement)) {}
  const AdPlacement Placement;
};
class AdvertisementUnsupportedException final : public AdvertisementException {
 public:
  using AdvertisementException::AdvertisementException;
};

}  // namespace game::services::ads
