#pragma once
// Binds the location scene's opponent search screen: the catalogue's layout,
// made under the scene's canvas when first asked for and injected by the
// scene's container.
#include "platform/di/di_container.h"

namespace game::features::duels::screens {

class MatchmakingScreenInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::duels::screens
