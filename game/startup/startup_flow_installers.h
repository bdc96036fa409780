#pragma once
// The start-up flow's bindings in the project container: its shared data,
// the flow model (which starts loading as soon as it is made), the strategy
// factory over a child container of the steps, the loading screen, the
// outside SDK services a step starts, and the start-up data fetch.
#include "platform/di/di_container.h"

namespace game::startup {

class StartupFlowDataAndModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The record's read side and the fetch come from one child container, in
// which the write side is the same object.
class FetchAllDataInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup
