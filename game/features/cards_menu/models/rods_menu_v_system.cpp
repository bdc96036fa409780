/*
 * Holds the selection shown by the rods tab and derives the button flags from it. NewView takes
 * the model's position and copies the matching card and index into the view data; browsing then
 * changes that pair without touching the model's position. Subscriptions made in the constructor
 * recompute the flags when the selection or the busy state changes, and swap in a rebuilt card.
 * Equip and favourite run through the shared task tracker, whose busy state feeds back into the
 * flags.
 */
#include "game/features/cards_menu/models/rods_menu_v_system.h"

#include <utility>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards_menu/models/rod_menu_model.h"

namespace game::features::cards_menu {

namespace ps = game::player_state;

RodsMenuVSystem::RodsMenuVSystem(std::shared_ptr<RodsMenuVData> vData, std::shared_ptr<RodsMenuData> data,
                                 std::shared_ptr<RodMenuModel> model, std::shared_ptr<cards::RodCardsData> rodCardsData,
                                 std::shared_ptr<cards::RodCardsSystem> rodCardsSystem,
                                 std::shared_ptr<platform::async::CancellationTokenSource> lifetime)
    : _vData(std::move(vData)),
      _data(std::move(data)),
      _model(std::move(model)),
      _rodCardsData(std::move(rodCardsData)),
      _rodCardsSystem(std::move(rodCardsSystem)),
      _lifetime(std::move(lifetime)) {
  _subscriptions.push_back(_vData->SelectedItemData().Subscribe([this](const ps::RodCardPtr& rod) {
    if (rod) UpdateButtonFlags();
  }));
  _subscriptions.push_back(_vData->LockingTasks().Subscribe([this](bool) { UpdateButtonFlags(); }));
  // A rebuilt card of the selected rod (part levels, favourite, equipped) is the selection.
  _subscriptions.push_back(_rodCardsData->Rods().ObserveReplace().Subscribe([this](const auto& replaced) {
    // Compares ids rather than pointers, since the replacement is a new card object; setting it
    // also refreshes the flags through the first subscription.
    const auto& selected = _vData->SelectedItemData().Value();
    if (selected && replaced.Key == selected->ItemId) _vData->SelectedItemData().SetValue(replaced.NewValue);
  }));
}

RodsMenuVSystem::~RodsMenuVSystem() { Dispose(); }

// A flag is true only with a rod selected, no tracked task running and the item not locked; equip
// also needs an unlocked area and a rod not yet equipped.
void RodsMenuVSystem::UpdateButtonFlags() {
  const auto& rod = _vData->SelectedItemData().Value();
  const bool busy = _vData->LockingTasks().Value();
  _vData->EquipButtonLocked().SetValue(rod && !busy && _data->IsLocationUnlocked() && !rod->Equipped && !rod->ItemLocked);
  _vData->FavoriteButtonLocked().SetValue(rod && !rod->ItemLocked && !busy);
}

void RodsMenuVSystem::NewView() {
  if (auto& token = _vData->ViewToken()) {
    token->Cancel();
    token->Dispose();
  }
  // Linked to the lifetime token, so work bound to this view ends with either the next opening or
  // the scene.
  _vData->ViewToken() = std::make_shared<platform::async::CancellationTokenSource>(
      platform::async::CancellationTokenSource::CreateLinkedTokenSource({_lifetime->Token()}));
  ToggleHiddenMode(false);
  // Has to come before the position is read below, which would otherwise be left from the last
  // opening.
  _model->ResetSelectedRodId();
  const auto& cards = _data->Cards().Value();
  const int32_t index = _data->SelectedRodLocalId().Value();
  // An empty array gives index 0 with size 0 and stops here, leaving the selection as it was.
  if (index < 0 || index >= static_cast<int32_t>(cards.size())) return;
  _vData->SelectedItemData().SetValue(cards[index]);
  _vData->SelectedItemIndex().SetValue(index);
}

void RodsMenuVSystem::SetRodIdAndData(int32_t index, ps::RodCardPtr rod) {
  _vData->SelectedItemIndex().SetValue(index);
  _vData->SelectedItemData().SetValue(std::move(rod));
}

void RodsMenuVSystem::Step(int32_t step) {
  const auto& cards = _data->Cards().Value();
  const int32_t index = _vData->SelectedItemIndex().Value();
  const int32_t next = index + step;
  // With three cards and index 2, a step of 1 gives 3 and is ignored.
  if (next < 0 || next >= static_cast<int32_t>(cards.size())) return;
  SetRodIdAndData(next, cards[next]);
}

void RodsMenuVSystem::SelectNext() { Step(1); }
void RodsMenuVSystem::SelectPrev() { Step(-1); }

void RodsMenuVSystem::UpdateSelectedRodData(ps::RodCardPtr rod) { _vData->SelectedItemData().SetValue(std::move(rod)); }

void RodsMenuVSystem::ToggleHiddenMode(bool isHidden) { _vData->HiddenModeActive().SetValue(isHidden); }

std::shared_ptr<ui::TaskInProgressTracker> RodsMenuVSystem::Tracker() const {
  // Aliasing pointer: it points at the tracker inside _vData but shares ownership of _vData, so a
  // running operation keeps both alive.
  return std::shared_ptr<ui::TaskInProgressTracker>(_vData, &_vData->LockingTasks());
}

void RodsMenuVSystem::EquipSelectedRod() {
  const auto rod = _vData->SelectedItemData().Value();
  if (!rod) return;
  // Captures the model and the id instead of this, so the operation does not depend on this object
  // or on a later selection.
  ui::TaskInProgressTrackerExtensions::TrackOperation(
      Tracker(), [model = _model, id = rod->ItemId] { return model->EquipRodAsync(id); }, "")
      .Forget();
}

void RodsMenuVSystem::FavoriteCurrentRod(bool value) {
  const auto rod = _vData->SelectedItemData().Value();
  if (!rod) return;
  ui::TaskInProgressTrackerExtensions::TrackOperation(
      Tracker(), [system = _rodCardsSystem, id = rod->ItemId, value] { return system->SetRodFavoriteStatusAsync(id, value); }, "")
      .Forget();
}

// Needed before destruction because the handlers hold a raw this.
void RodsMenuVSystem::Dispose() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
  _subscriptions.clear();
}

}  // namespace game::features::cards_menu
