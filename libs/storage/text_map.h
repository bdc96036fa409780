#pragma once
#include <string>

#include "libs/serializer/collection_types.h"

namespace Orvendal::BalanceStorage {

// Language code to text: the value type of every localised column.
using TextMap = Types::Dictionary<std::string, std::string>;

}  // namespace Orvendal::BalanceStorage
