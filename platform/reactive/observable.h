#pragma once
// Observable streams: observers, the observer list that subjects and
// properties share, the value stream type `Observable<T>` and the operators
// the game uses. Subscriptions return a disposable; disposing it stops
// delivery at once, also from inside a notification.
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/disposable.h"

namespace platform::reactive {

// The value of a stream that carries no data.
struct Unit {
  bool operator==(const Unit&) const = default;
};

// The end of a stream, which does not depend on what the stream carries: the
// observer list closes its subscribers through it without knowing their type.
class IObserverBase {
 public:
  virtual ~IObserverBase() = default;
  virtual void OnError(std::exception_ptr error) = 0;
  virtual void OnCompleted() = 0;
};

template <class T>
class IObserver : public IObserverBase {
 public:
  virtual void OnNext(const T& value) = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

namespace detail {

struct Rethrow {
  void operator()(std::exception_ptr error) const { std::rethrow_exception(error); }
};
struct Ignore {
  void operator()() const {}
};

template <class T, class Next, class Error, class Completed>
class LambdaObserver final : public IObserver<T> {
 public:
  LambdaObserver(Next next, Error error, Completed completed)
      : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)) {}
  void OnNext(const T& value) override { next_(value); }
  void OnError(std::exception_ptr error) override { error_(std::move(error)); }
  void OnCompleted() override { completed_(); }

 private:
  Next next_;
  Error error_;
  Completed completed_;
};

}  // namespace detail

// An observer from callbacks. Without an error callback an error is rethrown
// to whoever raised it, so failures are never swallowed silently.
template <class T, class Next, class Error = detail::Rethrow, class Completed = detail::Ignore>
ObserverPtr<T> MakeObserver(Next next, Error error = {}, Completed completed = {}) {
  return std::make_shared<detail::LambdaObserver<T, Next, Error, Completed>>(std::move(next), std::move(error),
                                                                            std::move(completed));
}

namespace detail {

// The subscribers of one source. Delivery walks a snapshot, so observers may
// subscribe or dispose from inside a notification (a new observer hears from
// the next notification on; a disposed one hears nothing more). After an
// error or completion the list is closed and late subscribers get that end
// at once. The bookkeeping is untyped and compiled once; only the delivery of
// a value knows its type, through `Deliver`.
class ObserverListCore : public std::enable_shared_from_this<ObserverListCore> {
 public:
  using Deliver = void (*)(IObserverBase& observer, const void* value);

  static std::shared_ptr<ObserverListCore> Make(Deliver deliver);
  explicit ObserverListCore(Deliver deliver);

  DisposablePtr Add(std::shared_ptr<IObserverBase> observer);
  // `value` is of the type `Deliver` expects.
  void OnNext(const void* value) const;
  void OnError(std::exception_ptr error) { Close(std::move(error)); }
  void OnCompleted() { Close(nullptr); }
  bool HasObservers() const;
  bool IsClosed() const;

 private:
  struct Entry;
  using Entries = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<const Entries> Snapshot() const;
  void Remove(const std::shared_ptr<Entry>& entry);
  void Close(std::exception_ptr error);

  const Deliver deliver_;
  mutable std::mutex mutex_;
  std::shared_ptr<const Entries> entries_;
  bool closed_ = false;
  std::exception_ptr error_;
};

// The typed face of one shared list; copies refer to the same subscribers.
template <class T>
class ObserverList {
 public:
  ObserverList() : core_(ObserverListCore::Make(&DeliverTo)) {}

  DisposablePtr Add(ObserverPtr<T> observer) const { return core_->Add(std::move(observer)); }
  void OnNext(const T& value) const { core_->OnNext(&value); }
  void OnError(std::exception_ptr error) const { core_->OnError(std::move(error)); }
  void OnCompleted() const { core_->OnCompleted(); }
  bool HasObservers() const { return core_->HasObservers(); }
  bool IsClosed() const { return core_->IsClosed(); }

 private:
  static void DeliverTo(IObserverBase& observer, const void* value) {
    static_cast<IObserver<T>&>(observer).OnNext(*static_cast<const T*>(value));
  }

  std::shared_ptr<ObserverListCore> core_;
};

}  // namespace detail

template <class T>
class Observable;

template <class T>
class IObservable {
 public:
  virtual ~IObservable() = default;

  virtual DisposablePtr Subscribe(ObserverPtr<T> observer) const = 0;
  // The same stream as a value that stays valid after this object is gone.
  virtual Observable<T> AsObservable() const = 0;

