#pragma once
// The tutorial's bindings written as a table: a row lists its entries in the
// order they are bound, a table its rows. Each entry kind is one way the
// location scene's container holds a tutorial object:
//  - Single<T>: T bound to itself, one instance made on first use;
//  - DisposedWithScene<T>: as Single, and the instance is disposed with the
//    nearest named container ("Game scene");
//  - Eager<T>: T bound to its interfaces and itself, one instance made when
//    the container starts;
//  - Override<TStrategy, TConfigurator>: the configurator factory and the
//    activation strategy, which is made once the location scene has loaded.
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/di_container.h"

namespace game::tutorial::binding_table {

template <class T>
struct Single {};
template <class T>
struct DisposedWithScene {};
template <class T>
struct Eager {};
template <class TStrategy, class TConfigurator>
struct Override {};

template <class... TEntries>
struct Row {};
template <class... TRows>
struct Table {};

namespace detail {

using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

template <class T>
void Bind(platform::di::DiContainer& container, Single<T>*) {
  container.Bind<T>().AsSingle();
}
template <class T>
void Bind(platform::di::DiContainer& container, DisposedWithScene<T>*) {
  auto binding = container.Bind<T>();
  binding.AsSingle();
  Ext::SubscribeIDisposableAfterResolve(binding);
}
template <class T>
void Bind(platform::di::DiContainer& container, Eager<T>*) {
  container.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy();
}
template <class TStrategy, class TConfigurator>
void Bind(platform::di::DiContainer& container, Override<TStrategy, TConfigurator>*) {
  Ext::BindRemoteOverridableActivationStrategy<TStrategy, TConfigurator>(container);
}
template <class... TEntries>
void Bind(platform::di::DiContainer& container, Row<TEntries...>*) {
  (Bind(container, static_cast<TEntries*>(nullptr)), ...);
}

}  // namespace detail

// Binds every row of the table, in order.
template <class... TRows>
void BindTable(platform::di::DiContainer& container, Table<TRows...>) {
  (detail::Bind(container, static_cast<TRows*>(nullptr)), ...);
}

}  // namespace game::tutorial::binding_table
