/*
 * Stores the entries in a linked list, which gives the order, and keeps a hash map from each key
 * to its list node, which gives the lookup. Each key is in both, so every change must update the
 * two together before it announces anything. This rests on list iterators staying valid while
 * other nodes come and go. Adding and removing send their own event first and the count after it;
 * the callbacks run inside the changing call.
 */
#pragma once
// A dictionary that announces its changes: add, remove, replace, reset and
// count. Writing through Set replaces (and announces a replace) whenever the
// key is present, also with an equal value. Entries enumerate in insertion
// order, so every snapshot and every filter built on one is deterministic.
// Main thread only.
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/reactive/reactive_property.h"
#include "platform/reactive/subject.h"
#include "platform/system/exceptions.h"

namespace platform::reactive {

template <class K, class V>
struct DictionaryAddEvent {
  K Key;
  V Value;
  bool operator==(const DictionaryAddEvent&) const = default;
};
template <class K, class V>
struct DictionaryRemoveEvent {
  K Key;
  V Value;
  bool operator==(const DictionaryRemoveEvent&) const = default;
};
// OldValue and NewValue may be equal, since Set does not compare them.
template <class K, class V>
struct DictionaryReplaceEvent {
  K Key;
  V OldValue;
  V NewValue;
  bool operator==(const DictionaryReplaceEvent&) const = default;
};

// The reading side of a dictionary: a holder of this interface can look up, enumerate and
// subscribe, but has no method to change entries. TryGetValue and ToVector are built on Find,
// Count and ForEach, so an implementation gets them for free.
template <class K, class V>
class IReadOnlyReactiveDictionary {
 public:
  virtual ~IReadOnlyReactiveDictionary() = default;
  virtual size_t Count() const = 0;
  virtual bool ContainsKey(const K& key) const = 0;
  // The value under `key`, or null; valid until the next change.
  virtual const V* Find(const K& key) const = 0;
  // Visits the entries in enumeration order; the callback must not change
  // the dictionary.
  virtual void ForEach(const std::function<void(const K&, const V&)>& visit) const = 0;

  virtual Observable<DictionaryAddEvent<K, V>> ObserveAdd() const = 0;
  virtual Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const = 0;
  virtual Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const = 0;
  virtual Observable<Unit> ObserveReset() const = 0;
  virtual Observable<size_t> ObserveCountChanged(bool notifyCurrentCount) const = 0;
  // An overload in place of a default argument, so that the default is fixed here and not chosen
  // again by each override.
  Observable<size_t> ObserveCountChanged() const { return ObserveCountChanged(false); }

  // On a missing key this returns false and leaves `value` as it was.
  bool TryGetValue(const K& key, V& value) const {
    const V* found = Find(key);
    if (found) value = *found;
    return found != nullptr;
  }
  // Copies the entries, so the result stays valid when the dictionary changes later.
  std::vector<std::pair<K, V>> ToVector() const {
    std::vector<std::pair<K, V>> out;
    out.reserve(Count());
    ForEach([&out](const K& key, const V& value) { out.emplace_back(key, value); });
    return out;
  }
};

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ReactiveDictionary final : public IReadOnlyReactiveDictionary<K, V>, public IDisposable {
 public:
  ReactiveDictionary() = default;
  // A copied index_ would hold iterators into the other dictionary's list.
  ReactiveDictionary(const ReactiveDictionary&) = delete;
  ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

  size_t Count() const override { return entries_.size(); }
  bool ContainsKey(const K& key) const override { return index_.count(key) != 0; }
  const V* Find(const K& key) const override {
    auto it = index_.find(key);
    // The map's value is a list iterator, and the second member of its node is the stored value.
    return it == index_.end() ? nullptr : &it->second->second;
  }
  void ForEach(const std::function<void(const K&, const V&)>& visit) const override {
    for (const auto& [key, value] : entries_) visit(key, value);
  }
  // For keys that must be present; Find is the way to ask without an exception.
  const V& At(const K& key) const {
    const V* found = Find(key);
    if (!found) throw KeyNotFoundException();
    return *found;
  }
  auto begin() const { return entries_.cbegin(); }
  auto end() const { return entries_.cend(); }

  // Throws ArgumentException when the key is present.
  void Add(K key, V value) {
    // Must come before Insert, which does not check: with a key already present the list would
    // gain a second node while the map kept pointing to the first.
    if (ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.", "key");
    Insert(std::move(key), std::move(value));
  }
  // The indexer's write: adds a new key, otherwise replaces the value.
  void Set(K key, V value) {
    auto it = index_.find(key);
    if (it == index_.end()) {
      Insert(std::move(key), std::move(value));
      return;
    }
    // Written into the existing node, so the entry keeps its place in the enumeration.
    V old = std::exchange(it->second->second, std::move(value));
    replace_.OnNext({std::move(key), std::move(old), it->second->second});
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // The list iterator is copied out because erasing from the map invalidates `it`.
    auto entry = it->second;
    // The map holds its own copy of the key, so emptying the node's key does not disturb the map.
    // The parameter is not read after the lookup, so it may even refer to this node's key.
    K removedKey = std::move(entry->first);
    V removedValue = std::move(entry->second);
    index_.erase(it);
    entries_.erase(entry);
    remove_.OnNext({std::move(removedKey), std::move(removedValue)});
    count_->Set(entries_.size(), true);
    return true;
  }
  // Always announces a reset; the count only when it changed.
  void Clear() {
    // Noted before the clear; the dropped entries get no remove events, only the reset.
    bool hadEntries = !entries_.empty();
    index_.clear();
    entries_.clear();
    reset_.OnNext(Unit{});
    if (hadEntries) count_->Set(0, true);
  }

  Observable<DictionaryAddEvent<K, V>> ObserveAdd() const override { return add_.AsObservable(); }
  Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const override { return remove_.AsObservable(); }
  Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const override { return replace_.AsObservable(); }
  Observable<Unit> ObserveReset() const override { return reset_.AsObservable(); }
  using IReadOnlyReactiveDictionary<K, V>::ObserveCountChanged;
  Observable<size_t> ObserveCountChanged(bool notifyCurrentCount) const override {
    return detail::ObserveCount(count_, notifyCurrentCount);
  }

  // Completes every stream.
  void Dispose() override {
    // The entries stay readable and writable; only the announcements end, and a later subscriber
    // is completed at once.
    add_.OnCompleted();
    remove_.OnCompleted();
    replace_.OnCompleted();
    reset_.OnCompleted();
    count_->observers.OnCompleted();
  }

 private:
  using Entries = std::list<std::pair<K, V>>;

  // The key must be absent. It is copied into the list and then moved into the map, which is why
  // the event takes its key from the new node.
  void Insert(K key, V value) {
    entries_.emplace_back(key, value);
    index_.emplace(std::move(key), std::prev(entries_.end()));
    const auto& entry = entries_.back();
    add_.OnNext({entry.first, std::move(value)});
    count_->Set(entries_.size(), true);
  }

  Entries entries_;
  // Points into entries_, so a node must not be erased while its key is still looked up here.
  std::unordered_map<K, typename Entries::iterator, Hash, KeyEqual> index_;
  Subject<DictionaryAddEvent<K, V>> add_;
  Subject<DictionaryRemoveEvent<K, V>> remove_;
  Subject<DictionaryReplaceEvent<K, V>> replace_;
  Subject<Unit> reset_;
  std::shared_ptr<detail::CountCore> count_ = detail::MakeCount(0);
};

}  // namespace platform::reactive
