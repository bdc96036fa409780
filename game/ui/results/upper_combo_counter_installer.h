/*
 * Carries an existing counter from its constructor to InstallBindings, which binds it as a single
 * instance. Dependencies describes the constructor's one argument to the container, so the two
 * have to change together.
 */
#pragma once
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"

namespace game::ui {

class UpperComboCounterController;

// Binds the scene's counter into the scene container.
class UpperComboCounterControllerInstaller final : public platform::di::Installer {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<UpperComboCounterController>>>;
  explicit UpperComboCounterControllerInstaller(std::shared_ptr<UpperComboCounterController> counter)
      : _counter(std::move(counter)) {}
  void InstallBindings() override;

 private:
  std::shared_ptr<UpperComboCounterController> _counter;
};

}  // namespace game::ui
