#pragma once
// What each step does to its script's active effects: an add step appends a
// binder of its invoker, a removal step withdraws the most recent binder of
// its invoker, RemoveAllSimulations withdraws every binder. No setup reacts
// to WaitUntil.
#include <iterator>
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "game/dev_tools/mocks/mock_action_invokers.h"
#include "game/dev_tools/mocks/request_mock_script_data.h"
#include "platform/di/dependencies.h"

namespace game::dev_tools {

template <class TInvoker, class TStep>
class BaseInvokerAddSetup : public IInvokerSetup {
 public:
  using Dependencies = platform::di::Deps<TInvoker>;
  using Interfaces = platform::di::Contracts<IInvokerSetup>;

  explicit BaseInvokerAddSetup(std::shared_ptr<TInvoker> invoker) : _invoker(std::move(invoker)) {}
  std::type_index MockActionDataType() const final { return typeid(TStep); }
  void Setup(RequestMockScriptData& script, const std::shared_ptr<const IMockActionData>& step) final {
    script.Invokers.push_back(MockInvokerDataBinder{_invoker, step});
  }

 private:
  const std::shared_ptr<TInvoker> _invoker;
};

template <class TInvoker, class TStep>
class BaseInvokerRemoveSetup : public IInvokerSetup {
 public:
  using Interfaces = platform::di::Contracts<IInvokerSetup>;

  std::type_index MockActionDataType() const final { return typeid(TStep); }
  // Nothing to remove does nothing.
  void Setup(RequestMockScriptData& script, const std::shared_ptr<const IMockActionData>&) final {
    auto& binders = script.Invokers;
    for (auto it = binders.rbegin(); it != binders.rend(); ++it) {
      const IMockActionInvoker* invoker = it->Invoker.get();
      if (invoker && typeid(*invoker) == typeid(TInvoker)) {
        binders.erase(std::next(it).base());
        return;
      }
    }
  }
};

class RemoveAllSimulationsSetup final : public IInvokerSetup {
 public:
  using Interfaces = platform::di::Contracts<IInvokerSetup>;
  std::type_index MockActionDataType() const override { return typeid(RemoveAllSimulations); }
  void Setup(RequestMockScriptData& script, const std::shared_ptr<const IMockActionData>&) override { script.Invokers.clear(); }
};

class DelayAddSetup final : public BaseInvokerAddSetup<DelayInvoker, Delay> {
 public:
  using BaseInvokerAddSetup::BaseInvokerAddSetup;
};
class DelayRemoveSetup final : public BaseInvokerRemoveSetup<DelayInvoker, RemoveDelay> {};

class AddErrorToResponseAddSetup final : public BaseInvokerAddSetup<AddErrorToResponseInvoker, AddErrorToResponse> {
 public:
  using BaseInvokerAddSetup::BaseInvokerAddSetup;
};
class AddErrorToServerRemoveSetup final : public BaseInvokerRemoveSetup<AddErrorToResponseInvoker, RemoveError> {};

class AddExceptionToResponseAddSetup final : public BaseInvokerAddSetup<AddExceptionToResponseInvoker, AddExceptionToResponse> {
 public:
  using BaseInvokerAddSetup::BaseInvokerAddSetup;
};
class AddExceptionToResponseRemoveSetup final : public BaseInvokerRemoveSetup<AddExceptionToResponseInvoker, RemoveException> {};

class AddResponseFromServerAddSetup final : public BaseInvokerAddSetup<AddResponseFromServerInvoker, AddResponseFromServer> {
 public:
  using BaseInvokerAddSetup::BaseInvokerAddSetup;
};
class AddResponseFromServerRemoveSetup final
    : public BaseInvokerRemoveSetup<AddResponseFromServerInvoker, RemoveResponseFromServer> {};

class ModifyResponseAddSetup final : public BaseInvokerAddSetup<ModifyResponseInvoker, ModifyResponse> {
 public:
  using BaseInvokerAddSetup::BaseInvokerAddSetup;
};
class ModifyResponseRemoveSetup final : public BaseInvokerRemoveSetup<ModifyResponseInvoker, RemoveModifyResponse> {};

}  // namespace game::dev_tools
