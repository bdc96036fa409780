#pragma once
// A built request as it leaves the protocol layer, and the header map it
// carries: names in the order they were added, each name at most once.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/exceptions.h"

namespace Orvendal::Protocol::Http::Operations {

class HeaderMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  // A name already present is an error, as a dictionary's Add is.
  void Add(std::string name, std::string value) {
    if (ContainsKey(name)) throw platform::ArgumentException("An item with the same key has already been added. Key: " + name);
    entries_.emplace_back(std::move(name), std::move(value));
  }
  // Adds or replaces, for answers whose headers may repeat.
  void Set(std::string name, std::string value) {
    for (Entry& e : entries_)
      if (e.first == name) {
        e.second = std::move(value);
        return;
      }
    entries_.emplace_back(std::move(name), std::move(value));
  }
  bool ContainsKey(std::string_view name) const { return Find(name) != nullptr; }
  const std::string* Find(std::string_view name) const {
    for (const Entry& e : entries_)
      if (e.first == name) return &e.second;
    return nullptr;
  }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const HeaderMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

struct RequestData {
  RequestData(std::vector<uint8_t> dataBytes, std::string url, HeaderMap headers)
      : DataBytes(std::move(dataBytes)), Url(std::move(url)), Headers(std::move(headers)) {}

  std::vector<uint8_t> DataBytes;
  std::string Url;
  HeaderMap Headers;
};

}  // namespace Orvendal::Protocol::Http::Operations
