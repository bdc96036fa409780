#pragma once
// The fish collections in the application container: the collections data
// and model, the fish card's model (made with the container) and data, and
// the collection tutorials' state with its model, made with the container.
// In a developer build whose debug collections are switched on, the card's
// model reads those instead of the player's; nothing else does.
#include "platform/di/di_container.h"

namespace game::features::collections {

class FishCollectionsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::collections
