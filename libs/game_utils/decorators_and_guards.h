#pragma once
// Configuration decorators (their base in base_decorator.h), an object
// swapper, float conditions, the recursion guard and the editor key-value pair.
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libs/game_utils/base_decorator.h"
#include "platform/async/task.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

template <class T>
class CachedObjectSwapper {
 public:
  CachedObjectSwapper(std::function<T()> cacheFunc, std::function<void(T)> setValueFunc)
      : _cacheFunc(std::move(cacheFunc)), _setValueFunc(std::move(setValueFunc)) {}

  T OverrideObject{};
  const T& CachedObject() const { return _cachedObject; }

  void SwapObjects() {
    if (_objectsSwapped) return;
    _cachedObject = _cacheFunc();
    _setValueFunc(OverrideObject);
    _objectsSwapped = true;
  }
  void RestoreObjects() {
    if (!_objectsSwapped) return;
    _setValueFunc(_cachedObject);
    _objectsSwapped = false;
  }

 private:
  T _cachedObject{};
  bool _objectsSwapped = false;
  std::function<T()> _cacheFunc;
  std::function<void(T)> _setValueFunc;
};

class ICondition {
 public:
  virtual ~ICondition() = default;
  // Takes a float; anything else is an InvalidCastException.
  virtual bool Eval(const std::any& value) = 0;
};

template <class T>
class IGenericCondition {
 public:
  virtual ~IGenericCondition() = default;
  virtual bool Eval(T condition) = 0;
};

namespace detail {
float FloatOf(const std::any& value);
}

class ConstantCondition final : public ICondition, public IGenericCondition<float> {
 public:
  explicit ConstantCondition(bool value) : _value(value) {}
  bool Eval(const std::any& value) override {
    detail::FloatOf(value);
    return _value;
  }
  bool Eval(float) override { return _value; }

 private:
  bool _value;
};

class FloatRangeCondition final : public ICondition, public IGenericCondition<float> {
 public:
  enum class Range { InRange = 0, OutOfRange = 1 };
  enum class NextLogicOperation { None = 0, And = 1, Or = 2 };

  class RangeConditionEntry {
   public:
    RangeConditionEntry() = default;
    RangeConditionEntry(float minValue, float maxValue, Range rangeCondition,
                        NextLogicOperation nextLogicOperation = NextLogicOperation::None)
        : MinValue(minValue), MaxValue(maxValue), RangeCondition(rangeCondition), NextLogicOperation(nextLogicOperation) {}

    float MinValue = 0;
    float MaxValue = 0;
    Range RangeCondition = Range::InRange;
    FloatRangeCondition::NextLogicOperation NextLogicOperation = FloatRangeCondition::NextLogicOperation::None;

    bool Eval(float value) const {
      if (RangeCondition == Range::InRange) return MinValue <= value && value <= MaxValue;
      if (RangeCondition == Range::OutOfRange) return value < MinValue || value > MaxValue;
      return false;
    }
  };

  FloatRangeCondition() = default;
  FloatRangeCondition(float minValue, float maxValue, Range rangeCondition)
      : Entries{RangeConditionEntry(minValue, maxValue, rangeCondition)} {}
  explicit FloatRangeCondition(std::vector<RangeConditionEntry> entries) : Entries(std::move(entries)) {}

  // Editor-set; needs at least one entry before Eval.
  std::vector<RangeConditionEntry> Entries;

  bool Eval(const std::any& value) override { return Eval(detail::FloatOf(value)); }
  // Strictly left to right: None stops with the result so far, a failed And
  // ends with false, Or joins the next verdict.
  bool Eval(float value) override;
};

// Refuses to nest calls deeper than MaxRecursionDepth: the refused call logs
// an error to the engine's log and returns the default value; a refused
// task-returning call returns a completed task with the default value.
class RecursionGuard {
 public:
  static constexpr const char* DepthReachedLine = "The maximum depth of recursion has been reached. Exit from the method.";

  int MaxRecursionDepth = 1000;
  int Depth() const { return _recursionDepth; }

  // A chain of repeats run as a loop rather than as nested calls, so that no
  // await nests in another: each Repeat enters one level as a nested call
  // would, and the levels stay entered until the chain ends, as the nested
  // calls would stay on the stack. Past the limit Repeat writes the guard's
  // line and refuses.
  class Chain {
   public:
    explicit Chain(RecursionGuard& guard) : _guard(guard) {}
    ~Chain() { _guard._recursionDepth -= _entered; }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    bool Repeat() {
      if (_guard._recursionDepth >= _guard.MaxRecursionDepth) {
        platform::engine::EngineLog::LogError(DepthReachedLine);
        return false;
      }
      ++_guard._recursionDepth;
      ++_entered;
      return true;
    }

   private:
    RecursionGuard& _guard;
    int _entered = 0;
  };

  template <class F>
  auto Invoke(F&& func) -> std::invoke_result_t<F&> {
    using R = std::invoke_result_t<F&>;
    if (++_recursionDepth > MaxRecursionDepth) {
      platform::engine::EngineLog::LogError(DepthReachedLine);
      --_recursionDepth;
      return Refused<R>();
    }
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{_recursionDepth};
    return func();
  }

 private:
  template <class R>
  struct IsTask : std::false_type {};
  template <class U>
  struct IsTask<platform::async::Task<U>> : std::true_type {
    using Value = U;
  };
  template <class R>
  static R Refused() {
    if constexpr (std::is_void_v<R>) {
      return;
    } else if constexpr (IsTask<R>::value) {
      using U = typename IsTask<R>::Value;
      if constexpr (std::is_void_v<U>)
        return R::CompletedTask();
      else
        return R::FromResult(U{});
    } else {
      return R{};
    }
  }

  int _recursionDepth = 0;
};

template <class TKey, class TValue>
class SerializableKeyValuePair {
 public:
  TKey Key{};
  TValue Value{};
};

}  // namespace Quellbay::Utils
