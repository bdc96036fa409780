#pragma once
// Factories the container fills: PlaceholderFactory<Args..., T> creates a T
// from Args through the source chosen at its binding.
//
//   class Factory : public PlaceholderFactory<int, Enemy> {};
//   container.BindFactory<Enemy::Factory>();                  // Enemy built with its Dependencies,
//                                                             // the int taken by Arg<int>
//   container.BindFactory<Enemy::Factory>().FromMethod([](DiContainer& c, int level) { ... });
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/di/di_container.h"

namespace platform::di {

namespace detail {

template <class... Ts>
using LastOf = std::tuple_element_t<sizeof...(Ts) - 1, std::tuple<Ts...>>;

template <class Seq, class Tuple>
struct TakeFirst;
template <std::size_t... N, class Tuple>
struct TakeFirst<std::index_sequence<N...>, Tuple> {
  using type = std::tuple<std::tuple_element_t<N, Tuple>...>;
};
template <class... Ts>
using AllButLast = typename TakeFirst<std::make_index_sequence<sizeof...(Ts) - 1>, std::tuple<Ts...>>::type;

template <class Product, class ArgsTuple>
class FactoryInterface;
template <class Product, class... Args>
class FactoryInterface<Product, std::tuple<Args...>> {
 public:
  using ProductType = Product;
  using ArgsTuple = std::tuple<Args...>;
  virtual ~FactoryInterface() = default;
  virtual std::shared_ptr<Product> Create(Args... args) = 0;
};

}  // namespace detail

// The factory contract: Create(Args...) returns a new T (the last type).
template <class... Ts>
class IFactory : public detail::FactoryInterface<detail::LastOf<Ts...>, detail::AllButLast<Ts...>> {};

namespace detail {
template <class Product, class ArgsTuple, class... Ts>
class PlaceholderBase;
template <class Product, class... Args, class... Ts>
class PlaceholderBase<Product, std::tuple<Args...>, Ts...> : public IFactory<Ts...> {
 public:
  using Provider = std::function<std::shared_ptr<Product>(Args...)>;
  std::shared_ptr<Product> Create(Args... args) override {
    if (!provider_) throw AssertException("Factory of '" + TypeId::Of<Product>().Name() + "' is not bound.");
    return provider_(std::move(args)...);
  }
  // Set by the container binding; tests may set it by hand.
  void SetProvider(Provider provider) { provider_ = std::move(provider); }

 private:
  Provider provider_;
};
}  // namespace detail

template <class... Ts>
class PlaceholderFactory : public detail::PlaceholderBase<detail::LastOf<Ts...>, detail::AllButLast<Ts...>, Ts...> {
 public:
  using Dependencies = Deps<>;
  using FactoryContract = IFactory<Ts...>;
};

// Chooses how a bound factory makes its products.
template <class TFactory>
class FactoryBinder {
 public:
  using Product = typename TFactory::ProductType;
  using ArgsTuple = typename TFactory::ArgsTuple;

  FactoryBinder(DiContainer& container, ConcreteBinder<TFactory> binding, std::shared_ptr<std::function<void(TFactory&)>> setup)
      : container_(container), binding_(std::move(binding)), setup_(std::move(setup)) {
    FromNew();
  }

  // Products built with their Dependencies; the Create arguments fill Arg<V>.
  FactoryBinder& FromNew() {
    return Use([](DiContainer& container, auto&&... args) {
      return container.Instantiate<Product>(std::forward<decltype(args)>(args)...);
    });
  }
  // `method(DiContainer&, Args...)` returns the product.
  template <class Method>
  FactoryBinder& FromMethod(Method method) {
    return Use(std::move(method));
  }
  // Products from an IFactory object of the same shape that the container
  // resolves (once, on the first Create).
  template <class TSubFactory>
  FactoryBinder& FromResolvedFactory() {
    auto cached = std::make_shared<std::shared_ptr<TSubFactory>>();
    return Use([cached](DiContainer& container, auto&&... args) {
      if (!*cached) *cached = container.Resolve<TSubFactory>();
      return (*cached)->Create(std::forward<decltype(args)>(args)...);
    });
  }
  FactoryBinder& WithId(BindingId id) {
    binding_.WithId(std::move(id));
    return *this;
  }
  ConcreteBinder<TFactory>& Binding() { return binding_; }

 private:
  template <class Method>
  FactoryBinder& Use(Method method) {
    *setup_ = [container = &container_, method = std::move(method)](TFactory& factory) {
      std::apply(
          [&](auto... tag) {
            factory.SetProvider([container, method](typename decltype(tag)::type... args) {
              return std::shared_ptr<Product>(method(*container, std::move(args)...));
            });
          },
          Tags(static_cast<ArgsTuple*>(nullptr)));
    };
    return *this;
  }
  template <class T>
  struct Tag {
    using type = T;
  };
  template <class... A>
  static std::tuple<Tag<A>...> Tags(std::tuple<A...>*) {
    return {};
  }

  DiContainer& container_;
  ConcreteBinder<TFactory> binding_;
  std::shared_ptr<std::function<void(TFactory&)>> setup_;
};

template <class TFactory>
FactoryBinder<TFactory> DiContainer::BindFactory() {
  auto setup = std::make_shared<std::function<void(TFactory&)>>();
  auto binding = Bind<TFactory>();
  binding.AsCached().template AddContract<typename TFactory::FactoryContract>().OnInstantiated(
      [setup](InjectContext&, const std::shared_ptr<TFactory>& factory) { (*setup)(*factory); });
  return FactoryBinder<TFactory>(*this, binding, setup);
}

}  // namespace platform::di
