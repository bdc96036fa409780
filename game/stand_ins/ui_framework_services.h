#pragma once
// Stand-ins for the interface services of the UI framework subsystem not
// built yet: the UI root's model, the element transforms, the mutability
// settings and the UI builder's installer.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IUiRootUiCarcaseModelProvider {
 public:
  virtual ~IUiRootUiCarcaseModelProvider() = default;
  virtual const std::shared_ptr<platform::engine::GameObject>& Root() const = 0;
};
class UiRootUiCarcaseModelProvider final : public IUiRootUiCarcaseModelProvider {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<platform::engine::GameObject>>>;
  using Interfaces = platform::di::Contracts<IUiRootUiCarcaseModelProvider>;
  explicit UiRootUiCarcaseModelProvider(std::shared_ptr<platform::engine::GameObject> root) : root_(std::move(root)) {}
  const std::shared_ptr<platform::engine::GameObject>& Root() const override { return root_; }

 private:
  std::shared_ptr<platform::engine::GameObject> root_;
};

class IUiElementTransformProvider {
 public:
  virtual ~IUiElementTransformProvider() = default;
};
class UiElementTransformProvider final : public IUiElementTransformProvider {};
class IUiMutabilitySettingsSetup {
 public:
  virtual ~IUiMutabilitySettingsSetup() = default;
};
class InjectUiMutabilitySettingsSetup final : public IUiMutabilitySettingsSetup {};

class UiBuilderServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
