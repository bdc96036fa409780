#pragma once
// The scrolling leaderboard of the daily challenge and the championship: one
// slot per place (the podium slots placed in the layout, the rest pooled),
// each with its reward, one pooled row per opponent and the player's own
// row, which moves from its previous place to its current one while the
// rows it passes slide the other way.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"
#include "platform/async/task.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/game_object.h"
#include "platform/system/event.h"

namespace platform::di {
class DiContainer;
}

namespace game::features::daily_challenge {

class DailyChallengeListViewPlayerItem;
class DailyChallengeListViewPlaceItem;

class DailyChallengeListViewPlayerItemPool final : public platform::di::MemoryPool<DailyChallengeListViewPlayerItem> {};
class DailyChallengeListViewPlaceItemPool final : public platform::di::MemoryPool<DailyChallengeListViewPlaceItem> {};

class DailyChallengeListView : public platform::engine::Component {
 public:
  void Construct(std::shared_ptr<DailyChallengeListViewPlayerItemPool> rowPool,
                 std::shared_ptr<DailyChallengeListViewPlaceItemPool> slotPool);

  // `items` holds every participant in place order, places 1 to n once
  // each, the player's own entry among them; `previousPlayerPlace` is the
  // place the player's row starts from, or -1 for no move. Completes once
  // the last scroll has started.
  virtual platform::async::Task<> UpdateLeaderboard(DailyChallengeLeaderboardItem player,
                                                    std::vector<DailyChallengeLeaderboardItem> items,
                                                    std::vector<DailyChallengeRewardItem> rewards,
                                                    int32_t previousPlayerPlace, bool scrollToPos);

  platform::Event<bool> OnUserItemVisibilityChanged;
  platform::Event<> OnUserItemMovementStarted;

 private:
  std::shared_ptr<DailyChallengeListViewPlayerItemPool> _rowPool;
  std::shared_ptr<DailyChallengeListViewPlaceItemPool> _slotPool;
};

// The two pools a screen holding the list binds: 9 rows and 7 slots made
// in advance from the layout's templates under `parent`, then one at a time.
void BindDailyChallengeListPools(platform::di::DiContainer& container,
                                 std::shared_ptr<platform::engine::GameObject> playerItemPrototype,
                                 std::shared_ptr<platform::engine::GameObject> placeItemPrototype,
                                 std::shared_ptr<platform::engine::Transform> parent);

}  // namespace game::features::daily_challenge
