#pragma once
// Type identities with readable names for container messages.
#include <cstddef>
#include <string>
#include <typeinfo>

#include "platform/system/type_name.h"

namespace platform::di {

class TypeId {
 public:
  TypeId() = default;
  explicit TypeId(const std::type_info& type) : info_(&type) {}
  template <class T>
  static TypeId Of() {
    return TypeId(typeid(T));
  }
  std::string Name() const { return platform::DemangledName(*info_); }
  bool IsNone() const { return *info_ == typeid(void); }
  bool operator==(const TypeId& other) const { return *info_ == *other.info_; }
  std::size_t Hash() const { return info_->hash_code(); }
  // The type's own record; two records may stand for one type, which
  // operator== sees and this does not.
  const std::type_info* Record() const { return info_; }

 private:
  const std::type_info* info_ = &typeid(void);
};

struct TypeIdHash {
  std::size_t operator()(const TypeId& id) const { return id.Hash(); }
};

}  // namespace platform::di
