// The registry behind FindEnumTypeInfo, compiled once for every enum the
// declaration macro registers.
#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "libs/serializer/enum_family.h"

namespace Orvendal {
namespace {

// The mutex guards both containers. `byType` points into `storage`, a deque because adding at its
// end leaves existing elements where they are.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, const EnumTypeInfo*> byType;
  std::deque<EnumTypeInfo> storage;
};

Registry& TheRegistry() {
  // Never destroyed: enums register from static initialisers of any unit.
  static Registry* registry = new Registry();
  return *registry;
}

// Reads the low `width` bytes as an unsigned number, so -2 with width 2 becomes 65534. From 8
// bytes on the value is taken whole, as shifting by 64 is undefined.
uint64_t UnsignedBits(int64_t value, uint8_t width) {
  const uint64_t bits = static_cast<uint64_t>(value);
  return width >= 8 ? bits : bits & ((uint64_t{1} << (8 * width)) - 1);
}

}  // namespace

// Scans in declaration order, so among members with equal values the first one names them all.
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

int64_t EnumTypeInfo::MinValue() const {
  if (!IsSigned) return 0;
  return Width >= 8 ? INT64_MIN : -(int64_t{1} << (8 * Width - 1));
}

// With width 1 this gives 127 when signed and 255 when unsigned.
int64_t EnumTypeInfo::MaxValue() const {
  if (Width >= 8) return IsSigned ? INT64_MAX : -1;  // an unsigned 64-bit maximum does not fit; callers check IsSigned
  return IsSigned ? (int64_t{1} << (8 * Width - 1)) - 1 : (int64_t{1} << (8 * Width)) - 1;
}

// Returns null for a type that has not been registered. The pointer stays valid after the lock is
// released, since records are not removed.
const EnumTypeInfo* FindEnumTypeInfo(std::type_index type) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byType.find(type);
  return it == registry.byType.end() ? nullptr : it->second;
}

const EnumTypeInfo& detail::RegisterEnum(const EnumTable& table) {
  // The member names are copied as views, so the text behind the table must live as long as the
  // registry.
  EnumTypeInfo info{table.Name, table.FullName, std::type_index(*table.Type), table.Width, table.IsSigned,
                    std::vector<std::pair<std::string_view, int64_t>>(table.Members.begin(), table.Members.end()), {}};
  for (const auto& member : info.Members) info.SortedValues.push_back(member.second);
  // Negative values sort after the positive ones: -1, 0 and 1 become 0, 1, -1. Values shared by
  // several members stay in the list once per member.
  std::stable_sort(info.SortedValues.begin(), info.SortedValues.end(), [&](int64_t a, int64_t b) {
    return UnsignedBits(a, info.Width) < UnsignedBits(b, info.Width);
  });
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  // The first registration of a type wins; later ones return its record, so one type has one
  // address.
  if (auto it = registry.byType.find(info.Type); it != registry.byType.end()) return *it->second;
  const EnumTypeInfo& stored = registry.storage.emplace_back(std::move(info));
  registry.byType.emplace(stored.Type, &stored);
  return stored;
}

}  // namespace Orvendal
