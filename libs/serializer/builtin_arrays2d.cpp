#include "libs/serializer/base_library.h"
#include "libs/serializer/builtins.h"
#include "libs/serializer/composite_data_types.h"

ORV_DEFINE_BUILTINS_(ORV_ARRAY2D_BUILTINS_)
