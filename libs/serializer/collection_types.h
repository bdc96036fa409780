#pragma once
// The C++ shapes of the format's composite values:
//
//   T[]                 Types::Array<T>          (a vector with its own wire form)
//   T[,]                Types::Array2D<T>
//   List<T>             std::vector<T>
//   other generic list  any sequence with size, [], push_back (std::deque<T>)
//   Dictionary<K,V>     Types::Dictionary<K,V>   (keeps insertion order)
//   Range<T>            Types::Structs::Range<T>
//   Vector2<T>          Types::Structs::Vector2<T>
//   ValueTuple<...>     std::tuple<...>
//   Tuple<...>          Types::Tuple<...>         (a shared immutable tuple, may be null)
//   object              Types::AnyObject          (any value with its run-time type)
//
// Sequences, dictionaries, ranges and reference tuples are reference types
// to the record declaration: as class record members they need a null state.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "libs/serializer/object.h"
#include "libs/serializer/record_decl.h"
#include "platform/system/exceptions.h"

namespace Orvendal::Types {

// A one-dimensional array: its own type so that it gets the 2-byte count of
// arrays rather than the width-tagged count of lists.
template <class T>
class Array : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  Array() = default;
  explicit Array(std::vector<T> values) : std::vector<T>(std::move(values)) {}
};

// A rectangular array of Rows x Columns cells in row order. Either dimension
// may be 0 and is kept.
template <class T>
class Array2D {
 public:
  using value_type = T;
  Array2D() = default;
  // Negative sizes fail as an array allocation does.
  Array2D(int32_t rows, int32_t columns) : rows_(rows), columns_(columns) {
    if (rows < 0 || columns < 0) throw platform::OverflowException();
    cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  }
  Array2D(std::initializer_list<std::initializer_list<T>> rows) {
    rows_ = static_cast<int32_t>(rows.size());
    columns_ = rows_ ? static_cast<int32_t>(rows.begin()->size()) : 0;
    for (const auto& row : rows) {
      if (static_cast<int32_t>(row.size()) != columns_) throw platform::ArgumentException("The rows differ in length.");
      cells_.insert(cells_.end(), row.begin(), row.end());
    }
  }

  int32_t Rows() const { return rows_; }
  int32_t Columns() const { return columns_; }
  // Dimension 0 counts the rows, dimension 1 the columns.
  int32_t GetLength(int dimension) const { return dimension == 0 ? rows_ : columns_; }
  size_t Length() const { return cells_.size(); }

  typename std::vector<T>::reference operator()(int32_t row, int32_t column) { return cells_[Index(row, column)]; }
  typename std::vector<T>::const_reference operator()(int32_t row, int32_t column) const { return cells_[Index(row, column)]; }

  bool operator==(const Array2D&) const = default;

 private:
  size_t Index(int32_t row, int32_t column) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  int32_t rows_ = 0;
  int32_t columns_ = 0;
  std::vector<T> cells_;
};

// A dictionary that enumerates its entries in the order they were added,
// so equal inputs give equal bytes. Keys are unique; the first added wins.
template <class K, class V, class Hash = std::hash<K>>
class Dictionary {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  Dictionary() = default;
  Dictionary(std::initializer_list<value_type> entries) {
    for (const auto& [k, v] : entries) try_emplace(k, v);
  }

  size_t size() const { return entries_.size(); }
  void reserve(size_t count) { entries_.reserve(count); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool contains(const K& key) const { return IndexOf(key) != kNone; }
  const V* Find(const K& key) const {
    const size_t at = IndexOf(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  V* Find(const K& key) {
    const size_t at = IndexOf(key);
    return at == kNone ? nullptr : &entries_[at].second;
  }
  const V& at(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw platform::KeyNotFoundException();
  }
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return try_emplace(key, V()).first->second;
  }

  // Adds the entry unless the key is present; returns the entry and whether it was added.
  std::pair<value_type*, bool> try_emplace(K key, V value) {
    if (const size_t at = IndexOf(key); at != kNone) return {&entries_[at], false};
    entries_.emplace_back(std::move(key), std::move(value));
    if (!index_.empty()) index_.emplace(entries_.back().first, entries_.size() - 1);
    else if (entries_.size() > kLinear) Reindex();
    return {&entries_.back(), true};
  }
  bool Remove(const K& key) {
    const size_t at = IndexOf(key);
    if (at == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    Reindex();
    return true;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  // Equal when both hold the same entries in the same order.
  bool operator==(const Dictionary& other) const { return entries_ == other.entries_; }

 private:
  // Small dictionaries, the common case on the wire, are searched in place;
  // larger ones keep a hash index.
  static constexpr size_t kLinear = 8;
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t IndexOf(const K& key) const {
    if (index_.empty()) {
      for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return i;
      return kNone;
    }
    auto it = index_.find(key);
    return it == index_.end() ? kNone : it->second;
  }
  void Reindex() {
    index_.clear();
    if (entries_.size() <= kLinear) return;
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
  }

  std::vector<value_type> entries_;
  std::unordered_map<K, size_t, Hash> index_;
};

// The reference tuple: immutable, shared, and possibly absent.
template <class... Ts>
using Tuple = std::shared_ptr<const std::tuple<Ts...>>;
template <class... Ts>
Tuple<std::decay_t<Ts>...> MakeTuple(Ts&&... items) {
  return std::make_shared<const std::tuple<std::decay_t<Ts>...>>(std::forward<Ts>(items)...);
}

// A value declared as object: any value together with its run-time type,
// or none. Written with the names of its run-time type in front.
struct AnyObject {
  AnyObject() = default;
  explicit AnyObject(ByteParser::Object value) : Value(std::move(value)) {}
  bool HasValue() const { return Value.HasValue(); }
  ByteParser::Object Value;
};

}  // namespace Orvendal::Types

namespace Orvendal::Types::Structs {

// Two items, From and To. An absent range is written as two item defaults.
template <class T>
struct Range {
  T From{};
  T To{};
  bool operator==(const Range&) const = default;
};

// Two items, Xp and Yp; a plain value. Its text is "Xp:Yp".
template <class T>
struct Vector2 {
  T Xp{};
  T Yp{};
  bool operator==(const Vector2&) const = default;
};

}  // namespace Orvendal::Types::Structs

namespace Orvendal::ByteParser {

template <class T>
struct IsReferenceType<Types::Array<T>> : std::true_type {};
template <class T>
struct IsReferenceType<Types::Array2D<T>> : std::true_type {};
template <class T, class A>
struct IsReferenceType<std::deque<T, A>> : std::true_type {};
template <class K, class V, class H>
struct IsReferenceType<Types::Dictionary<K, V, H>> : std::true_type {};
template <class T>
struct IsReferenceType<Types::Structs::Range<T>> : std::true_type {};
template <>
struct IsReferenceType<Types::AnyObject> : std::true_type {};

template <>
struct HasCodec<Types::AnyObject> : std::true_type {};

}  // namespace Orvendal::ByteParser
