#pragma once
// The rods tab's view state: what the views show as selected, browsing to
// the neighbouring rod, whether the equip and favourite buttons may be
// pressed, and those two actions run as tracked, button-locking tasks.
// Lives with the location scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::features::cards {
class RodCardsData;
class RodCardsSystem;
}  // namespace game::features::cards

namespace game::features::cards_menu {

class RodMenuModel;

class RodsMenuVSystem final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVData, RodsMenuData, RodMenuModel, cards::RodCardsData, cards::RodCardsSystem,
                                          platform::async::CancellationTokenSource>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  RodsMenuVSystem(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<RodsMenuData> data, std::shared_ptr<RodMenuModel> model,
                  std::shared_ptr<cards::RodCardsData> rodCardsData, std::shared_ptr<cards::RodCardsSystem> rodCardsSystem,
                  std::shared_ptr<platform::async::CancellationTokenSource> lifetime);
  ~RodsMenuVSystem() override;
  RodsMenuVSystem(const RodsMenuVSystem&) = delete;
  RodsMenuVSystem& operator=(const RodsMenuVSystem&) = delete;

  // Starts an opening of the tab: a fresh view token, hidden mode off, the
  // model's selection shown.
  void NewView();
  void SetRodIdAndData(int32_t index, player_state::RodCardPtr rod);
  // No wrap-around at either end.
  void SelectNext();
  void SelectPrev();
  void UpdateSelectedRodData(player_state::RodCardPtr rod);
  void ToggleHiddenMode(bool isHidden);
  void EquipSelectedRod();
  void FavoriteCurrentRod(bool value);
  void Dispose() override;

 private:
  void Step(int32_t step);
  void UpdateButtonFlags();
  std::shared_ptr<ui::TaskInProgressTracker> Tracker() const;

  const std::shared_ptr<RodsMenuVData> _vData;
  const std::shared_ptr<RodsMenuData> _data;
  const std::shared_ptr<RodMenuModel> _model;
  const std::shared_ptr<cards::RodCardsData> _rodCardsData;
  const std::shared_ptr<cards::RodCardsSystem> _rodCardsSystem;
  const std::shared_ptr<platform::async::CancellationTokenSource> _lifetime;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::cards_menu
