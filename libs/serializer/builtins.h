#pragma once
// The composite built-in codecs (arrays, two-dimensional arrays, raw lists)
// are constructed in sources of their own, one per group, so that no single
// unit instantiates all of them; the registry's state only calls these.
#include <memory>

namespace Orvendal::ByteParser::detail {
template <class C>
std::shared_ptr<const C> MakeBuiltIn();
}  // namespace Orvendal::ByteParser::detail

// In each group's source: the constructor of each of its codecs.
#define ORV_DEFINE_BUILTINS_(Group)                                                      \
  namespace Orvendal::ByteParser::detail {                                              \
  template <class C>                                                                    \
  std::shared_ptr<const C> MakeBuiltIn() {                                              \
    return std::make_shared<const C>();                                                 \
  }                                                                                     \
  Group(ORV_INSTANTIATE_BUILTIN_)                                                       \
  }
#define ORV_INSTANTIATE_BUILTIN_(Ns, Name) template std::shared_ptr<const Ns::Name##DataType> MakeBuiltIn<Ns::Name##DataType>();
