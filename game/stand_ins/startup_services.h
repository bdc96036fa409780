#pragma once
// What start-up calls of the subsystems that are not built yet (the app
// services): the calls only, with their arguments. Each goes to its
// subsystem when that lands. The recording forms
// (recording_startup_services.h) log every call.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/protocol/data/championship_quest_records.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/structs/championship_keys.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

using platform::async::Task;
namespace Dto = ::Common::Protocol::Data;
using ::Common::Base::Types::Structs::ItemValue;
template <class T>
using OptionalList = std::optional<std::vector<T>>;

// App services and SDK bridges.
class IIntegratedService {
 public:
  virtual ~IIntegratedService() = default;
  virtual Task<> Initialise() = 0;
};

}  // namespace game::stand_ins
