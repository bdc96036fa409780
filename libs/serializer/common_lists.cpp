// The member operations, descriptors and codecs of the common lists
// (common_members.h).
#include "libs/serializer/codec_family.h"
#include "libs/serializer/common_members.h"

#define ORV_DEFINE_COMMON_ELEMENT_(E) ORV_COMMON_ELEMENT_(, E)
ORV_COMMON_ELEMENTS_(ORV_DEFINE_COMMON_ELEMENT_)
