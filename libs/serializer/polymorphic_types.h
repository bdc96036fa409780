#pragma once
// The types a polymorphic value may have: each filed with its code module
// and full name, the pair written in front of such a value, and with what
// the polymorphic codec needs to write, read and show a value it knows only
// by its run-time type. The set is closed: records join it when their codec
// is built, other types through Register; names read from the wire resolve
// against it and the registry's former names only.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "libs/serializer/base_library.h"
#include "libs/serializer/object.h"
#include "libs/serializer/record_json.h"

namespace Orvendal::ByteParser {

struct PolymorphicType {
  const TypeDescriptor* Type = nullptr;
  std::string Module;
  // Writes the value at `mostDerived`, an object of exactly Type, through Type's registered codec.
  void (*Write)(const PolymorphicType& self, BinaryWriter& writer, const void* mostDerived) = nullptr;
  // A shared copy of the value an untyped read of Type gave; null where
  // Type cannot be a value of a base type (a record that is not polymorphic).
  std::shared_ptr<void> (*Share)(Object&& value) = nullptr;
  // Throws `value` as a pointer to Type, for a handler that takes any public base of it; null where Share is.
  void (*ThrowPointer)(void* value) = nullptr;
  Json::Json (*ToJson)(const PolymorphicType& self, const void* mostDerived, bool redact) = nullptr;
  // The value of Type an untyped value holds, or null.
  const void* (*Held)(const Object& value) = nullptr;
};

class PolymorphicTypes {
 public:
  // A type other than a record (a record's codec files its own entry).
  template <class T>
  static void Register(std::string_view module) {
    using Ops = Entry<T>;
    Register(PolymorphicType{&TypeOf<T>(), std::string(module), &Ops::Write, &Ops::Share, &Ops::ThrowPointer, &Ops::ToJson,
                             &Ops::Held});
  }
  // Files the entry and its "Full.Name, Module" with the registry's declared types.
  static void Register(PolymorphicType entry);

  static const PolymorphicType* Find(std::type_index type);
  static const PolymorphicType* Find(const TypeDescriptor& type) { return Find(type.Index); }

 private:
  template <class T>
  struct Entry {
    static void Write(const PolymorphicType&, BinaryWriter& writer, const void* value) {
      BaseLibrary::GetValue<T>()->WriteData(writer, *static_cast<const T*>(value));
    }
    static std::shared_ptr<void> Share(Object&& value) {
      T* held = value.TryGetMutable<T>();
      if (!held) throw platform::InvalidCastException();
      return std::make_shared<T>(std::move(*held));
    }
    static void ThrowPointer(void* value) { throw static_cast<T*>(value); }
    static Json::Json ToJson(const PolymorphicType&, const void* value, bool redact) {
      return Json::ToJson(*static_cast<const T*>(value), redact);
    }
    static const void* Held(const Object& value) { return value.TryGet<T>(); }
  };
};

}  // namespace Orvendal::ByteParser
