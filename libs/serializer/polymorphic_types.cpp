#include "libs/serializer/polymorphic_types.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace Orvendal::ByteParser {
namespace {

struct Entries {
  std::shared_mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<const PolymorphicType>> byType;
};

Entries& State() {
  static auto* entries = new Entries;  // entries are handed out by address for the process's life
  return *entries;
}

}  // namespace

void PolymorphicTypes::Register(PolymorphicType entry) {
  const TypeDescriptor& type = *entry.Type;
  const std::string module = entry.Module;
  {
    Entries& entries = State();
    std::unique_lock lock(entries.mutex);
    auto& slot = entries.byType[type.Index];
    // An entry is never replaced, so a pointer Find gave stays valid.
    if (!slot) slot = std::make_unique<const PolymorphicType>(std::move(entry));
    else if (slot->Module != module) return;
  }
  BaseLibrary::RegisterDeclaredType(type, module);
}

const PolymorphicType* PolymorphicTypes::Find(std::type_index type) {
  Entries& entries = State();
  std::shared_lock lock(entries.mutex);
  auto it = entries.byType.find(type);
  return it == entries.byType.end() ? nullptr : it->second.get();
}

}  // namespace Orvendal::ByteParser
