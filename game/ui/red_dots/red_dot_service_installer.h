#pragma once
// Binds the red-dot service in a sub-container of its own: the pool of dots
// made from the dot template under the pool's parent (three made at once,
// then one at a time), seen through the decorator, and the service, of which
// only IRedDotService is seen outside.
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::ui {

class RedDotServiceInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<platform::engine::GameObject>>,
                                          platform::di::Arg<std::shared_ptr<platform::engine::Transform>>>;

  RedDotServiceInstaller(std::shared_ptr<platform::engine::GameObject> redDotPrototype,
                         std::shared_ptr<platform::engine::Transform> transform)
      : _redDotPrototype(std::move(redDotPrototype)), _transform(std::move(transform)) {}

  void InstallBindings() override;

  // A dot template with the parts the dot component expects: a canvas group,
  // the plain art and the large art with its number.
  static std::shared_ptr<platform::engine::GameObject> CreateDefaultPrototype();

 private:
  std::shared_ptr<platform::engine::GameObject> _redDotPrototype;
  std::shared_ptr<platform::engine::Transform> _transform;
};

}  // namespace game::ui
