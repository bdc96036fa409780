#pragma once
// How a class states what its constructor takes, once, without reflection:
//   using Dependencies = platform::di::Deps<IShopService, Optional<IAds>, All<IDiagnostics>>;
// or, for a class that cannot be edited, one line next to its binding:
//   template <> struct platform::di::DependenciesOf<Foo> : Deps<IBar> {};
// Each entry becomes one constructor argument, in order:
//   I            -> std::shared_ptr<I>, resolved (missing is an error)
//   Optional<I>  -> std::shared_ptr<I>, null when unbound
//   All<I>       -> std::vector<std::shared_ptr<I>>, every match
//   Id<I, "x">   -> std::shared_ptr<I> bound with id "x"
//   Arg<V>       -> V, taken from the binding's WithArguments or a factory's Create
//   DiContainer  -> DiContainer&, the container that builds the object
//
// A class may also name its interfaces for BindInterfacesTo and
// BindInterfacesAndSelfTo: `using Interfaces = platform::di::Contracts<IA, IB>;`
#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace platform::di {

template <class... D>
struct Deps {};

template <class I>
struct Optional {};
template <class I>
struct All {};
template <class V>
struct Arg {};

template <std::size_t N>
struct FixedString {
  constexpr FixedString(const char (&text)[N]) { std::copy_n(text, N, value); }
  char value[N];
};
template <class I, FixedString Name>
struct Id {};

template <class... I>
struct Contracts {};

namespace detail {
template <class T, class = void>
struct DeclaredDependencies {
  using type = Deps<>;
  static constexpr bool declared = false;
};
template <class T>
struct DeclaredDependencies<T, std::void_t<typename T::Dependencies>> {
  using type = typename T::Dependencies;
  static constexpr bool declared = true;
};
template <class T, class = void>
struct DeclaredInterfaces {
  using type = Contracts<>;
};
template <class T>
struct DeclaredInterfaces<T, std::void_t<typename T::Interfaces>> {
  using type = typename T::Interfaces;
};
}  // namespace detail

template <class T>
struct DependenciesOf : detail::DeclaredDependencies<T>::type {};

template <class T>
struct InterfacesOf : detail::DeclaredInterfaces<T>::type {};

}  // namespace platform::di
