#pragma once
// Binds a recording stand-in under its contract, single, writing to the
// container's one call log; a fake that stands for several services is
// given the name it records under.
#include <memory>
#include <string>

#include "game/stand_ins/call_log.h"
#include "platform/di/di_container.h"

namespace game::stand_ins {

template <class Contract, class Fake>
platform::di::ConcreteBinder<Contract> BindRecording(platform::di::DiContainer& container) {
  platform::di::ConcreteBinder<Contract> binder = container.Bind<Contract>();
  binder
      .FromMethod([](platform::di::InjectContext& context) {
        return std::make_shared<Fake>(context.Container->Resolve<CallLog>());
      })
      .AsSingle();
  return binder;
}

template <class Contract, class Fake>
platform::di::ConcreteBinder<Contract> BindRecording(platform::di::DiContainer& container, std::string name) {
  platform::di::ConcreteBinder<Contract> binder = container.Bind<Contract>();
  binder
      .FromMethod([name = std::move(name)](platform::di::InjectContext& context) {
        return std::make_shared<Fake>(context.Container->Resolve<CallLog>(), name);
      })
      .AsSingle();
  return binder;
}

}  // namespace game::stand_ins
