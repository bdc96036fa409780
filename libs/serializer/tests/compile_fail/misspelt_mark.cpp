// Expect: Requird
#include "libs/serializer/record_decl.h"

struct Marked {
  int32_t Level = 0;
  ORV_RECORD(Marked, "Tests")
  ORV_M(Level, 0, Requird)
};
