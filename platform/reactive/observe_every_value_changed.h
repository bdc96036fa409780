#pragma once
// Streams that poll a value once per frame (on FrameTick) and deliver it at
// subscription and whenever it differs from the last delivered one.
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/reactive/frame_tick.h"
#include "platform/reactive/observable.h"

namespace platform::reactive {

namespace detail {

// `poll()` yields the current value, or nullopt once the source is gone,
// which completes the stream.
template <class R, class Poll>
Observable<R> PollEveryFrame(Poll poll) {
  return Observable<R>([poll](ObserverPtr<R> observer) -> DisposablePtr {
    auto first = poll();
    if (!first) {
      observer->OnCompleted();
      return Disposable::Empty();
    }
    observer->OnNext(*first);
    struct State {
      R last;
      DisposablePtr tick;
      bool done = false;
    };
    auto state = std::make_shared<State>(State{std::move(*first), nullptr});
    // The registration keeps the state alive until the stream ends or is
    // disposed, whether or not the caller keeps the handle.
    state->tick = FrameTick::Register([s = state, poll, observer] {
      if (s->done) return;
      auto current = poll();
      if (!current) {
        s->done = true;
        s->tick->Dispose();
        observer->OnCompleted();
        return;
      }
      if (*current == s->last) return;
      s->last = *current;
      observer->OnNext(*current);
    });
    return Disposable::Create([state] {
      state->done = true;
      state->tick->Dispose();
    });
  });
}

}  // namespace detail

// Watches `selector(*source)` while the source lives; completes when it is
// gone.
template <class S, class Selector>
auto ObserveEveryValueChanged(std::weak_ptr<S> source, Selector selector)
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, S&>>> {
  using R = std::decay_t<std::invoke_result_t<Selector&, S&>>;
  return detail::PollEveryFrame<R>([source, selector]() -> std::optional<R> {
    auto s = source.lock();
    if (!s) return std::nullopt;
    return selector(*s);
  });
}

template <class S, class Selector>
auto ObserveEveryValueChanged(const std::shared_ptr<S>& source, Selector selector) {
  return ObserveEveryValueChanged(std::weak_ptr<S>(source), std::move(selector));
}

// Watches a value read by `getter`; never completes.
template <class Getter>
  requires std::invocable<Getter&>
auto ObserveEveryValueChanged(Getter getter) -> Observable<std::decay_t<std::invoke_result_t<Getter&>>> {
  using R = std::decay_t<std::invoke_result_t<Getter&>>;
  return detail::PollEveryFrame<R>([getter]() -> std::optional<R> { return getter(); });
}

}  // namespace platform::reactive
