#pragma once
// Reactive properties: a value whose changes are announced. A subscriber
// hears the current value at once (when there is one), then every change;
// writing a value equal to the current one announces nothing unless forced.
// Properties belong to the main thread: reads and writes are not locked.
#include "platform/reactive/observable.h"

namespace platform::reactive {

template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
 public:
  virtual T Value() const = 0;
  // False only for a property built over a stream that has not delivered
  // yet; such a property greets new subscribers with nothing.
  virtual bool HasValue() const = 0;
};

template <class T>
class IReactiveProperty : public IReadOnlyReactiveProperty<T> {
 public:
  virtual void SetValue(T value) = 0;
  virtual void SetValueAndForceNotify(T value) = 0;
};

namespace detail {

template <class T, class Equal>
struct PropertyCore {
  explicit PropertyCore(std::optional<T> initial) : value(std::move(initial)) {}

  DisposablePtr Subscribe(ObserverPtr<T> observer) {
    if (observers.IsClosed()) return observers.Add(std::move(observer));
    auto greeting = value;
    auto target = observer;
    auto subscription = observers.Add(std::move(observer));
    if (greeting) target->OnNext(*greeting);
    return subscription;
  }

  void Set(T next, bool force) {
    if (!force && value && Equal{}(*value, next)) return;
    value = std::move(next);
    // Notify with a copy: a subscriber may write the property again.
    T current = *value;
    observers.OnNext(current);
  }

  std::optional<T> value;
  ObserverList<T> observers;
};

// The element count of a collection: announced on change only, and heard at
// subscription only when asked for.
using CountCore = PropertyCore<size_t, std::equal_to<size_t>>;

inline std::shared_ptr<CountCore> MakeCount(size_t count) { return std::make_shared<CountCore>(count); }

inline Observable<size_t> ObserveCount(const std::shared_ptr<CountCore>& core, bool notifyCurrent) {
  return Observable<size_t>([core, notifyCurrent](ObserverPtr<size_t> observer) {
    return notifyCurrent ? core->Subscribe(std::move(observer)) : core->observers.Add(std::move(observer));
  });
}

}  // namespace detail

template <class T, class Equal = std::equal_to<T>>
class ReactiveProperty final : public IReactiveProperty<T>, public IDisposable {
 public:
  ReactiveProperty() : ReactiveProperty(T{}) {}
  explicit ReactiveProperty(T initial) : core_(std::make_shared<Core>(std::move(initial))) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  T Value() const override { return *core_->value; }
  // The current value without a copy.
  const T& Get() const { return *core_->value; }
  bool HasValue() const override { return true; }
  void SetValue(T value) override { core_->Set(std::move(value), false); }
  void SetValueAndForceNotify(T value) override { core_->Set(std::move(value), true); }

  using IObservable<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) const override { return core_->Subscribe(std::move(observer)); }
  Observable<T> AsObservable() const override {
    return Observable<T>([core = core_](ObserverPtr<T> observer) { return core->Subscribe(std::move(observer)); });
  }

  // Completes every subscriber; later writes still change the value but
  // reach no one.
  void Dispose() override { core_->observers.OnCompleted(); }

 private:
  using Core = detail::PropertyCore<T, Equal>;
  std::shared_ptr<Core> core_;
};

// A property that follows a stream: it takes each value the stream delivers
// (equal values in a row are announced once). Destroying or disposing it
// ends its subscription to the stream.
template <class T, class Equal = std::equal_to<T>>
class ReadOnlyReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
 public:
  explicit ReadOnlyReactiveProperty(const IObservable<T>& source) : ReadOnlyReactiveProperty(source, std::nullopt) {}
  ReadOnlyReactiveProperty(const IObservable<T>& source, T initial)
      : ReadOnlyReactiveProperty(source, std::optional<T>(std::move(initial))) {}
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
  ~ReadOnlyReactiveProperty() override { source_->Dispose(); }

  // T{} before the first value.
  T Value() const override { return core_->value ? *core_->value : T{}; }
  bool HasValue() const override { return core_->value.has_value(); }

  using IObservable<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) const override { return core_->Subscribe(std::move(observer)); }
  Observable<T> AsObservable() const override {
    return Observable<T>([core = core_](ObserverPtr<T> observer) { return core->Subscribe(std::move(observer)); });
  }

  void Dispose() override {
    source_->Dispose();
    core_->observers.OnCompleted();
  }

 private:
  using Core = detail::PropertyCore<T, Equal>;

  ReadOnlyReactiveProperty(const IObservable<T>& source, std::optional<T> initial)
      : core_(std::make_shared<Core>(std::move(initial))) {
    std::weak_ptr<Core> weak = core_;
    source_ = source.Subscribe(MakeObserver<T>(
        [weak](const T& value) {
          if (auto core = weak.lock()) core->Set(value, false);
        },
        [weak](std::exception_ptr error) {
          if (auto core = weak.lock()) core->observers.OnError(std::move(error));
        },
        [weak] {
          if (auto core = weak.lock()) core->observers.OnCompleted();
        }));
  }

  std::shared_ptr<Core> core_;
  DisposablePtr source_;
};

// The value types most properties hold are compiled once, in
// reactive_property.cpp: hundreds of units hold a flag or a counter, and
// each emitted the same members, thunks and virtual tables.
#define PLATFORM_REACTIVE_COMMON_TYPES(X) X(bool) X(int) X(short)
#define PLATFORM_REACTIVE_EXTERN(T)                                           \
  extern template class IObservable<T>;                                       \
  extern template class Observable<T>;                                        \
  extern template class detail::ObserverList<T>;                              \
  extern template struct detail::PropertyCore<T, std::equal_to<T>>;           \
  extern template class IReadOnlyReactiveProperty<T>;                         \
  extern template class IReactiveProperty<T>;                                 \
  extern template class ReactiveProperty<T>;
PLATFORM_REACTIVE_COMMON_TYPES(PLATFORM_REACTIVE_EXTERN)
#undef PLATFORM_REACTIVE_EXTERN

}  // namespace platform::reactive
