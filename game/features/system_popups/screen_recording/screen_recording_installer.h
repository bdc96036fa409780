#pragma once
// The consent flow in the application container, over the recorder that
// records nothing (kept in a container of its own, so a build that wants
// recording swaps only that binding).
#include "platform/di/di_container.h"

namespace game::features::system_popups {

class ScreenRecordingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::system_popups
