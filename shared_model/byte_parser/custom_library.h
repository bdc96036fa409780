#pragma once
// The game's codec library: registers the shared model's own codecs into the
// serializer's registry once at start-up, before the first record that uses
// one of their types is encoded or decoded; afterwards the registry is only read.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "libs/serializer/base_library.h"

namespace Common::Logic::ByteParser {

// One concrete codec class of the model: its namespace, its name and how to
// make an instance (the parameterless constructor).
struct CodecClass {
  std::string_view Namespace;
  std::string_view Name;
  Orvendal::ByteParser::TypeDescriptor::Codec (*Create)();

  template <class C>
  static CodecClass Of() {
    return {C::kNamespace, C::kName,
            []() -> Orvendal::ByteParser::TypeDescriptor::Codec { return std::make_shared<const C>(); }};
  }
};

class CustomLibrary : public Orvendal::ByteParser::BaseLibrary {
 public:
  // Registers the groups "ByteParser.Enums", "ByteParser.Nullable",
  // "ByteParser.Structs" and "ByteParser.Arrays" in that order, then the
  // localised-dictionary codec last; makes every shared enumeration, key
  // struct and generic value type known by run-time type. A second call does nothing.
  static void Init();

  // Every codec class of the model, in declaration order.
  static const std::vector<CodecClass>& Types();
  // The classes of Types whose namespace is not empty and ends with the text.
  static std::vector<CodecClass> GetByNamespace(std::string_view namespaceEndWith);

  using BaseLibrary::Add;
  // One new instance of each class, registered in order.
  static void Add(std::span<const CodecClass> classes);
};

}  // namespace Common::Logic::ByteParser
