#pragma once
// The two halves of a view entry: the data holding one screen's state record
// in a reactive property, and the system that writes it. Readers subscribe
// to State(); writers set WriteState(). A record is a value with defaulted
// equality, so a plain set of an equal record announces nothing.
#include <memory>
#include <utility>

#include "platform/reactive/reactive_property.h"

namespace Quellbay::Utils {

// A state record that a view binds directly: shown while enabled.
class IViewEntryState {
 public:
  virtual ~IViewEntryState() = default;
  virtual bool Enabled() const = 0;
};

class IViewEntryData {
 public:
  virtual ~IViewEntryData() = default;
  virtual void Reset() = 0;
};

// The entry of one state record type.
template <class TState>
class IViewEntryDataOf : public IViewEntryData {
 public:
  virtual const platform::reactive::IReadOnlyReactiveProperty<TState>& State() const = 0;
};

template <class TState>
class ViewEntryDataBase : public IViewEntryDataOf<TState> {
 public:
  using StateType = TState;
  explicit ViewEntryDataBase(TState defaultState = {}) : _state(defaultState), _defaultState(std::move(defaultState)) {}

  const platform::reactive::IReadOnlyReactiveProperty<TState>& State() const override { return _state; }
  platform::reactive::IReactiveProperty<TState>& WriteState() { return _state; }
  void Reset() override { _state.SetValue(_defaultState); }

 protected:
  platform::reactive::ReactiveProperty<TState> _state;
  TState _defaultState;
};

class IViewEntrySystem {
 public:
  virtual ~IViewEntrySystem() = default;
  virtual void Reset() = 0;
};

class ViewEntrySystemBase : public IViewEntrySystem {
 public:
  void Reset() override {}
};

}  // namespace Quellbay::Utils
