#include "libs/game_utils/parallel_operations_state.h"

#include <algorithm>
#include <functional>

#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::startup {

ParallelOperationsState::ParallelOperationsState(std::string name, std::vector<ProgressStatePtr> items)
    : items_(std::move(items)), totalWeight_(static_cast<float>(items_.size())) {
  SetOperationName(std::move(name));
  SetInProgressState();
  SubscribeItems();
  Evaluate();
}

ParallelOperationsState::ParallelOperationsState(std::string name, std::vector<ExtendedDataPtr> weightedItems)
    : weightedItems_(std::move(weightedItems)), useWeights_(true) {
  SetOperationName(std::move(name));
  SetInProgressState();
  items_.reserve(weightedItems_.size());
  for (const auto& item : weightedItems_) {
    items_.push_back(item);
    totalWeight_ += item ? item->Multiplier() : 1.0f;
  }
  SubscribeItems();
  Evaluate();
}

ParallelOperationsState::~ParallelOperationsState() {
  for (const auto& subscription : subscriptions_) subscription->Dispose();
}

void ParallelOperationsState::SubscribeItems() {
  for (const auto& item : items_) {
    if (!item) continue;
    subscriptions_.push_back(item->State().AsObservable().Skip(1).Subscribe([this](const ProgressStates&) { Evaluate(); }));
  }
}

void ParallelOperationsState::Evaluate() {
  bool allCompleted = true;
  for (const auto& item : items_) {
    if (!item) {
      allCompleted = false;
      continue;
    }
    const ProgressStates state = item->State().Value();
    if (state == ProgressStates::Error) {
      SetErrorState();
      return;
    }
    if (state != ProgressStates::Completed) allCompleted = false;
  }
  if (allCompleted)
    SetCompletedState();
  else
    SetInProgressState();
}

bool ParallelOperationsState::AllCompleted() const {
  return std::all_of(items_.begin(), items_.end(),
                     [](const ProgressStatePtr& item) { return item && IProgressStateExtension::Completed(*item); });
}

ProgressStatePtr ParallelOperationsState::FailedItem() const {
  for (const auto& item : items_)
    if (item && item->State().Value() == ProgressStates::Error) return item;
  return nullptr;
}

float ParallelOperationsState::Progress() const {
  // No weight at all: nothing to average, so the state alone decides.
  if (totalWeight_ <= 0.0f) return IProgressStateExtension::Completed(*this) ? 1.0f : 0.0f;
  float sum = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i]) continue;
    sum += useWeights_ ? items_[i]->Progress() * weightedItems_[i]->Multiplier() : items_[i]->Progress();
  }
  return std::clamp(sum / totalWeight_, 0.0f, 1.0f);
}

Task<> ParallelOperationsState::RunOperation(ProgressPtr<float>) {
  return Run(std::dynamic_pointer_cast<ParallelOperationsState>(shared_from_this()));
}

// A failed item ends the run too: it would never be Completed, and an awaiter
// must not go on as if the work were done.
Task<> ParallelOperationsState::Run(std::shared_ptr<ParallelOperationsState> self) {
  // A named predicate: g++ 12 destroys a closure built inside the co_await expression twice.
  std::function<bool()> ended = [self] { return self->AllCompleted() || self->FailedItem(); };
  co_await platform::async::WaitUntil(std::move(ended));
  if (const auto failed = self->FailedItem())
    throw platform::InvalidOperationException("The parallel progress state '" + self->OperationName().value_or(std::string()) +
                                              "' ended in Error: its item '" + failed->OperationName().value_or(std::string()) +
                                              "' is in Error.");
}

}  // namespace game::startup
