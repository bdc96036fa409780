#pragma once
// A reactive dictionary that holds exactly the entries of a source that pass
// a predicate, kept in step with the source's adds, removes and replaces.
// Reevaluate applies the predicate again when something it reads outside the
// entries has changed. A reset of the source is not followed (no filtered
// source is ever cleared). Main thread only.
#include <functional>
#include <memory>
#include <utility>

#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/reactive/reactive_dictionary.h"

namespace Quellbay::Utils {

template <class TKey, class TValue>
class ReactiveDictionaryFilter final : public platform::IDisposable {
 public:
  using Source = platform::reactive::IReadOnlyReactiveDictionary<TKey, TValue>;
  using Filter = std::function<bool(const TKey& key, const TValue& value)>;

  ReactiveDictionaryFilter(const Source& source, Filter filter) : _source(source), _filter(std::move(filter)) {
    Reevaluate();
    _sourceTracker = std::make_unique<Observer>(
        source, [this](const TKey& key, const TValue& value) { Admit(key, value); },
        [this](const TKey& key, const TValue&) { _filteredDictionary.Remove(key); },
        [this](const TKey& key, const TValue&, const TValue& newValue) { Admit(key, newValue); });
  }
  ReactiveDictionaryFilter(const ReactiveDictionaryFilter&) = delete;
  ReactiveDictionaryFilter& operator=(const ReactiveDictionaryFilter&) = delete;

  const Source& FilteredDictionary() const { return _filteredDictionary; }

  // The admission rule for every current source entry, in enumeration order.
  void Reevaluate() {
    for (const auto& [key, value] : _source.ToVector()) Admit(key, value);
  }

  // The filtered dictionary keeps its last content.
  void Dispose() override { _sourceTracker->Dispose(); }

 private:
  using Observer = ReactiveDictionaryObserver<TKey, TValue>;

  void Admit(const TKey& key, const TValue& value) {
    if (_filter(key, value))
      _filteredDictionary.Set(key, value);
    else
      _filteredDictionary.Remove(key);
  }

  platform::reactive::ReactiveDictionary<TKey, TValue> _filteredDictionary;
  const Source& _source;
  Filter _filter;
  std::unique_ptr<Observer> _sourceTracker;
};

}  // namespace Quellbay::Utils
