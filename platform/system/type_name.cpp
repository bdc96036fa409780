/*
 * Asks the C++ ABI library for a type's readable name, in an allocated buffer that is freed once
 * its text has been copied.
 */
#include "platform/system/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string DemangledName(const char* mangledName) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangledName);
}

}  // namespace platform
