#pragma once
// The collection analytics in the application's container: the records'
// holder, the listener and the model layer (both made with the container),
// the two model factories, the model; and the two models' signals.
#include "platform/di/di_container.h"

namespace game::analytics::collections {

class CollectionEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::collections
