#pragma once
// Small interactive widgets: a control that tells a tap from a press and
// hold, an animated on/off switch, and a button that copies a text to the
// clipboard and briefly shows a hint.
#include <cstdint>
#include <memory>

#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class ExtendedButton final : public platform::ui::Selectable,
                             public platform::ui::IPointerDownHandler,
                             public platform::ui::IPointerUpHandler,
                             public platform::ui::IPointerExitHandler,
                             public platform::ui::IPointerClickHandler {
 public:
  enum class InternalStates : int32_t { Disabled = 0, Ready = 1, Interacted = 2, Tapped = 3, HoldStarted = 4, HoldEnded = 5 };

  ExtendedButton() = default;
  // A copy starts with no listeners.
  ExtendedButton(const ExtendedButton& other) : Selectable(other), _holdThreshold(other._holdThreshold) {}

  float _holdThreshold = 0.5f;
  platform::Event<> OnTap;
  // True when pressed, false when released.
  platform::Event<bool> OnPress;
  // True when the hold starts, false when it ends.
  platform::Event<bool> OnHold;

  InternalStates State() const { return _currentSate; }

  void OnPointerDown(platform::ui::PointerEventData& data) override;
  void OnPointerUp(platform::ui::PointerEventData& data) override;
  void OnPointerExit(platform::ui::PointerEventData& data) override;
  void OnPointerClick(platform::ui::PointerEventData&) override {}

 protected:
  void OnEnable() override { _currentSate = InternalStates::Ready; }
  void OnDisable() override { _currentSate = InternalStates::Disabled; }
  void Update() override;

 private:
  void Release();

  float _t = 0;
  InternalStates _currentSate = InternalStates::Disabled;
};

class SwitchHandler final : public platform::engine::Component {
 public:
  SwitchHandler() = default;
  SwitchHandler(const SwitchHandler& other)
      : Component(other), _switchBtn(other._switchBtn), _button(other._button), _enabled(other._enabled) {}

  std::shared_ptr<platform::engine::Transform> _switchBtn;
  std::shared_ptr<platform::ui::Button> _button;

  const std::shared_ptr<platform::ui::Button>& Button() const { return _button; }
  bool Enabled() const { return _enabled; }
  // A change moves the knob over 0.2 s with the button locked meanwhile.
  void SetEnabled(bool value);
  void SetInitialEnabled(bool value) { _enabled = value; }

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_switchBtn);
    map.Remap(_button);
  }

 private:
  void SetKnobX(float x);

  bool _isInteractable = true;
  float _onValue = 0;
  bool _enabled = false;
  platform::ui::TweenPtr _tween;
};

// Copies its text to the clipboard when its button is clicked.
class TextCopier : public platform::engine::Component {
 public:
  TextCopier() = default;
  TextCopier(const TextCopier& other) : Component(other), _targetText(other._targetText), _copyButton(other._copyButton) {}

  std::shared_ptr<platform::ui::Text> _targetText;
  std::shared_ptr<platform::ui::Button> _copyButton;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_targetText);
    map.Remap(_copyButton);
  }
  virtual void NotifyPlayerAboutSuccess() = 0;

 private:
  platform::DisposablePtr _subscription;
};

// The player's user id (not a secret) with a hint shown for a few seconds.
class UserIdCopier final : public TextCopier {
 public:
  UserIdCopier() = default;
  UserIdCopier(const UserIdCopier& other)
      : TextCopier(other), _idCopiedHint(other._idCopiedHint), _hintShowTime(other._hintShowTime) {}

  std::shared_ptr<platform::engine::GameObject> _idCopiedHint;
  int32_t _hintShowTime = 2;

 protected:
  void NotifyPlayerAboutSuccess() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    TextCopier::OnCloned(map);
    map.Remap(_idCopiedHint);
  }

 private:
  // Another click meanwhile starts a second wait; the first to end hides it.
  static platform::async::Task<> HideAfter(std::weak_ptr<platform::engine::GameObject> hint, int64_t milliseconds);
};

}  // namespace game::ui
