#pragma once
// The guided tour of the lures tab: the card list, swiping, the upgrade
// information, turning the fish, its description. Kept as designed and
// dormant: the scene binds it but nothing asks for it, so it never follows
// the tab; Subscribe is what would start it.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::tutorial {

class LuresMenuTutorialPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<>;
  void Dispose() override {}
};

}  // namespace game::tutorial
