#pragma once
// The radar's composition. The application container keeps the result data,
// so the last result outlives the location scene. The location scene's
// container holds the radar in a child container with its own kernel and
// serves thirteen of its contracts from there; the target splash model sits
// in a further child with its own engine-time timer, while every target gets
// a timer on the game clock from the target factory. The scene's splash view
// and its presenter come from an isolated child of their own.
#include "platform/di/di_container.h"

namespace game::fishing::radar {

class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class RadarSceneInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class TargetSplashModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class TargetSplashViewInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing::radar
