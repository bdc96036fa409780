#pragma once
// Small additions to the reactive streams and collections.
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/reactive/observable.h"
#include "platform/reactive/reactive_collection.h"

namespace Quellbay::Utils {

class ReactiveExtensions {
 public:
  template <class TSubstate>
  using SubstatePredicate = std::function<bool(const TSubstate& previous, const TSubstate& current)>;

  // The sub-state of each state whose transition from the one before passes
  // `predicate` (by default: the sub-state changed). The first state is
  // paired with the default state.
  template <class TState, class Selector,
            class TSubstate = std::decay_t<std::invoke_result_t<Selector&, const TState&>>>
  static platform::reactive::Observable<TSubstate> Substate(const platform::reactive::IObservable<TState>& state,
                                                            Selector substateSelector,
                                                            std::type_identity_t<SubstatePredicate<TSubstate>> predicate = {}) {
    using States = std::pair<TState, TState>;
    using Substates = std::pair<TSubstate, TSubstate>;
    if (!predicate) predicate = DefaultNotEqualsPredicate<TSubstate>;
    return state.Scan(States{}, [](const States& pair, const TState& next) { return States{pair.second, next}; })
        .Select([selector = std::move(substateSelector)](const States& states) {
          return Substates{selector(states.first), selector(states.second)};
        })
        .Where([predicate = std::move(predicate)](const Substates& pair) { return predicate(pair.first, pair.second); })
        .Select([](const Substates& pair) { return pair.second; });
  }

  template <class T>
  static void InsertToTheEnd(platform::reactive::ReactiveCollection<T>& collection, T item) {
    collection.Insert(collection.Count(), std::move(item));
  }

 private:
  template <class T>
  static bool DefaultNotEqualsPredicate(const T& previous, const T& current) {
    return !(previous == current);
  }
};

}  // namespace Quellbay::Utils
