#pragma once
// Plain callbacks for the changes of a reactive dictionary: added, removed
// and replaced entries, and a snapshot of the whole content after any change
// (a reset included). Callbacks run inside the source's notification, after
// the source has changed. Main thread only.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "platform/reactive/reactive_dictionary.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {

template <class TKey, class TValue>
class ReactiveDictionaryObserver final : public platform::IDisposable {
 public:
  using Source = platform::reactive::IReadOnlyReactiveDictionary<TKey, TValue>;
  using AddDelegate = std::function<void(const TKey& key, const TValue& value)>;
  using RemoveDelegate = std::function<void(const TKey& key, const TValue& value)>;
  using ReplaceDelegate = std::function<void(const TKey& key, const TValue& oldValue, const TValue& newValue)>;
  using EnumerateDictionaryDelegate = std::function<void(const std::vector<std::pair<TKey, TValue>>& entries)>;

  // Calls nothing until the next change; `source` is not owned and must
  // outlive the subscriptions.
  explicit ReactiveDictionaryObserver(const Source& source, AddDelegate onAdd = {}, RemoveDelegate onRemove = {},
                                      ReplaceDelegate onReplace = {}, EnumerateDictionaryDelegate onEnumerate = {})
      : _onAdd(std::move(onAdd)),
        _onRemove(std::move(onRemove)),
        _onReplace(std::move(onReplace)),
        _onEnumerate(std::move(onEnumerate)),
        _source(source),
        _subscriptions{
            source.ObserveAdd().Subscribe([this](const auto& e) {
              if (_onAdd) _onAdd(e.Key, e.Value);
              Enumerate();
            }),
            source.ObserveRemove().Subscribe([this](const auto& e) {
              if (_onRemove) _onRemove(e.Key, e.Value);
              Enumerate();
            }),
            source.ObserveReplace().Subscribe([this](const auto& e) {
              if (_onReplace) _onReplace(e.Key, e.OldValue, e.NewValue);
              Enumerate();
            }),
            source.ObserveReset().Subscribe([this](const auto&) { Enumerate(); }),
        } {}
  ReactiveDictionaryObserver(const ReactiveDictionaryObserver&) = delete;
  ReactiveDictionaryObserver& operator=(const ReactiveDictionaryObserver&) = delete;
  // The callbacks refer to this object, so they go with it.
  ~ReactiveDictionaryObserver() override { Dispose(); }

  // The source's entries now, in its enumeration order.
  std::vector<std::pair<TKey, TValue>> EnumerateDictionary() const { return _source.ToVector(); }

  void Dispose() override {
    for (auto& subscription : _subscriptions) subscription->Dispose();
  }

 private:
  void Enumerate() {
    if (_onEnumerate) _onEnumerate(EnumerateDictionary());
  }

  AddDelegate _onAdd;
  RemoveDelegate _onRemove;
  ReplaceDelegate _onReplace;
  EnumerateDictionaryDelegate _onEnumerate;
  const Source& _source;
  std::array<platform::DisposablePtr, 4> _subscriptions;
};

}  // namespace Quellbay::Utils
