#pragma once
// The fish collections in the application container: the collections data
// and model, and the collection tutorials' state with its model, which is
// created with the container.
#include "platform/di/di_container.h"

namespace game::features::collections {

class FishCollectionsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::collections
