#pragma once
// The scrolling leaderboard of the daily challenge and the championship: one
// slot per place (the podium slots placed in the layout, the rest pooled),
// each with its reward, one pooled row per opponent and the player's own
// row, which moves from its previous place to its current one while the
// rows it passes slide the other way.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/daily_challenge/screens/daily_challenge_view_data.h"
#include "platform/async/task.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class ScrollRect;
}

namespace game::features::daily_challenge {

class DailyChallengeListViewPlayerItem;
class DailyChallengeListViewPlaceItem;
class DailyChallengeListViewPodiumPlaceItem;

class DailyChallengeListViewPlayerItemPool final : public platform::di::MemoryPool<DailyChallengeListViewPlayerItem> {};
class DailyChallengeListViewPlaceItemPool final : public platform::di::MemoryPool<DailyChallengeListViewPlaceItem> {};

class DailyChallengeListView : public platform::engine::Component {
 public:
  static constexpr float DefaultAutoScrollTime = 0.3f;
  static constexpr int32_t DefaultDelayBeforePlayerMove = 100;

  using Dependencies = platform::di::Deps<DailyChallengeListViewPlayerItemPool, DailyChallengeListViewPlaceItemPool>;

  DailyChallengeListView() = default;
  DailyChallengeListView(const DailyChallengeListView& other);
  ~DailyChallengeListView() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::ScrollRect> _scrollView;
  std::shared_ptr<DailyChallengeListViewPlayerItem> _userItem;
  // Places 1, 2, 3, ... in order.
  std::vector<std::shared_ptr<DailyChallengeListViewPodiumPlaceItem>> _presetPlaces;
  float _autoScrollTime = DefaultAutoScrollTime;
  platform::engine::AnimationCurve _autoScrollEase = platform::engine::AnimationCurve::Linear(0, 0, 1, 1);
  int32_t _dalayBeforePlayerMove = DefaultDelayBeforePlayerMove;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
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

  // Slots in place order and the opponents' rows, as the last update left them.
  const std::vector<std::shared_ptr<DailyChallengeListViewPlaceItem>>& PlaceItems() const {
    return _leaderboardPlaceItems;
  }
  const std::vector<std::shared_ptr<DailyChallengeListViewPlayerItem>>& PlayerItems() const {
    return _leaderboardPlayerItems;
  }
  bool IsUserItemMoving() const { return _isUserItemMoving; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  struct Shifted {
    std::shared_ptr<DailyChallengeListViewPlayerItem> Row;
    int32_t Place;
  };

  static platform::async::Task<> Run(std::shared_ptr<DailyChallengeListView> self, DailyChallengeLeaderboardItem player,
                                     std::vector<DailyChallengeLeaderboardItem> items,
                                     std::vector<DailyChallengeRewardItem> rewards, int32_t previousPlayerPlace,
                                     bool scrollToPos);
  void FinishRunningMovement();
  void ResizePlaces(size_t count);
  void ResizePlayerItems(size_t count);
  void ArrangePlaces();
  DailyChallengeListViewPlaceItem* Slot(int32_t place) const;
  platform::async::Task<> ScrollTo(DailyChallengeListViewPlaceItem& slot, float time);
  void OnUserItemMovementEnded();
  void UpdatePodiumEffects();
  void CheckUserItemVisibility();

  std::vector<std::shared_ptr<DailyChallengeListViewPlaceItem>> _leaderboardPlaceItems;
  std::shared_ptr<DailyChallengeListViewPlaceItemPool> _slotPool;
  std::vector<std::shared_ptr<DailyChallengeListViewPlayerItem>> _leaderboardPlayerItems;
  std::shared_ptr<DailyChallengeListViewPlayerItemPool> _rowPool;
  bool _isUserItemCurrentlyVisible = false;
  int32_t _currentPlayerPlace = 0;
  bool _isUserItemMoving = false;
  // An update whose number is no longer the latest stops at its next step.
  uint64_t _updateNumber = 0;
  std::optional<platform::engine::Vector2> _lastScrollPosition;
  platform::DisposablePtr _userItemMovementEnded;
};

// The two pools a screen holding the list binds: 9 rows and 7 slots made
// in advance from the layout's templates under `parent`, then one at a time.
void BindDailyChallengeListPools(platform::di::DiContainer& container,
                                 std::shared_ptr<platform::engine::GameObject> playerItemPrototype,
                                 std::shared_ptr<platform::engine::GameObject> placeItemPrototype,
                                 std::shared_ptr<platform::engine::Transform> parent);

}  // namespace game::features::daily_challenge
