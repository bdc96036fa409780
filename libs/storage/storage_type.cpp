/*
 * Holds one process-wide, mutex-guarded list of storage class descriptors, which are added when
 * built and handed out as plain pointers. Columns are gathered along a descriptor's base chain,
 * and items are made through its factory.
 */
#include "libs/storage/storage_type.h"

#include <mutex>

#include "platform/system/exceptions.h"

namespace Orvendal::BalanceStorage {
namespace {

struct Registry {
  std::mutex mutex;
  // Held by pointer, so a descriptor's address survives the vector's growth.
  std::vector<std::unique_ptr<StorageTypeInfo>> types;
};

Registry& TheRegistry() {
  // Never deleted, so descriptors stay valid while other statics are destroyed at exit.
  static Registry* registry = new Registry();
  return *registry;
}

}  // namespace

std::vector<ColumnDecl> StorageTypeInfo::Columns() const {
  std::vector<ColumnDecl> columns;
  for (const StorageTypeInfo* type = this; type; type = type->Base)
    columns.insert(columns.end(), type->OwnColumns.begin(), type->OwnColumns.end());
  return columns;
}

std::shared_ptr<IBaseStorageItem> CreateItem(const StorageTypeInfo& t) {
  if (!t.Create) throw platform::InvalidOperationException("Type - " + t.Name + " has no storage declaration.");
  return t.Create();
}

std::vector<const StorageTypeInfo*> KnownStorageTypes() {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::vector<const StorageTypeInfo*> out;
  out.reserve(registry.types.size());
  for (const auto& type : registry.types) out.push_back(type.get());
  return out;
}

namespace detail {
std::string WithoutNamespace(const std::string& name) {
  size_t start = 0;
  int depth = 0;
  // For "a::b::C<d::E>" start moves to 3, then 6; the inner "::" is skipped at depth 1.
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':') start = i + 2;
  }
  return name.substr(start);
}

// MakeStorageTypeInfo makes the base's descriptor before calling this, so the non-recursive mutex
// is not taken twice.
const StorageTypeInfo& AddStorageType(std::unique_ptr<StorageTypeInfo> info) {
  Registry& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.types.push_back(std::move(info));
  return *registry.types.back();
}
}  // namespace detail

}  // namespace Orvendal::BalanceStorage
