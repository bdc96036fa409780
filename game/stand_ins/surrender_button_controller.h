#pragma once
// The duel interface's surrender button, until the duel screens exist: only
// its visibility and the freeze of it that the tutorial asks for.
namespace game::stand_ins {

class SurrenderButtonController {
 public:
  virtual ~SurrenderButtonController() = default;
  // Ignored while the visibility is frozen.
  virtual void SetActive(bool value) {
    if (!_locked) _active = value;
  }
  // Freezes the visibility as it is now, or lets it change again.
  virtual void LockActivenessInCurrentState(bool locked) { _locked = locked; }
  bool IsActive() const { return _active; }
  bool IsLocked() const { return _locked; }

 private:
  bool _active = false;
  bool _locked = false;
};

}  // namespace game::stand_ins
