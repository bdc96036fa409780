#pragma once
// Result handlers: what a feature keeps and awaits. One sends a request
// through its request handler chain and turns the container that comes
// back into the feature's data, an empty result, a default, or the
// OperationException of the server's code. Immutable and free of per-call
// state; a call in progress owns its handler. Main thread only.
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/networking/custom_request_handlers.h"

namespace game::networking {

// The data of requests whose callers need none.
struct VoidResult {
  bool operator==(const VoidResult&) const = default;
};

template <class TRequest, class TResponse, class TData>
class CustomResultHandlerBase : public std::enable_shared_from_this<CustomResultHandlerBase<TRequest, TResponse, TData>> {
 public:
  using Token = platform::async::CancellationToken;
  using RequestHandler = std::shared_ptr<CustomRequestHandlerBase<TRequest, TResponse>>;
  using Container = ResponseContainer<TResponse>;
  using ResultHandlerDelegate = std::function<TData(const TResponse&)>;

  CustomResultHandlerBase(RequestHandler requestHandler, ResultHandlerDelegate resultHandler, Token cancellationToken)
      : _resultHandler(std::move(resultHandler)), _cancellationToken(std::move(cancellationToken)), _requestHandler(std::move(requestHandler)) {}
  virtual ~CustomResultHandlerBase() = default;
  CustomResultHandlerBase(const CustomResultHandlerBase&) = delete;
  CustomResultHandlerBase& operator=(const CustomResultHandlerBase&) = delete;

  const ResultHandlerDelegate& ResultHandler() const { return _resultHandler; }
  const Token& CancellationToken() const { return _cancellationToken; }

  // The token is checked before the send (nothing is sent when cancelled)
  // and after it (an answer that arrives after cancellation is dropped,
  // even a success).
  platform::async::Task<TData> HandleResultAsync(TRequest request) {
    const auto self = this->shared_from_this();
    _cancellationToken.ThrowIfCancellationRequested();
    if (!_requestHandler) throw platform::NullReferenceException();
    Container container = co_await _requestHandler->SendRequestAsync(std::move(request));
    _cancellationToken.ThrowIfCancellationRequested();
    co_return HandleResult(container);
  }

  virtual TData HandleResult(const Container& result) const = 0;

 protected:
  TData Convert(const Container& result) const {
    if (!_resultHandler) throw platform::NullReferenceException();
    return _resultHandler(*result.Response());
  }

 private:
  const ResultHandlerDelegate _resultHandler;
  const Token _cancellationToken;
  const RequestHandler _requestHandler;
};

// The converted response; a failure throws its OperationException.
template <class TRequest, class TResponse, class TData>
class CustomResultGetOrThrow : public CustomResultHandlerBase<TRequest, TResponse, TData> {
  using Base = CustomResultHandlerBase<TRequest, TResponse, TData>;

 public:
  using Base::Base;
  TData HandleResult(const typename Base::Container& result) const override {
    if (!result.Success()) throw result.Error()->AsException();
    return this->Convert(result);
  }
};

template <class TRequest, class TResponse>
class CustomResultVoidOrThrow final : public CustomResultGetOrThrow<TRequest, TResponse, VoidResult> {
  using Base = CustomResultGetOrThrow<TRequest, TResponse, VoidResult>;

 public:
  CustomResultVoidOrThrow(typename Base::RequestHandler requestHandler, typename Base::Token cancellationToken)
      : Base(std::move(requestHandler), &ReturnVoid, std::move(cancellationToken)) {}
  static VoidResult ReturnVoid(const TResponse&) { return {}; }
};

// The converted response; a failure gives the default, quietly.
template <class TRequest, class TResponse, class TData>
class CustomResultGetOrDefault : public CustomResultHandlerBase<TRequest, TResponse, TData> {
  using Base = CustomResultHandlerBase<TRequest, TResponse, TData>;

 public:
  CustomResultGetOrDefault(typename Base::RequestHandler requestHandler, typename Base::ResultHandlerDelegate resultHandler,
                           typename Base::Token cancellationToken, TData defaultData)
      : Base(std::move(requestHandler), std::move(resultHandler), std::move(cancellationToken)), _defaultData(std::move(defaultData)) {}
  TData HandleResult(const typename Base::Container& result) const override {
    return result.Success() ? this->Convert(result) : _defaultData;
  }

 private:
  const TData _defaultData;
};

// The first value its members give for the same container; a member's
// task-cancelled error ends it, other errors are collected and, when no
// member gave a value, fail it together. Its own converter is never used.
template <class TRequest, class TResponse, class TData>
class CustomResultSequence final : public CustomResultHandlerBase<TRequest, TResponse, TData> {
  using Base = CustomResultHandlerBase<TRequest, TResponse, TData>;

 public:
  using Member = std::shared_ptr<CustomResultHandlerBase<TRequest, TResponse, TData>>;

  CustomResultSequence(typename Base::RequestHandler requestHandler, typename Base::ResultHandlerDelegate resultHandler,
                       typename Base::Token cancellationToken, std::vector<Member> resultHandlers)
      : Base(std::move(requestHandler), std::move(resultHandler), std::move(cancellationToken)), _resultHandlers(std::move(resultHandlers)) {}

  TData HandleResult(const typename Base::Container& result) const override {
    std::vector<std::exception_ptr> errors;
    for (const Member& member : _resultHandlers) {
      try {
        return member->HandleResult(result);
      } catch (const platform::TaskCanceledException&) {
        throw;
      } catch (...) {
        errors.push_back(std::current_exception());
      }
    }
    throw platform::AggregateException(std::move(errors));
  }

 private:
  const std::vector<Member> _resultHandlers;
};

}  // namespace game::networking
