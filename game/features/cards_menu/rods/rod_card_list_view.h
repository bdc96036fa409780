#pragma once
// The rods tab's row of small rod cards: the card carousel made a fixed
// left-to-right row, with a selector frame that glides onto the selected
// card and staggered appear and hide animations of the cards. Its presenter
// rebuilds the row from the browsed area's rods, moves the selector with the
// selection, hides the row in hidden mode and reports taps.
#include <cstdint>
#include <memory>

#include "game/features/cards_menu/carousel/card_list_controller.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/ui/cards/card_view_factories.h"
#include "game/ui/cards/rod_card_views.h"
#include "game/ui/presenters.h"
#include "platform/di/dependencies.h"
#include "platform/ui/tween.h"

namespace game::features::cards {
class RodCardsRedDotSystem;
}

namespace game::features::cards_menu {

class IRodsMenuData;
class RodsMenuVData;
class RodsMenuVSystem;

class RodCardListView final : public CardListController<ui::RodCardCompactView, player_state::RodCardData> {
 public:
  // The pool the cards installer binds for compact rod cards.
  using CompactRodCardPool = ui::BaseCardPool<ui::RodCardCompactView>;

  RodCardListView() = default;
  // A copy (Instantiate) keeps the editor values; nothing is selected.
  RodCardListView(const RodCardListView& other);

  // Editor-set.
  std::shared_ptr<platform::engine::Transform> _selector;
  // Seconds.
  float _selectorMoveTime = 0.2f;
  // Pixels between neighbouring cards.
  float _spacing = 20;
  // Milliseconds between two cards of the appear and hide animations.
  int32_t _appearDelay = 50;
  // Milliseconds of wait after the last card has appeared.
  int32_t _appearDuration = 200;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // The row never scrolls by input and never fades, whatever is asked.
  void Construct(std::shared_ptr<ICardsFader> cardsFader, std::shared_ptr<Pool> memoryPool, bool scrollable = true,
                 bool fadeable = true) override;
  void UpdatePositions() override;
  void OnOnCardListViewsUpdated() override;
  using CardListController::Hide;
  // A running selector glide jumps to its end.
  void Hide(bool skipAnimation) override;

  // Fire and forget: waits for a running show or hide of the row, then
  // marks the card of the record at `localId` and glides the selector onto it.
  void SetSelectedCard(int32_t localId);

  const std::shared_ptr<ui::RodCardCompactView>& LastSelectedCard() const { return _lastSelectedCard; }
  bool IsSelectorGliding() const { return _selectorGlide != nullptr; }

 protected:
  platform::async::Task<> PlayShowAnimationAsync() override;
  platform::async::Task<> PlayHideAnimationAsync() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void ConstructFromContainer(std::shared_ptr<CompactRodCardPool> pool) { Construct(nullptr, std::move(pool)); }
  static platform::async::Task<> SelectCardAsync(std::weak_ptr<RodCardListView> self, std::shared_ptr<ui::RodCardCompactView> card);
  // The views in record order.
  std::vector<std::shared_ptr<ui::RodCardCompactView>> RecordOrder() const;
  platform::async::CancellationToken AnimationToken() const;

  std::shared_ptr<ui::RodCardCompactView> _lastSelectedCard;
  platform::ui::TweenPtr _selectorGlide;
};

class RodCardListPresenter final : public ui::BasePresenter<RodCardListView> {
 public:
  using Dependencies = platform::di::Deps<IRodsMenuData, RodsMenuVData, RodsMenuVSystem, cards::RodCardsRedDotSystem>;

  RodCardListPresenter(std::shared_ptr<IRodsMenuData> data, std::shared_ptr<RodsMenuVData> vData,
                       std::shared_ptr<RodsMenuVSystem> vSystem, std::shared_ptr<cards::RodCardsRedDotSystem> redDots);
  ~RodCardListPresenter() override;

 protected:
  void SetView(const std::shared_ptr<RodCardListView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<RodCardListView>& view) override;

 private:
  // The requested rod active; the selection applied a frame later unless
  // the binding ended meanwhile.
  // `data` is read before the first wait only.
  static platform::async::Task<> RebuildAsync(const IRodsMenuData& data, std::shared_ptr<RodsMenuVData> vData,
                                              std::shared_ptr<RodCardListView> view, platform::async::CancellationToken bound);
  void IdxChanged(int32_t idx, const player_state::RodCardPtr& data);
  void EndBinding();

  const std::shared_ptr<IRodsMenuData> _data;
  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<RodsMenuVSystem> _vSystem;
  const std::shared_ptr<cards::RodCardsRedDotSystem> _redDots;
  platform::DisposablePtr _idxChanged;
  std::shared_ptr<platform::async::CancellationTokenSource> _binding;
};

}  // namespace game::features::cards_menu
