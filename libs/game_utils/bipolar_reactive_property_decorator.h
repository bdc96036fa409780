#pragma once
// A boolean property whose published value is the conjunction of two inputs:
// the decorated property receives the second input while the first is true,
// and false otherwise. Subscribers are those of the decorated property.
#include "platform/reactive/reactive_property.h"

namespace Quellbay::Utils {

class BipolarReactivePropertyDecorator final : public platform::reactive::IReactiveProperty<bool> {
 public:
  // `original` is not owned and must outlive the decorator.
  explicit BipolarReactivePropertyDecorator(platform::reactive::IReactiveProperty<bool>& original)
      : _original(original) {}

  // Both inputs, from the decorator's own fields.
  bool Value() const override { return _firstValue && _secondValue; }
  void SetValue(bool value) override {
    _firstValue = value;
    Publish(false);
  }
  void SetValueAndForceNotify(bool value) override {
    _firstValue = value;
    Publish(true);
  }
  bool SecondValue() const { return _secondValue; }
  void SetSecondValue(bool value) {
    _secondValue = value;
    Publish(false);
  }
  bool HasValue() const override { return _original.HasValue(); }

  using platform::reactive::IObservable<bool>::Subscribe;
  platform::DisposablePtr Subscribe(platform::reactive::ObserverPtr<bool> observer) const override {
    return _original.Subscribe(std::move(observer));
  }
  platform::reactive::Observable<bool> AsObservable() const override { return _original.AsObservable(); }

 private:
  void Publish(bool force) {
    const bool published = _firstValue && _secondValue;
    if (force)
      _original.SetValueAndForceNotify(published);
    else
      _original.SetValue(published);
  }

  platform::reactive::IReactiveProperty<bool>& _original;
  bool _firstValue = false;
  bool _secondValue = false;
};

}  // namespace Quellbay::Utils
