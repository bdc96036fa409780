#pragma once
// Sub-states that run together: the progress is their (weighted) mean, the
// state Error as soon as one item is in Error, Completed while all are, and
// InProgress otherwise, re-evaluated on every change of an item. A missing
// item never completes; weighted, it adds 1 to the total weight.
#include <string>
#include <vector>

#include "libs/game_utils/progress_reporters.h"

namespace game::startup {

class ParallelOperationsState final : public AbstractProgressState, public IProgressStateTask {
 public:
  ParallelOperationsState(std::string name, std::vector<ProgressStatePtr> items);
  ParallelOperationsState(std::string name, std::vector<ExtendedDataPtr> weightedItems);
  ~ParallelOperationsState() override;

  float Progress() const override;
  // Ends at the first once-per-frame check at which every item is Completed,
  // or fails (InvalidOperationException naming the item) at the first one at
  // which an item is in Error; `progress` is not used.
  Task<> RunOperation(ProgressPtr<float> progress = nullptr) override;
  std::string_view ClassName() const override { return "ParallelOperationsState"; }

 private:
  void SubscribeItems();
  void Evaluate();
  bool AllCompleted() const;
  ProgressStatePtr FailedItem() const;
  static Task<> Run(std::shared_ptr<ParallelOperationsState> self);

  std::vector<ProgressStatePtr> items_;
  std::vector<ExtendedDataPtr> weightedItems_;
  bool useWeights_ = false;
  float totalWeight_ = 0;
  std::vector<platform::DisposablePtr> subscriptions_;
};

}  // namespace game::startup
