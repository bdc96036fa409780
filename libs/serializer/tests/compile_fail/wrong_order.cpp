// Expect: LateMember
#include "libs/serializer/record_decl.h"

struct Gapped {
  int32_t First = 0;
  int32_t LateMember = 0;
  ORV_RECORD(Gapped, "Tests")
  ORV_M(First, 0, Required)
  ORV_M(LateMember, 2, Required)
};
