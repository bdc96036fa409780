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
