#pragma once
// The explanation pages as the interface designer lays them out, headless:
// under one holder the duel, star and experience pages, each inactive, with
// its texts, a close button over the whole page, three segments and a
// footer whose animations last their settings' duration, and the installer
// that carries the three pages.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/ui/main_screen/tutorial_screens.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::ui {

class TutorialScreenInstaller;

struct TutorialScreenLayoutTuning {
  // One per segment, in order.
  std::vector<TutorialScreenSettings> Segments{{0.2f, 0.5f}, {0.6f, 0.5f}, {1.0f, 0.5f}};
  TutorialScreenSettings Footer{0, 0.4f};
};

struct TutorialScreenLayout {
  std::shared_ptr<platform::engine::GameObject> Root;
  std::shared_ptr<DuelTutorialScreenController> Duel;
  std::shared_ptr<StarTutorialScreenController> Star;
  std::shared_ptr<ExpTutorialScreenController> Exp;
  std::shared_ptr<TutorialScreenInstaller> Installer;
};

// The holder "TutorialScreen" under `parent`, active, the pages inactive.
TutorialScreenLayout BuildTutorialScreenLayout(platform::engine::Transform* parent, const TutorialScreenLayoutTuning& tuning = {});

// A segment's animation: "Play" runs a clip of one second at the speed of
// "SpeedMultiplier", "Reset" goes back to the start pose.
inline constexpr const char* TutorialScreenPartIdleState = "Idle";
inline constexpr const char* TutorialScreenPartPlayingState = "Playing";

// The interface part whose template this is, and the address it is
// registered under.
inline constexpr const char* TutorialScreenLayoutPart = "TutorialScreen/TutorialScreen";
std::string TutorialScreenLayoutAddress();
// The same as a template; it takes no designer values.
std::shared_ptr<platform::engine::GameObject> MakeTutorialScreenLayout(const nlohmann::json& designerValues);
void RegisterTutorialScreenLayout();

}  // namespace game::ui
