#pragma once
// The readable name of a C++ type ("Orvendal::Common::ItemRarity"), for
// messages; the compiler's mangled name when it cannot be demangled.
#include <string>
#include <typeinfo>

namespace platform {

std::string DemangledName(const char* mangledName);
inline std::string DemangledName(const std::type_info& type) { return DemangledName(type.name()); }

}  // namespace platform
