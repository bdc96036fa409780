#include "shared_model/protocol/operations/operations.h"

namespace Common::Protocol::CustomOperations {

// The members have registered themselves, in declaration order, before this body runs.
Operations::Operations() { ValidateOperations(); }

}  // namespace Common::Protocol::CustomOperations
