/*
 * Shows and hides the lure hint by fish id, asking the view for the cell each time, and keeps at
 * most one delayed hide per fish in a map. HideHint starts a coroutine that waits, drops its own
 * map entry and hides the hint, while triggering the same fish again cancels that wait. The object
 * must be owned by a shared_ptr, because the coroutine gets its weak reference from
 * weak_from_this.
 */
#include "game/features/collections/album/fish_album_hints.h"

#include <limits>
#include <utility>
#include <vector>

#include "game/features/collections/album/fish_album_view.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/toolkit/hints.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"

namespace game::features::collections::album {

namespace {

constexpr float HintFontSize = 25;
constexpr float HintIndent = 54;

}  // namespace

FishAlbumHints::FishAlbumHints(std::shared_ptr<FishAlbumView> view,
                               std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                               std::shared_ptr<ui::IHintService> hintService,
                               std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager)
    : _view(std::move(view)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _hintService(std::move(hintService)),
      _coroutineManager(std::move(coroutineManager)) {}

void FishAlbumHints::DisplayHintForFish(int16_t fishId) {
  std::shared_ptr<ui::FishAlbumItemView> cell;
  // A fish for which the view has no cell gets no hint, as the hint is attached to the cell's
  // rectangle.
  if (!_view || !_hintService || !_view->TryGetFishItemViewById(fishId, cell)) return;
  auto hint = std::make_shared<ui::HintData>();
  // Without a localisation provider the key itself becomes the text.
  hint->Text = _localisationDataProvider ? _localisationDataProvider->GetLocalisedKey(ui::HintConstants::LureInfoChestLocalization)
                                         : std::string(ui::HintConstants::LureInfoChestLocalization);
  hint->Position = ui::TextPosition::Up;
  hint->AnchorPosition = ui::TextAnchorPosition::Down;
  hint->HintType = ui::HintType::Light;
  hint->FontSize = HintFontSize;
  hint->TextAlign = platform::ui::TextAlignment::Bottom;
  hint->SizeDelta = ui::HintConstants::LureInfoChestSize;
  hint->ArrowEnable = true;
  hint->ArrowPosition = ui::ArrowPosition::Down;
  hint->Indent = HintIndent;
  _hintService->ShowHint(cell->RectTransform(), hint);
}

void FishAlbumHints::HideHintForFish(int16_t fishId) {
  std::shared_ptr<ui::FishAlbumItemView> cell;
  if (!_view || !_hintService || !_view->TryGetFishItemViewById(fishId, cell)) return;
  if (const auto rect = cell->RectTransform()) _hintService->HideHint(*rect);
}

void FishAlbumHints::StopAutoHide(int16_t fishId) {
  const auto found = _pendingAutoHides.find(fishId);
  if (found == _pendingAutoHides.end()) return;
  if (_coroutineManager) _coroutineManager->TerminateCoroutine(found->second.routine);
  _pendingAutoHides.erase(found);
}

void FishAlbumHints::TriggerHint(int16_t fishId) {
  // Cancelled before showing, or the old wait would hide the new hint: released at 0 s and held
  // again at 0.4 s, the fish would lose its hint at 1 s.
  StopAutoHide(fishId);
  DisplayHintForFish(fishId);
}

void FishAlbumHints::TriggerHintExclusive(int16_t fishId) {
  // The ids are gathered first because erasing a map entry while looping over the map would
  // invalidate the loop's iterator.
  std::vector<int16_t> others;
  for (const auto& [pending, autoHide] : _pendingAutoHides)
    if (pending != fishId) others.push_back(pending);
  for (const int16_t other : others) {
    HideHintForFish(other);
    _pendingAutoHides.erase(other);
  }
  TriggerHint(fishId);
}

void FishAlbumHints::HideHint(int16_t fishId) {
  // A second release starts the full wait anew instead of leaving two routines for one fish.
  StopAutoHide(fishId);
  ScheduleAutoHideForFish(fishId);
}

void FishAlbumHints::ScheduleAutoHideForFish(int16_t fishId) {
  if (!_coroutineManager) return;
  // Numbers start at 1, so no schedule shares the default serial 0 of an empty entry.
  const uint64_t serial = ++_nextSerial;
  auto routine = _coroutineManager->RunCoroutine(AutoHideRoutine(weak_from_this(), fishId, serial));
  // A routine that ended at once has nothing left to forget.
  if (routine.IsRunning()) _pendingAutoHides[fishId] = {std::move(routine), serial};
}

// Static, with its arguments held by value in the coroutine, so a waiting routine does not keep
// the hints object alive and ends quietly if that object has gone.
platform::engine::Routine FishAlbumHints::AutoHideRoutine(std::weak_ptr<FishAlbumHints> weak, int16_t fishId, uint64_t serial) {
  co_yield platform::engine::WaitForSeconds{HintLifetimeOnRelease};
  const auto hints = weak.lock();
  if (!hints) co_return;
  // Only its own entry: a routine forgotten by ClearHints leaves a later
  // schedule of the same fish in place.
  const auto found = hints->_pendingAutoHides.find(fishId);
  // If a fish was scheduled as 3, cleared and scheduled again as 4, routine 3 finds serial 4 here
  // and leaves the entry alone.
  if (found != hints->_pendingAutoHides.end() && found->second.serial == serial) hints->_pendingAutoHides.erase(found);
  hints->HideHintForFish(fishId);
}

void FishAlbumHints::ClearHints() {
  // HideHintForFish does not touch the map, so it can be called inside the loop.
  for (const auto& [fishId, autoHide] : _pendingAutoHides) HideHintForFish(fishId);
  _pendingAutoHides.clear();
}

void FishAlbumHints::HideAllHits() {
  ClearHints();
  if (_hintService) _hintService->HideAllHints(std::numeric_limits<int>::max());
}

}  // namespace game::features::collections::album
