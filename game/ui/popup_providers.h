#pragma once
// Popup providers: for one popup identifier, the view to show now. The kinds
// differ in where the view comes from (placed in a scene, built from a
// template on first use, a pool, a factory, the built interface tree) and in
// what happens once it closed (parked under the hidden pool root, returned
// to the pool, destroyed, or left where it is).
#include <functional>
#include <memory>
#include <string>

#include "game/networking/game_session.h"
#include "game/ui/view_controllers.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace platform::engine {
class Transform;
}

namespace game::ui {

class IPopupProvider {
 public:
  virtual ~IPopupProvider() = default;
  // The number of the popup identifier served.
  virtual int PopupId() const = 0;
  virtual void SetPopupId(int popupId) = 0;
  virtual std::shared_ptr<IPopup> Provide() = 0;
};

// The popup template factory: the template object of an address, loaded on
// first use; none (after its own error line) when the address is unknown.
class IPopupFactory {
 public:
  virtual ~IPopupFactory() = default;
  virtual std::shared_ptr<platform::engine::GameObject> Create(const std::string& popupName) = 0;
};

using PoolRoot = platform::di::Id<platform::engine::Transform, "Pool">;

namespace detail {

class PopupProviderBase : public IPopupProvider {
 public:
  explicit PopupProviderBase(int popupId) : _popupId(popupId) {}
  int PopupId() const override { return _popupId; }
  void SetPopupId(int popupId) override { _popupId = popupId; }

 private:
  int _popupId;
};

// The view disposes itself when it closes.
void AttachDisposeOnClose(IPopup& popup);
void DetachDisposeOnClose(IPopup& popup);
// Re-parents the view under `root` without keeping its world position.
void ParkUnder(IPopup& popup, platform::engine::Transform& root);
// Destroys the object of the view's rectangle; a failure is logged.
void DestroyPopupObject(IPopup& popup);
bool IsAlive(const std::shared_ptr<IPopup>& popup);

// A new, dependency-injected copy of the template at `address`: made
// inactive, `take` finds its view, `hook` hooks it, the copy is injected
// (or its own context run under `container`), stretched, and set active as
// the template was.
std::shared_ptr<IPopup> InstantiatePopup(IPopupFactory& factory, const std::string& address,
                                         platform::di::DiContainer& container,
                                         const std::function<std::shared_ptr<IPopup>(platform::engine::GameObject&)>& take,
                                         const std::function<void(IPopup&)>& hook);

// The single-instance providers' part: the view parks under the pool root
// after its disposal, until the game session has failed.
class SingleInstanceCore {
 public:
  SingleInstanceCore(std::shared_ptr<IPopup> popup, const std::shared_ptr<networking::GameSessionData>& gameSessionData,
                     std::shared_ptr<platform::engine::Transform> poolRoot);
  ~SingleInstanceCore();
  const std::shared_ptr<IPopup>& Popup() const { return _popup; }
  bool Provided = false;
  void Dispose();

 private:
  std::shared_ptr<IPopup> _popup;
  std::shared_ptr<bool> _park = std::make_shared<bool>(true);
  platform::DisposablePtr _sessionSubscription;
};

}  // namespace detail

template <class TPopup>
class SingleInstanceProvider final : public detail::PopupProviderBase, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<int>, TPopup, networking::GameSessionData, PoolRoot>;
  using Interfaces = platform::di::Contracts<IPopupProvider, platform::IDisposable>;

  SingleInstanceProvider(int id, std::shared_ptr<TPopup> popup,
                         const std::shared_ptr<networking::GameSessionData>& gameSessionData,
                         std::shared_ptr<platform::engine::Transform> poolRoot)
      : PopupProviderBase(id), _popup(popup), _core(std::move(popup), gameSessionData, std::move(poolRoot)) {}

  std::shared_ptr<IPopup> Provide() override {
    _core.Provided = true;
    return _core.Popup();
  }
  std::shared_ptr<TPopup> ProvideConcrete() { return _popup; }
  // Destroys the view when it was shown since the last disposal.
  void Dispose() override { _core.Dispose(); }

 private:
  std::shared_ptr<TPopup> _popup;
  detail::SingleInstanceCore _core;
};

