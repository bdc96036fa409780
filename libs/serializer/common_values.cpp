// The member operations, descriptors and codecs of the common plain values
// and of text (common_members.h).
#include "libs/serializer/codec_family.h"
#include "libs/serializer/common_members.h"

#define ORV_DEFINE_COMMON_VALUE_(V) ORV_COMMON_VALUE_(, V)
ORV_COMMON_VALUES_(ORV_DEFINE_COMMON_VALUE_)
ORV_COMMON_TEXT_()
