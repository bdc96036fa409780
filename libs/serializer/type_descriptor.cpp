#include "libs/serializer/type_descriptor.h"


#include <deque>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Orvendal::ByteParser {
namespace {

struct TypeIndex {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<TypeDescriptor>> types;
};

TypeIndex& Index() {
  static auto* index = new TypeIndex;  // lives as long as every descriptor reference
  return *index;
}

}  // namespace

const TypeDescriptor& detail::AddType(std::unique_ptr<TypeDescriptor> descriptor) {
  TypeIndex& index = Index();
  std::unique_lock lock(index.mutex);
  auto [it, added] = index.types.try_emplace(descriptor->Index, std::move(descriptor));
  return *it->second;
}

const TypeDescriptor* FindType(std::type_index type) {
  TypeIndex& index = Index();
  std::shared_lock lock(index.mutex);
  auto it = index.types.find(type);
  return it == index.types.end() ? nullptr : it->second.get();
}

}  // namespace Orvendal::ByteParser

namespace Orvendal::ByteParser::detail {

std::vector<CachedProperty> MakeProperties(const MemberRow* rows, const size_t* offsets, size_t count,
                                           CachedProperty::RecordAt record) {
  std::vector<CachedProperty> list;
  list.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const MemberRow& row = rows[i];
    const MemberShape shape = row.Ops->Shape;
    const bool isValue = shape == MemberShape::PlainValue || shape == MemberShape::OptionalValue;
    list.emplace_back(row.Name, row.Ops->CodecType(), isValue, row.Order, row.IsRequired, row.IsSensitive,
                      row.Description, offsets[i], *row.Ops, record);
  }
  return list;
}

}  // namespace Orvendal::ByteParser::detail

namespace Orvendal::ByteParser::detail {

void CallEach(void (*const* functions)(), size_t count) {
  for (size_t i = 0; i < count; ++i) functions[i]();
}

}  // namespace Orvendal::ByteParser::detail
