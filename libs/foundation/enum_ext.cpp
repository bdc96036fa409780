/*
 * Serves the value list of an enum type from a cache filled on demand, and parses int32 text.
 * Elements tries the cache, then the enum registry, and stores a copy of the sorted values for
 * later calls. The cache lock is held only inside TryGet and Add, not while a list is built.
 */
#include "libs/foundation/enum_ext.h"

#include <mutex>
#include <unordered_map>

namespace Orvendal::Extensions {
namespace {

struct Cache {
  std::mutex mutex;
  std::unordered_map<std::type_index, EnumExt::Values> map;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// On a miss `values` is left as it was. On a hit the caller shares ownership, so its list survives
// a later replacement by Add.
bool EnumExt::TryGet(std::type_index type, Values& values) {
  auto& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  auto it = cache.map.find(type);
  if (it == cache.map.end()) return false;
  values = it->second;
  return true;
}

void EnumExt::Add(std::type_index type, Values values) {
  auto& cache = TheCache();
  std::lock_guard lock(cache.mutex);
  cache.map.insert_or_assign(type, std::move(values));
}

EnumExt::Values EnumExt::Elements(std::type_index type) {
  Values values;
  if (TryGet(type, values)) return values;
  const EnumTypeInfo* info = FindEnumTypeInfo(type);
  // The failure is not cached, so a type registered later is found by the next call.
  if (!info) throw platform::ArgumentException("Type provided must be an Enum.", "enumType");
  // Two threads missing at once both build equal lists; the later store wins.
  values = std::make_shared<const std::vector<int64_t>>(info->SortedValues);
  Add(type, values);
  return values;
}

std::optional<int32_t> EnumExt::ParseInt32(std::string_view s) {
  size_t begin = 0, end = s.size();
  while (begin < end && IsSpace(s[begin])) ++begin;
  while (end > begin && IsSpace(s[end - 1])) --end;
  std::string_view core = s.substr(begin, end - begin);
  bool negative = false;
  if (!core.empty() && (core[0] == '+' || core[0] == '-')) {
    negative = core[0] == '-';
    core.remove_prefix(1);
  }
  // Reached for empty text, white space alone or a lone sign.
  if (core.empty()) return std::nullopt;
  int64_t magnitude = 0;
  for (const char c : core) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // One above INT32_MAX is let through because "-2147483648" needs that magnitude; the check
    // after the loop refuses it without the minus. Stopping here also keeps long digit strings
    // from overflowing the int64.
    if (magnitude > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace Orvendal::Extensions
