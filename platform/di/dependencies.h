#pragma once
// How a class states what its constructor takes, once, without reflection.
// A class that can be edited names its list itself:
//   using Dependencies = platform::di::Deps<IShopService, Optional<IAds>, All<IDiagnostics>>;
// A class that cannot (a built module's class bound by the composition root)
// has its list stated by the one unit that binds it, beside its binding:
//   ORV_DI_DEFINE_CONSTRUCTION(::game::Foo, IBar, Arg<int>);   // the binding unit (di_container.h)
// and declared, without the list, in the header that unit owns, so every
// other unit that binds the class calls the construction compiled there:
//   ORV_DI_DECLARE_CONSTRUCTION(::game::Foo);
// The list then exists once: a second unit that states one fails to link
// (the construction is defined twice), a declared class whose list no unit
// states fails to link (it is never defined), and a list given any other way
// (a specialisation of DependenciesOf) fails to compile. A class with neither
// list that has a default constructor is built with it.
//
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
#include <memory>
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
struct BuildContext;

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

// The list a class names itself (none: Deps<>). Not specialised: a list for
// a class that does not name one is stated with ORV_DI_DEFINE_CONSTRUCTION.
template <class T>
struct DependenciesOf : detail::DeclaredDependencies<T>::type {
  using NamedByTheClass = void;
};

// The construction of a class whose list its binding unit states; the
// declaration macro specialises it.
template <class T>
struct ConstructionOf {
  static constexpr bool kInBindingUnit = false;
};

template <class T>
struct InterfacesOf : detail::DeclaredInterfaces<T>::type {};

}  // namespace platform::di

#define ORV_DI_DECLARE_CONSTRUCTION(T)                                                 \
  template <>                                                                          \
  struct platform::di::ConstructionOf<T> {                                             \
    static constexpr bool kInBindingUnit = true;                                       \
    static std::shared_ptr<void> Create(::platform::di::detail::BuildContext& build); \
  }
