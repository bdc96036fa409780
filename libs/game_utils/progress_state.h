#pragma once
// Progress states: how far a long operation has come (0 to 1), what it is
// called and where it is in its life. They nest: parents combine children by
// weight, and the loading screen follows the root. All of them belong to the
// main thread and are held by shared pointer, because runs and routines keep
// the state they work on alive.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reactive/reactive_property.h"

namespace game::startup {

enum class ProgressStates : int32_t { ReadyToStart = 0, InProgress = 1, Completed = 2, Error = 3, Restart = 4 };

std::string ToString(ProgressStates state);

using ProgressStateProperty = platform::reactive::IReadOnlyReactiveProperty<ProgressStates>;

class IProgressState : public std::enable_shared_from_this<IProgressState> {
 public:
  virtual ~IProgressState() = default;
  virtual float Progress() const = 0;
  // Unset until someone names the operation.
  virtual std::optional<std::string> OperationName() const = 0;
  virtual const ProgressStateProperty& State() const = 0;
  virtual std::string ToString() const = 0;
};

using ProgressStatePtr = std::shared_ptr<IProgressState>;

struct IProgressStateExtension {
  static bool Completed(const IProgressState& state) { return state.State().Value() == ProgressStates::Completed; }
};

// The weight and name of a sub-state inside its parent.
class IProgressExtendedData : public virtual IProgressState {
 public:
  virtual float Multiplier() const = 0;
  virtual bool OverrideName() const = 0;
  virtual std::optional<std::string> OverridenName() const = 0;
  virtual ProgressStatePtr ProgressState() const = 0;
};

using ExtendedDataPtr = std::shared_ptr<IProgressExtendedData>;

// The base of the reporters: a progress, a name and a state that only the
// reporter itself moves.
class AbstractProgressState : public virtual IProgressState {
 public:
  float Progress() const override { return progress_; }
  virtual void SetProgress(float progress) { progress_ = progress; }
  std::optional<std::string> OperationName() const override { return operationName_; }
  virtual void SetOperationName(std::optional<std::string> name) { operationName_ = std::move(name); }
  const ProgressStateProperty& State() const override { return *state_; }

  void Start() { SetInProgressState(); }
  virtual AbstractProgressState& Complete();

  // "<class> <name> progress:<progress> state: <state>"
  std::string ToString() const override;
  virtual std::string_view ClassName() const = 0;

 protected:
  using StateCell = platform::reactive::ReactiveProperty<ProgressStates>;

  void SetReadyToStartState() { state_->SetValue(ProgressStates::ReadyToStart); }
  void SetInProgressState() { state_->SetValue(ProgressStates::InProgress); }
  void SetCompletedState() { state_->SetValue(ProgressStates::Completed); }
  void SetErrorState() { state_->SetValue(ProgressStates::Error); }
  // For updates that arrive after the reporter may be gone.
  std::weak_ptr<StateCell> StateHandle() const { return state_; }

 private:
  float progress_ = 0;
  std::optional<std::string> operationName_;
  std::shared_ptr<StateCell> state_ = std::make_shared<StateCell>(ProgressStates::ReadyToStart);
};

// A weighted, optionally renamed entry of a parent; it forwards to the state
// it wraps, which a factory may make on first use.
class SubProgress final : public IProgressExtendedData {
 public:
  using Factory = std::function<ProgressStatePtr()>;

  explicit SubProgress(ProgressStatePtr progress) : SubProgress(1, std::move(progress), false) {}
  SubProgress(std::string name, ProgressStatePtr progress);
  SubProgress(float multiplier, ProgressStatePtr progress, bool overrideName);
  SubProgress(float multiplier, ProgressStatePtr progress, bool overrideName, std::string overridenName);
  explicit SubProgress(Factory progressFactory) : SubProgress(1, std::move(progressFactory), false) {}
  SubProgress(std::string name, Factory progressFactory);
  SubProgress(float multiplier, Factory progressFactory, bool overrideName);
  SubProgress(float multiplier, Factory progressFactory, bool overrideName, std::string overridenName);

  float Multiplier() const override { return multiplier_; }
  bool OverrideName() const override { return overrideName_; }
  std::optional<std::string> OverridenName() const override { return overridenName_; }
  // The wrapped state; made by the factory on the first call when none was given.
  ProgressStatePtr ProgressState() const override;

  float Progress() const override { return Wrapped().Progress(); }
  std::optional<std::string> OperationName() const override { return Wrapped().OperationName(); }
  const ProgressStateProperty& State() const override { return Wrapped().State(); }
  // "SubProgress <name> progress: <wrapped text> overrideName:<flag> mult: <weight>"
  std::string ToString() const override;

 private:
  // NullReferenceException without a state or a factory that makes one.
  IProgressState& Wrapped() const;

  Factory progressFactory_;
  float multiplier_;
  bool overrideName_;
  std::optional<std::string> overridenName_;
  mutable ProgressStatePtr progressState_;
};

}  // namespace game::startup
