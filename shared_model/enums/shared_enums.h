#pragma once
// Every enumeration the shared model's records, key structs and balance tables use.
#include "libs/serializer/record_decl.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/enums/login_provider.h"
#include "shared_model/enums/quest_type_enum.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/enums/tutorial_configs.h"

namespace Common::Base::Types::Enums {
// Every shared enumeration and the result codes, known by run-time type.
ORV_CODEC_FAMILY(SharedEnums);
}  // namespace Common::Base::Types::Enums
