#pragma once
// The expected codes of an action registry: every value of its one-byte
// code enumeration in ascending order.
#include <cstdint>
#include <vector>

#include "libs/foundation/enum_ext.h"

namespace Common::Protocol {

template <class TCode>
std::vector<uint8_t> ActionCodes() {
  std::vector<uint8_t> bytes;
  for (const TCode code : Orvendal::Extensions::EnumExt::Elements<TCode>()) bytes.push_back(static_cast<uint8_t>(code));
  return bytes;
}

}  // namespace Common::Protocol
