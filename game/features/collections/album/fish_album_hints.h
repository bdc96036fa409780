#pragma once
// The lure-box hint over the album's cells of fish not yet caught. A tap
// shows it until the album closes or the same fish's hold ends; a hold shows
// it and its release hides it a second later, unless the fish is held again
// before. Showing one fish's hint hides only the others waiting to hide.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/routine.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class IHintService;
}

namespace game::features::collections::album {

class FishAlbumView;

class FishAlbumHints final : public std::enable_shared_from_this<FishAlbumHints> {
 public:
  static constexpr float HintLifetimeOnRelease = 1.0f;

  FishAlbumHints(std::shared_ptr<FishAlbumView> view,
                 std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                 std::shared_ptr<ui::IHintService> hintService, std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  FishAlbumHints(const FishAlbumHints&) = delete;
  FishAlbumHints& operator=(const FishAlbumHints&) = delete;

  void TriggerHintExclusive(int16_t fishId);
  void TriggerHint(int16_t fishId);
  // Hides the fish's hint `HintLifetimeOnRelease` seconds from now.
  void HideHint(int16_t fishId);
  // Hides the hints waiting to hide and forgets them; their routines run on
  // and hide those hints once more when they expire.
  void ClearHints();
  // ClearHints, then every hint on screen.
  void HideAllHits();

  bool IsHidingScheduled(int16_t fishId) const { return _pendingAutoHides.count(fishId) != 0; }

 private:
  struct PendingAutoHide {
    platform::engine::RoutineHandle routine;
    uint64_t serial = 0;
  };

  void DisplayHintForFish(int16_t fishId);
  void HideHintForFish(int16_t fishId);
  void ScheduleAutoHideForFish(int16_t fishId);
  void StopAutoHide(int16_t fishId);
  static platform::engine::Routine AutoHideRoutine(std::weak_ptr<FishAlbumHints> hints, int16_t fishId, uint64_t serial);

  std::shared_ptr<FishAlbumView> _view;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<ui::IHintService> _hintService;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::map<int16_t, PendingAutoHide> _pendingAutoHides;
  uint64_t _nextSerial = 0;
};

}  // namespace game::features::collections::album
