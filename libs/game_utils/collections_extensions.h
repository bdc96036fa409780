#pragma once
// List helpers of the game: bulk disposal, index-based iteration that sees
// appended elements, grouping under a type key, and random picks and lazy
// shuffles for presentation, drawn from the engine's random generator.
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/engine_random.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/exceptions.h"
#include "platform/ui/tween.h"

namespace Quellbay::Utils {

template <class T>
class IRandomProvider {
 public:
  virtual ~IRandomProvider() = default;
  // For the shuffle: min inclusive, max exclusive.
  virtual T Next(T min, T max) = 0;
};

namespace detail {

struct EngineDraw {
  int operator()(int min, int max) const { return platform::engine::Random::Range(min, max); }
};

struct ProviderDraw {
  IRandomProvider<int>* provider;
  int operator()(int min, int max) const { return provider->Next(min, max); }
};

// What a shuffle enumerates: the caller's range, referred to, or a range
// kept inside. Not std::views::all: clang 14 cannot check libstdc++ 12's
// constraints on its views.
template <class R>
struct RangeRef {
  R* range;
  auto begin() const { return std::ranges::begin(*range); }
  auto end() const { return std::ranges::end(*range); }
};
template <class R>
struct RangeOwned {
  R range;
  auto begin() const { return std::ranges::begin(range); }
  auto end() const { return std::ranges::end(range); }
};
template <class R>
auto KeepRange(R&& range) {
  if constexpr (std::is_lvalue_reference_v<R>) return RangeRef<std::remove_reference_t<R>>{&range};
  else return RangeOwned<std::remove_cvref_t<R>>{std::move(range)};
}

template <class F>
void ThrowIfNull(const F& action) {
  if constexpr (requires { static_cast<bool>(action); })
    if (!static_cast<bool>(action)) throw platform::ArgumentNullException("action");
}

// The lazy shuffle: nothing happens until an enumeration starts; each one
// copies the source afresh and yields its elements front to back, each picked
// at random from those not yet yielded.
template <class Source, class Draw>
class ShuffleSequence {
 public:
  using value_type = std::remove_cvref_t<decltype(*std::declval<const Source&>().begin())>;

  class Iterator {
   public:
    using value_type = ShuffleSequence::value_type;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(std::shared_ptr<std::vector<value_type>> buffer, Draw draw) : buffer_(std::move(buffer)), draw_(draw) {
      Pick();
    }
    const value_type& operator*() const { return (*buffer_)[j_]; }
    Iterator& operator++() {
      (*buffer_)[j_] = std::move((*buffer_)[i_]);
      ++i_;
      Pick();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.i_ >= it.buffer_->size(); }

   private:
    void Pick() {
      if (i_ < buffer_->size()) j_ = static_cast<size_t>(draw_(static_cast<int>(i_), static_cast<int>(buffer_->size())));
    }

    std::shared_ptr<std::vector<value_type>> buffer_;
    Draw draw_{};
    size_t i_ = 0;
    size_t j_ = 0;
  };

  ShuffleSequence(Source source, Draw draw) : source_(std::move(source)), draw_(draw) {}

  Iterator begin() const {
    auto buffer = std::make_shared<std::vector<value_type>>(source_.begin(), source_.end());
    return Iterator(std::move(buffer), draw_);
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  Source source_;
  Draw draw_;
};

}  // namespace detail

class CollectionsExtensions {
 public:
  // Keeps `disposable` in `list` for a later DisposeAndClean.
  template <class D>
    requires std::derived_from<D, platform::IDisposable>
  static void Track(std::shared_ptr<D> disposable, std::vector<platform::DisposablePtr>& list) {
    list.push_back(std::move(disposable));
  }
  // The same for a property, handed back so the call can sit inside an expression.
  template <class T, class Equal>
  static std::shared_ptr<platform::reactive::ReadOnlyReactiveProperty<T, Equal>> Track(
      std::shared_ptr<platform::reactive::ReadOnlyReactiveProperty<T, Equal>> property,
      std::vector<platform::DisposablePtr>& list) {
    list.push_back(property);
    return property;
  }

  // Disposes every non-null element in order, then clears the list. The first
  // failure stops the walk and leaves the list as it is; a disposal that
  // changes the list fails with InvalidOperationException.
  template <class D>
    requires std::derived_from<D, platform::IDisposable>
  static void DisposeAndClean(std::vector<std::shared_ptr<D>>& list) {
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
      // A disposal may drop the list's own reference; hold one meanwhile.
      if (const std::shared_ptr<D> item = list[i]) item->Dispose();
      if (list.size() != count)
        throw platform::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }
    list.clear();
  }

  // Calls `action` with each element (and its index) from 0 up to the count,
  // read again before each step, so appended elements are visited too. The
  // element is passed as a copy: the action may grow the list.
  template <class T, class F>
  static void ForEach(std::vector<T>& list, F&& action) {
    detail::ThrowIfNull(action);
    for (size_t i = 0; i < list.size(); ++i) {
      T item = list[i];
      if constexpr (std::invocable<F&, T&, int>) std::invoke(action, item, static_cast<int>(i));
      else std::invoke(action, item);
    }
  }

  template <class T>
  static void AddIntoList(std::unordered_map<std::type_index, std::vector<T>>& dictionary, std::type_index key, T item) {
    dictionary[key].push_back(std::move(item));
  }

  // A random element; an empty sequence has none and throws.
  template <std::ranges::input_range R>
  static std::ranges::range_value_t<R> Random(R&& sequence) {
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
      return Pick(sequence);
    } else {
      std::vector<std::ranges::range_value_t<R>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
      return Pick(copy);
    }
  }

  // A lazy shuffled view. An lvalue source is referred to, not copied, so
  // elements added to it before an enumeration starts are included; it must
  // outlive the view. An rvalue source is kept inside the view.
  template <std::ranges::input_range R>
  static auto Shuffle(R&& source) {
    auto kept = detail::KeepRange(std::forward<R>(source));
    return detail::ShuffleSequence<decltype(kept), detail::EngineDraw>(std::move(kept), {});
  }
  template <std::ranges::input_range R>
  static auto Shuffle(R&& source, IRandomProvider<int>& random) {
    auto kept = detail::KeepRange(std::forward<R>(source));
    return detail::ShuffleSequence<decltype(kept), detail::ProviderDraw>(std::move(kept), {&random});
  }

 private:
  template <class R>
  static std::ranges::range_value_t<R> Pick(R& sequence) {
    const auto count = std::ranges::size(sequence);
    if (count == 0) throw platform::InvalidOperationException("Can't pick a random element of an empty sequence.");
    return std::ranges::begin(sequence)[platform::engine::Random::Range(0, static_cast<int>(count))];
  }
};

// Tween lists: the tweens of a view or a flow, killed together.
inline void Track(platform::ui::TweenPtr tween, std::vector<platform::ui::TweenPtr>& list) {
  list.push_back(std::move(tween));
}

// Kills every tween of the list (completing it first when asked), then
// clears it. The first failure stops the walk and leaves the list as it is.
inline void KillTweensAndKill(std::vector<platform::ui::TweenPtr>& list, bool complete) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (const platform::ui::TweenPtr tween = list[i]) tween->Kill(complete);
  }
  list.clear();
}

}  // namespace Quellbay::Utils
