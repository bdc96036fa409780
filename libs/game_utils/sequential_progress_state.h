#pragma once
// Weighted sub-states run one after another. The progress is the weight of
// the finished items plus the running item's share, over the total weight;
// the name is the running item's when that item overrides names.
#include <string>
#include <vector>

#include "libs/game_utils/progress_reporters.h"

namespace game::startup {

class SequentialProgressState final : public AbstractProgressState,
                                      public IProgressStateTask,
                                      public IProgressStateRoutine {
 public:
  SequentialProgressState(std::string name, std::vector<ExtendedDataPtr> subProgresses);
  SequentialProgressState(std::string name, std::vector<ProgressStatePtr> items);

  float Progress() const override;
  std::optional<std::string> OperationName() const override;

  // Runs every item in order: a task state is awaited, a routine state
  // stepped once per frame, any other state watched once per frame until it
  // is Completed. A failing item fails the run and stays current; the state
  // then stays InProgress. A watched item in Error fails the run too, so it
  // never waits for ever. After each item `progress` hears the progress.
  Task<> RunOperation(ProgressPtr<float> progress = nullptr) override;
  // The run without a reporter, as a routine.
  Routine YieldStep() override;
  std::string_view ClassName() const override { return "SequentialProgressState"; }

 private:
  static Task<> Run(std::shared_ptr<SequentialProgressState> self, ProgressPtr<float> progress);

  std::vector<ExtendedDataPtr> subProgresses_;
  float totalWeight_ = 0;
  std::string name_;
  ExtendedDataPtr current_;
  float completedWeight_ = 0;
};

}  // namespace game::startup
