#pragma once
// The main screen's bars as the scene lays them out: the resources bar with
// one Default avatar variant (player info, level bar with its effects, level
// icon), both currencies with their icons, amounts, plus buttons and layout
// groups, and the stars bar; each clip ends with the event its view waits
// for. The level bar is laid out on its own as well, for the menus that
// show one.
#include <memory>

namespace platform::engine {
class Transform;
}

namespace game::ui {

class LevelProgressBar;
class PlayerInfoController;
class ResourcesModelViewController;
class StarsBar;

struct MainScreenBarsLayout {
  float ShowClipLength = 0.25f;
  float HideClipLength = 0.25f;
  // "FullProgress" of the level-up effect.
  float LevelUpClipLength = 1.0f;
  // From "RevealReward" to its explosion.
  float RevealClipLength = 0.5f;
  // The level bar's whole-bar change time.
  float TimeToChangeValue = 1.0f;
  bool UpdateStarsOnEnable = true;
};

// Under `parent`; its objects are awake when `parent` is in a scene.
std::shared_ptr<LevelProgressBar> BuildLevelProgressBar(platform::engine::Transform& parent, const MainScreenBarsLayout& layout = {});
std::shared_ptr<PlayerInfoController> BuildPlayerInfo(platform::engine::Transform& parent, const MainScreenBarsLayout& layout = {});
std::shared_ptr<StarsBar> BuildStarsBar(platform::engine::Transform& parent, const MainScreenBarsLayout& layout = {});
// "ResourcesGroup" under `parent`, or at the root of the active scene.
std::shared_ptr<ResourcesModelViewController> BuildResourcesGroup(platform::engine::Transform* parent,
                                                                  const MainScreenBarsLayout& layout = {});

}  // namespace game::ui
