#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"

namespace game::features::daily_challenge {

void DailyChallengeListView::Construct(std::shared_ptr<DailyChallengeListViewPlayerItemPool> rowPool,
                                       std::shared_ptr<DailyChallengeListViewPlaceItemPool> slotPool) {
  _rowPool = std::move(rowPool);
  _slotPool = std::move(slotPool);
}

platform::async::Task<> DailyChallengeListView::UpdateLeaderboard(DailyChallengeLeaderboardItem,
                                                                  std::vector<DailyChallengeLeaderboardItem>,
                                                                  std::vector<DailyChallengeRewardItem>, int32_t,
                                                                  bool) {
  co_return;
}

void BindDailyChallengeListPools(platform::di::DiContainer&, std::shared_ptr<platform::engine::GameObject>,
                                 std::shared_ptr<platform::engine::GameObject>,
                                 std::shared_ptr<platform::engine::Transform>) {}

}  // namespace game::features::daily_challenge
