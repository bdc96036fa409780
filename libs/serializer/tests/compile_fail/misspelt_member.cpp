// Expect: Nmae
#include <optional>
#include <string>

#include "libs/serializer/record_decl.h"

struct Named {
  std::optional<std::string> Name;
  ORV_RECORD(Named, "Tests")
  ORV_M(Nmae, 0, Optional)
};
