#include "shared_model/protocol/operations/all_operations.h"

namespace Common::Protocol::CustomOperations {

template <class TOperation>
std::shared_ptr<const TOperation> Operations::Create() {
  std::shared_ptr<TOperation> operation = TOperation::New();
  Add(operation);
  return operation;
}

// Each member registers itself as it is made, in declaration order, before
// the body checks the whole set.
#define ORV_CREATE_OPERATION_(Class, Member) , Member(Create<Class>())
Operations::Operations() : HttpOperations() ORV_CUSTOM_OPERATIONS_(ORV_CREATE_OPERATION_) { ValidateOperations(); }
#undef ORV_CREATE_OPERATION_

Operations::~Operations() = default;

}  // namespace Common::Protocol::CustomOperations
