#pragma once
// The star progress screen as the interface designer lays it out, headless:
// the popup's view with its canvas, track, buttons and red dot, the entry
// template the track's pool copies, and the installer that carries them.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/features/collections/star_progress/star_progress_track_layout.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::collections::star_progress {

class StarProgressStepView;
class StarProgressView;
class StarProgressViewInstaller;

struct StarProgressScreenLayout {
  std::shared_ptr<StarProgressView> View;
  std::shared_ptr<StarProgressStepView> StepTemplate;
  std::shared_ptr<StarProgressViewInstaller> Installer;
};

// Under `parent`: the view's object inactive, as a popup starts; the
// installer on it with its fields set; the canvas at `sortingOrder`.
StarProgressScreenLayout BuildStarProgressScreenLayout(platform::engine::Transform* parent, int sortingOrder = 10,
                                                       const StarTrackLayout& track = {});

// The interface part whose template this is, and the address it is
// registered under.
inline constexpr const char* StarProgressScreenLayoutPart = "StarProgressScreen";
std::string StarProgressScreenLayoutAddress();
// The same as a template, a holder over the screen. Designer values by
// field name: the pool's "_stepsPoolInitialSize"; a missing or mistyped one
// keeps the default.
std::shared_ptr<platform::engine::GameObject> MakeStarProgressScreenLayout(const nlohmann::json& designerValues);
void RegisterStarProgressScreenLayout();

}  // namespace game::features::collections::star_progress
