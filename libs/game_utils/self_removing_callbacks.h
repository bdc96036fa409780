#pragma once
// Handlers that unsubscribe themselves after their first call. Each addition
// is a wrapper with an identity of its own, so exactly the wrapper that ran
// is removed, also when the same subscription was added twice.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/delegate.h"
#include "platform/system/event.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils::Callbacks {

// A handler list held as a value: whoever owns it stores the result back.
using ActionList = std::vector<platform::Action>;

// Objects whose handler members can be found by name (a popup's "OnClose").
class ICallbackMembers {
 public:
  virtual ~ICallbackMembers() = default;
  // The handler list called `name`, or null when there is none.
  virtual platform::Event<>* FindCallbackMember(std::string_view name) = 0;
};

namespace detail {

class SelfRemovingWrapper {
 public:
  using Remover = std::function<void(platform::Action)>;

  static platform::Action Create(platform::Action subscription, Remover remover) {
    return Handler(std::make_shared<SelfRemovingWrapper>(std::move(subscription), std::move(remover)));
  }

  SelfRemovingWrapper(platform::Action subscription, Remover remover)
      : subscription_(std::move(subscription)), remover_(std::move(remover)) {}

 private:
  // Every delegate made here for one wrapper is equal to the others.
  static platform::Action Handler(std::shared_ptr<SelfRemovingWrapper> wrapper) {
    const auto* owner = wrapper.get();
    return platform::Action::Bind(owner, &kKey, [wrapper = std::move(wrapper)] {
      wrapper->subscription_();
      wrapper->remover_(Handler(wrapper));
    });
  }

  static constexpr char kKey = 0;
  platform::Action subscription_;
  Remover remover_;
};

}  // namespace detail

class SelfRemovingCallbacks {
 public:
  using Handler = std::function<void(platform::Action)>;

  // `callback` with the wrapper appended.
  static ActionList AddSelfRemoveAction(ActionList callback, platform::Action subscription, Handler remover) {
    callback.push_back(detail::SelfRemovingWrapper::Create(std::move(subscription), std::move(remover)));
    return callback;
  }

  static void AddSelfRemoveAction(platform::Action subscription, const Handler& adder, Handler remover) {
    adder(detail::SelfRemovingWrapper::Create(std::move(subscription), std::move(remover)));
  }

  // On the handler list that `object` names `member`; NotSupportedException
  // when it has none.
  template <class T>
    requires(!std::is_invocable_v<T&, platform::Action>)
  static void AddSelfRemoveAction(platform::Action subscription, T& object, std::string_view member) {
    platform::Event<>* list = nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
      if (auto* members = dynamic_cast<ICallbackMembers*>(&object)) list = members->FindCallbackMember(member);
    }
    if (!list) throw platform::NotSupportedException("This type of callback not supported");
    AddSelfRemoveAction(
        std::move(subscription), [list](platform::Action handler) { *list += std::move(handler); },
        [list](platform::Action handler) { *list -= handler; });
  }
};

}  // namespace Quellbay::Utils::Callbacks
