#pragma once
// Something that can be switched on and off without knowing what it is: a
// view, a scene object, a logger. Declared here, the lowest module that
// implements it; the interface framework passes it around instead of
// concrete views.
namespace game::networking {

class IActivatable {
 public:
  virtual ~IActivatable() = default;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace game::networking
