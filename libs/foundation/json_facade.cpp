/*
 * Keeps the installed serialiser in a single slot created on first use.
 */
#include "libs/foundation/json_facade.h"

#include "platform/system/exceptions.h"
#include "platform/system/service_slot.h"

namespace Orvendal::Json {
namespace {
platform::ServiceSlot<ISerializer>& Slot() {
  static platform::ServiceSlot<ISerializer> slot;
  return slot;
}
}  // namespace

// SetInstance has to come before the first call, since an empty slot throws here instead of
// yielding a null reference.
const ISerializer& Serializer::Instance() {
  const ISerializer* serializer = Slot().Get();
  if (!serializer) throw platform::Exception("Serializer not set");
  return *serializer;
}

void Serializer::SetInstance(std::shared_ptr<ISerializer> serializer) { Slot().Install(std::move(serializer)); }

}  // namespace Orvendal::Json
