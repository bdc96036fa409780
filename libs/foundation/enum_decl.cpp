/*
 * Keeps one EnumTypeInfo per enum type and answers lookups by type, member name and value.
 * RegisterEnum sorts the values before taking the lock, then stores the record unless the type is
 * already known. The map holds only pointers into a deque that grows at its end, so references
 * handed out earlier stay valid.
 */
#include "libs/foundation/enum_decl.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace Orvendal {
namespace {

std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}

// Callers hold RegistryMutex for as long as they use the map or an iterator into it.
std::unordered_map<std::type_index, const EnumTypeInfo*>& Registry() {
  static std::unordered_map<std::type_index, const EnumTypeInfo*> map;
  return map;
}

// Width is in bytes: -1 with width 1 becomes 255. Width 8 is handled apart because a shift by 64
// bits is undefined.
uint64_t UnsignedBits(int64_t value, uint8_t width) {
  const uint64_t bits = static_cast<uint64_t>(value);
  return width >= 8 ? bits : bits & ((uint64_t{1} << (8 * width)) - 1);
}

}  // namespace

// When several members share a value, the first in Members gives the name.
std::optional<std::string_view> EnumTypeInfo::NameOf(int64_t value) const {
  for (const auto& [name, v] : Members)
    if (v == value) return name;
  return std::nullopt;
}

std::optional<int64_t> EnumTypeInfo::ValueOf(std::string_view name) const {
  for (const auto& [n, v] : Members)
    if (n == name) return v;
  return std::nullopt;
}

// A signed width of 1 gives -(1 << 7) = -128.
int64_t EnumTypeInfo::MinValue() const {
  if (!IsSigned) return 0;
  return Width >= 8 ? INT64_MIN : -(int64_t{1} << (8 * Width - 1));
}

int64_t EnumTypeInfo::MaxValue() const {
  if (Width >= 8) return IsSigned ? INT64_MAX : -1;  // an unsigned 64-bit maximum does not fit; callers check IsSigned
  return IsSigned ? (int64_t{1} << (8 * Width - 1)) - 1 : (int64_t{1} << (8 * Width)) - 1;
}

const EnumTypeInfo* FindEnumTypeInfo(std::type_index type) {
  std::lock_guard lock(RegistryMutex());
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second;
}

const EnumTypeInfo& detail::RegisterEnum(EnumTypeInfo info) {
  for (const auto& member : info.Members) info.SortedValues.push_back(member.second);
  std::stable_sort(info.SortedValues.begin(), info.SortedValues.end(), [&](int64_t a, int64_t b) {
    return UnsignedBits(a, info.Width) < UnsignedBits(b, info.Width);
  });
  std::lock_guard lock(RegistryMutex());
  // A repeated registration gets the first record back, and the new one is dropped.
  if (auto it = Registry().find(info.Type); it != Registry().end()) return *it->second;
  static std::deque<EnumTypeInfo> storage;
  const EnumTypeInfo& stored = storage.emplace_back(std::move(info));
  Registry().emplace(stored.Type, &stored);
  return stored;
}

}  // namespace Orvendal
