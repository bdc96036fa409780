#pragma once
// Pools of the flying icons' objects, one kind per pool so that each kind
// has a binding of its own in the container the claim popups share. A pool
// hands out an idle object (activated) or makes one from its template, and
// takes it back with its tweens stopped, reset to scale 1 and switched off;
// it keeps at most its
// idle limit and drops the rest, which stay switched off where they are.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace game::ui {

using UiObject = std::shared_ptr<platform::engine::GameObject>;

class FlyingIconPool {
 public:
  static constexpr std::size_t DefaultMaxIdle = 5;
  using Creator = std::function<UiObject()>;

  FlyingIconPool() = default;
  virtual ~FlyingIconPool() = default;
  FlyingIconPool(const FlyingIconPool&) = delete;
  FlyingIconPool& operator=(const FlyingIconPool&) = delete;

  void Configure(Creator creator, std::size_t maxIdle = DefaultMaxIdle);
  // New objects are copies of `templateObject`, made under `parent` and left
  // off until handed out.
  void ConfigureFromTemplate(std::shared_ptr<platform::engine::GameObject> templateObject,
                             platform::engine::Transform* parent, std::size_t maxIdle = DefaultMaxIdle);

  UiObject Spawn();
  // An object that is not out (returned already, or never handed out) is
  // refused with an error line.
  void Despawn(const UiObject& item);

  std::size_t NumInactive() const { return _idle.size(); }
  std::size_t NumActive() const;
  std::size_t MaxIdle() const { return _maxIdle; }

 protected:
  virtual void OnSpawned(platform::engine::GameObject& item);
  virtual void OnDespawned(platform::engine::GameObject& item);

 private:
  Creator _creator;
  std::size_t _maxIdle = DefaultMaxIdle;
  std::vector<UiObject> _idle;
  std::vector<std::weak_ptr<platform::engine::GameObject>> _out;
};

// Objects carrying a FlyIconGroup.
class FlyIconGroupPool final : public FlyingIconPool {};
class BoostersIconPool final : public FlyingIconPool {};
class CurrenciesIconPool final : public FlyingIconPool {};
class LureCardIconPool final : public FlyingIconPool {};
class RodCardIconPool final : public FlyingIconPool {};
class CardBackIconPool final : public FlyingIconPool {};
class MultipleLureCardIconPool final : public FlyingIconPool {};
class MultipleRodCardIconPool final : public FlyingIconPool {};

}  // namespace game::ui
