#pragma once
// Every key struct of the shared model.
#include "shared_model/structs/championship_keys.h"
#include "shared_model/structs/duel_keys.h"
#include "shared_model/structs/fishing_keys.h"
#include "shared_model/structs/item_keys.h"
#include "shared_model/structs/quest_keys.h"
#include "shared_model/structs/min_max_tuple.h"

namespace Common::Base::Types::Structs {
using Orvendal::ByteParser::KeyStruct;
// The key structs and range tuples, and lists of each.
ORV_CODEC_FAMILY(KeyStructs);
ORV_CODEC_FAMILY(KeyStructLists);
}  // namespace Common::Base::Types::Structs
