#pragma once
// Every composite codec: arrays, two-dimensional arrays, lists,
// dictionaries, ranges and vectors, tuples and polymorphic values.
#include "libs/serializer/array2d_data_types.h"
#include "libs/serializer/array_data_types.h"
#include "libs/serializer/dictionary_data_types.h"
#include "libs/serializer/list_data_types.h"
#include "libs/serializer/object_data_type.h"
#include "libs/serializer/range_data_types.h"
#include "libs/serializer/tuple_data_types.h"