// Builds its view from the template on first use and again once it was
// destroyed.
template <class TPopup>
class LazyAddressableSingleInstanceProvider final : public detail::PopupProviderBase, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<int>, platform::di::Arg<std::string>, IPopupFactory,
                                          platform::di::DiContainer, PoolRoot>;
  using Interfaces = platform::di::Contracts<IPopupProvider, platform::IDisposable>;

  LazyAddressableSingleInstanceProvider(int id, std::string address, std::shared_ptr<IPopupFactory> factory,
                                        platform::di::DiContainer& diContainer,
                                        std::shared_ptr<platform::engine::Transform> poolRoot)
      : PopupProviderBase(id),
        _address(std::move(address)),
        _factory(std::move(factory)),
        _diContainer(diContainer),
        _poolRoot(std::move(poolRoot)) {}

  const std::string& Address() const { return _address; }

  std::shared_ptr<IPopup> Provide() override {
    _provided = true;
    return ProvideConcrete();
  }
  std::shared_ptr<TPopup> ProvideConcrete() {
    if (_instance && detail::IsAlive(_instance)) return _instance;
    std::weak_ptr<platform::engine::Transform> poolRoot = _poolRoot;
    std::shared_ptr<TPopup> made;
    detail::InstantiatePopup(
        *_factory, _address, _diContainer,
        [&made](platform::engine::GameObject& copy) -> std::shared_ptr<IPopup> {
          made = copy.GetComponent<TPopup>();
          return made;
        },
        [poolRoot](IPopup& popup) {
          detail::AttachDisposeOnClose(popup);
          popup.OnPostDispose() += [&popup, poolRoot] {
            if (auto root = poolRoot.lock()) detail::ParkUnder(popup, *root);
          };
        });
    _instance = std::move(made);
    return _instance;
  }
  void Dispose() override {
    if (_provided && _instance) detail::DestroyPopupObject(*_instance);
    _provided = false;
  }

 private:
  std::string _address;
  std::shared_ptr<IPopupFactory> _factory;
  platform::di::DiContainer& _diContainer;
  std::shared_ptr<platform::engine::Transform> _poolRoot;
  std::shared_ptr<TPopup> _instance;
  bool _provided = false;
};

// A view per show from a pool, returned to it after its disposal; once the
// game session has failed (or the view is back in the pool) the view's
// session subscription ends.
template <class TPopup, class TPool>
class PooledProvider final : public detail::PopupProviderBase {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<int>, TPool, networking::GameSessionData, PoolRoot>;
  using Interfaces = platform::di::Contracts<IPopupProvider>;

  PooledProvider(int id, std::shared_ptr<TPool> pool, std::shared_ptr<networking::GameSessionData> gameSessionDataData,
                 std::shared_ptr<platform::engine::Transform> poolHolder)
      : PopupProviderBase(id),
        _pool(std::move(pool)),
        _gameSessionData(std::move(gameSessionDataData)),
        _poolHolder(std::move(poolHolder)) {}

  std::shared_ptr<IPopup> Provide() override {
    std::shared_ptr<TPopup> view = _pool->Spawn();
    std::shared_ptr<IPopup> popup = view;
    detail::AttachDisposeOnClose(*popup);
    auto state = std::make_shared<Hook>();
    const void* owner = state.get();
    std::weak_ptr<TPool> pool = _pool;
    std::weak_ptr<platform::engine::Transform> holder = _poolHolder;
    std::weak_ptr<TPopup> weakView = view;
    popup->OnPostDispose() += platform::Action::Bind(owner, &kKey, [state, pool, holder, weakView] {
      auto held = weakView.lock();
      if (!held) return;
      IPopup& p = *held;
      p.OnPostDispose() -= platform::Action::Bind(state.get(), &kKey, [] {});
      detail::DetachDisposeOnClose(p);
      if (state->session) state->session->Dispose();
      if (auto target = pool.lock()) target->Despawn(held);
      if (auto root = holder.lock()) detail::ParkUnder(p, *root);
    });
    std::weak_ptr<Hook> weakState = state;
    state->session = networking::GameSessionDataExtensions::SubscribeFailedSession(
        *_gameSessionData, [weakState, weakView](const networking::GameSession&) {
          auto hook = weakState.lock();
          auto held = weakView.lock();
          if (!hook) return;
          if (held) held->OnPostDispose() -= platform::Action::Bind(hook.get(), &kKey, [] {});
          if (hook->session) hook->session->Dispose();
        });
    return popup;
  }

 private:
  struct Hook {
    platform::DisposablePtr session;
  };
  static constexpr char kKey = 0;
  std::shared_ptr<TPool> _pool;
  std::shared_ptr<networking::GameSessionData> _gameSessionData;
  std::shared_ptr<platform::engine::Transform> _poolHolder;
};

struct SelfDisposeProviderSetupUtils {
  // Disposes itself on close and is destroyed after its disposal.
  static void SetupPopup(IPopup& popup);
};

// A new view per show, destroyed once it closed.
template <class TPopup>
class SelfDisposeProvider final : public detail::PopupProviderBase {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<int>, platform::di::IFactory<TPopup>>;
  using Interfaces = platform::di::Contracts<IPopupProvider>;

  SelfDisposeProvider(int id, std::shared_ptr<platform::di::IFactory<TPopup>> factory)
      : PopupProviderBase(id), _factory(std::move(factory)) {}

  std::shared_ptr<IPopup> Provide() override {
    std::shared_ptr<IPopup> popup = _factory->Create();
    SelfDisposeProviderSetupUtils::SetupPopup(*popup);
    return popup;
  }

 private:
  std::shared_ptr<platform::di::IFactory<TPopup>> _factory;
};

// The view of the built interface tree; it stays where the layer put it.
template <class TPopup>
class UiBuiltPopupProvider final : public detail::PopupProviderBase {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<int>, TPopup>;
  using Interfaces = platform::di::Contracts<IPopupProvider>;

  UiBuiltPopupProvider(int id, std::shared_ptr<TPopup> popup) : PopupProviderBase(id), _popup(std::move(popup)) {}
  std::shared_ptr<IPopup> Provide() override { return _popup; }

 private:
  std::shared_ptr<TPopup> _popup;
};

}  // namespace game::ui