  template <class Next>
    requires std::invocable<Next&, const T&>
  DisposablePtr Subscribe(Next onNext) const {
    return Subscribe(MakeObserver<T>(std::move(onNext)));
  }
  template <class Next, class Error>
    requires std::invocable<Next&, const T&> && std::invocable<Error&, std::exception_ptr>
  DisposablePtr Subscribe(Next onNext, Error onError) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError)));
  }
  template <class Next, class Completed>
    requires std::invocable<Next&, const T&> && std::invocable<Completed&>
  DisposablePtr Subscribe(Next onNext, Completed onCompleted) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), detail::Rethrow{}, std::move(onCompleted)));
  }
  template <class Next, class Error, class Completed>
    requires std::invocable<Next&, const T&> && std::invocable<Error&, std::exception_ptr> &&
             std::invocable<Completed&>
  DisposablePtr Subscribe(Next onNext, Error onError, Completed onCompleted) const {
    return Subscribe(MakeObserver<T>(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }

  template <class Predicate>
  Observable<T> Where(Predicate predicate) const;
  template <class Selector>
  auto Select(Selector selector) const -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>>;
  Observable<T> Skip(size_t count) const;
  // Drops a value equal to the one delivered just before it.
  Observable<T> DistinctUntilChanged() const;
  // Delivers the running accumulation, starting from `seed`.
  template <class Acc, class Accumulator>
  Observable<Acc> Scan(Acc seed, Accumulator accumulator) const;
};

// A stream as a copyable value: what the operators return. Each
// subscription runs the operator chain afresh, with state of its own.
template <class T>
class Observable final : public IObservable<T> {
 public:
  using SubscribeFunction = std::function<DisposablePtr(ObserverPtr<T>)>;

  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  using IObservable<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) const override { return subscribe_(std::move(observer)); }
  Observable<T> AsObservable() const override { return *this; }

 private:
  SubscribeFunction subscribe_;
};

namespace detail {

// Forwards the end of the stream unchanged and hands each value to `step`,
// which decides what reaches the downstream observer.
template <class In, class Out, class Step>
class StepObserver final : public IObserver<In> {
 public:
  StepObserver(ObserverPtr<Out> downstream, Step step) : downstream_(std::move(downstream)), step_(std::move(step)) {}
  void OnNext(const In& value) override { step_(value, *downstream_); }
  void OnError(std::exception_ptr error) override { downstream_->OnError(std::move(error)); }
  void OnCompleted() override { downstream_->OnCompleted(); }

 private:
  ObserverPtr<Out> downstream_;
  Step step_;
};

// `makeStep()` gives the per-subscription step.
template <class Out, class In, class MakeStep>
Observable<Out> Lift(Observable<In> source, MakeStep makeStep) {
  return Observable<Out>([source = std::move(source), makeStep = std::move(makeStep)](ObserverPtr<Out> downstream) {
    using Step = decltype(makeStep());
    return source.Subscribe(std::make_shared<StepObserver<In, Out, Step>>(std::move(downstream), makeStep()));
  });
}

}  // namespace detail

template <class T>
template <class Predicate>
Observable<T> IObservable<T>::Where(Predicate predicate) const {
  return detail::Lift<T>(AsObservable(), [predicate = std::move(predicate)] {
    return [predicate](const T& value, IObserver<T>& out) {
      if (predicate(value)) out.OnNext(value);
    };
  });
}

template <class T>
template <class Selector>
auto IObservable<T>::Select(Selector selector) const
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> {
  using Out = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
  return detail::Lift<Out>(AsObservable(), [selector = std::move(selector)] {
    return [selector](const T& value, IObserver<Out>& out) { out.OnNext(selector(value)); };
  });
}

template <class T>
Observable<T> IObservable<T>::Skip(size_t count) const {
  return detail::Lift<T>(AsObservable(), [count] {
    return [remaining = count](const T& value, IObserver<T>& out) mutable {
      if (remaining > 0) {
        --remaining;
        return;
      }
      out.OnNext(value);
    };
  });
}

template <class T>
Observable<T> IObservable<T>::DistinctUntilChanged() const {
  return detail::Lift<T>(AsObservable(), [] {
    return [last = std::optional<T>()](const T& value, IObserver<T>& out) mutable {
      if (last && *last == value) return;
      last = value;
      out.OnNext(value);
    };
  });
}

template <class T>
template <class Acc, class Accumulator>
Observable<Acc> IObservable<T>::Scan(Acc seed, Accumulator accumulator) const {
  return detail::Lift<Acc>(AsObservable(), [seed = std::move(seed), accumulator = std::move(accumulator)] {
    return [state = seed, accumulator](const T& value, IObserver<Acc>& out) mutable {
      state = accumulator(state, value);
      out.OnNext(state);
    };
  });
}

}  // namespace platform::reactive
