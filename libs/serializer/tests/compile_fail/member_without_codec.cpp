// Expect: OpaqueThing
#include "libs/serializer/record_decl.h"

struct NoCodec {
  int32_t Bits = 0;
};
struct HoldsNoCodec {
  int32_t Id = 0;
  NoCodec OpaqueThing;
  ORV_RECORD(HoldsNoCodec, "Tests")
  ORV_M(Id, 0, Required)
  ORV_M(OpaqueThing, 1, Optional)
};
