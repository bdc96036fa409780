/*
 * Passes values, errors and completion on to a list of observers, which also remembers the end.
 * Values are not remembered: a new subscriber hears only what is pushed after it joined, or the
 * end at once if the stream is over.
 */
#pragma once
// A stream that its owner pushes values into.
#include "platform/reactive/observable.h"

namespace platform::reactive {

template <class T>
class Subject final : public IObservable<T>, public IObserver<T>, public IDisposable {
 public:
  Subject() = default;
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  using IObservable<T>::Subscribe;
  DisposablePtr Subscribe(ObserverPtr<T> observer) const override { return observers_.Add(std::move(observer)); }
  Observable<T> AsObservable() const override {
    // Captures the list and not the subject, so the stream does not refer back to the subject; the
    // captured copy must share its observers with the original.
    return Observable<T>([observers = observers_](ObserverPtr<T> observer) { return observers.Add(std::move(observer)); });
  }

  void OnNext(const T& value) override { observers_.OnNext(value); }
  void OnError(std::exception_ptr error) override { observers_.OnError(std::move(error)); }
  void OnCompleted() override { observers_.OnCompleted(); }
  // Completes the stream.
  void Dispose() override { observers_.OnCompleted(); }

  bool HasObservers() const { return observers_.HasObservers(); }

 private:
  detail::ObserverList<T> observers_;
};

}  // namespace platform::reactive
