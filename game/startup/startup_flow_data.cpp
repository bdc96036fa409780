/*
 * Swaps the operations behind a total-progress object that itself stays the same, then raises the
 * change event once everything is in place.
 */
#include "game/startup/startup_flow_data.h"

namespace game::startup {

void StartupFlowData::UpdateOperations(const std::vector<ExtendedDataPtr>& progressStates) {
  startupSubOperations_ = progressStates;
  subOperationsProgressComposition_ = std::make_shared<ParallelOperationsState>("Startup", startupSubOperations_);
  StartupOperationState->SetProxyProgress(subOperationsProgressComposition_);
  StartupSubOperationsChanged();
}

}  // namespace game::startup
