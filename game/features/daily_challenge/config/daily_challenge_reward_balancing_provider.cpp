/*
 * Answers which places are rewarded and with what prizes. One range-checked lookup serves both the
 * yes/no query and the getter that throws, so the two agree on what counts as missing, while the
 * full list walks the table directly. Results are newly built row objects, so two calls for one
 * place give different pointers.
 */
#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"

#include <limits>
#include <string>

#include "platform/di/di_container.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/event_tables_1.h"

namespace game::features::daily_challenge {

namespace {

namespace sb = services::balancing;
using RewardTable = ::Common::Storage::GridStorageItems::DailyChallenge::DailyChallengeRewardGSI;
using RewardRowItem = ::Common::Storage::GridStorageItems::DailyChallenge::DailyChallengeRewardGRSI;

// Places beyond the key's byte have no row.
std::shared_ptr<RewardRowItem> Find(int32_t place) {
  // The table key is one byte, so an unchecked cast would wrap: place 257 would become 1 and
  // return the first place's prizes.
  if (place < 0 || place > std::numeric_limits<uint8_t>::max()) return nullptr;
  std::shared_ptr<RewardRowItem> row;
  if (!RewardTable::Instance()->TryGet(static_cast<uint8_t>(place), row)) return nullptr;
  return row;
}

// The new row holds its own prize vector next to the place.
std::shared_ptr<const sb::DailyChallengeRewardRow> RowOf(int32_t place, const RewardRowItem& item) {
  return std::make_shared<const sb::DailyChallengeRewardRow>(sb::DailyChallengeRewardRow{place, item.TierPrize()});
}

}  // namespace

bool DailyChallengeRewardBalancingProvider::HasDailyChallengeReward(int32_t place) const { return Find(place) != nullptr; }

std::shared_ptr<const sb::DailyChallengeRewardRow> DailyChallengeRewardBalancingProvider::GetDailyChallengeRewardChest(
    int32_t place) const {
  const auto row = Find(place);
  if (!row) throw platform::KeyNotFoundException("Reward for place: `" + std::to_string(place) + "` was not found.");
  return RowOf(place, *row);
}

std::vector<std::shared_ptr<const sb::DailyChallengeRewardRow>> DailyChallengeRewardBalancingProvider::GetDailyChallengeRewards()
    const {
  std::vector<std::shared_ptr<const sb::DailyChallengeRewardRow>> rows;
  // Null rows are left out, so the list can be shorter than the table.
  for (const auto& [place, row] : RewardTable::Instance()->Values())
    if (row) rows.push_back(RowOf(place, *row));
  return rows;
}

void BindDailyChallengeRewardBalancing(platform::di::DiContainer& container) {
  container.Bind<sb::IDailyChallengeRewardBalancingProvider>().To<DailyChallengeRewardBalancingProvider>().AsSingle();
}

}  // namespace game::features::daily_challenge
