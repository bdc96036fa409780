#pragma once
// The fishing screen's layouts as the interface designer lays them out: the
// hub with its buttons, groups and animators, whose child show animations
// report their end through clip events. Each is made on an inactive object
// under `parent`; the feature parts (lure card, ceremonies, badges) are left
// for the scene builder to set.
#include <memory>

namespace platform::engine {
class Transform;
}

namespace game::fishing {

class CurrentLureCardView;
class FishingGameInterfaceController;
class FishingResultController;

// The show clips' length in seconds; their end event reports to the hub.
inline constexpr float HubShowClipLength = 0.25f;

std::shared_ptr<FishingGameInterfaceController> BuildFishingGameInterface(platform::engine::Transform* parent);
// Lays the hub out under the object of a hub already made (of a subclass too).
void LayOutFishingGameInterface(FishingGameInterfaceController& hub);

// The banner's show clip: its end event completes the banner.
inline constexpr float FishingResultClipLength = 0.4f;
// The banner with its text and effect copy, shown by its own animation.
std::shared_ptr<FishingResultController> BuildFishingResult(platform::engine::Transform* parent);

// The hide clip of the current lure card, whose end event completes the hide.
inline constexpr float CurrentLureCardHideClipLength = 0.3f;
// The card's view without the lure card it draws (a feature's).
std::shared_ptr<CurrentLureCardView> BuildCurrentLureCard(platform::engine::Transform* parent);

}  // namespace game::fishing
