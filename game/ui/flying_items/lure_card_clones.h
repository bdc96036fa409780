#pragma once
// The pooled stand-in of a card that flies to the lures button: a pool of
// card views wrapped in untyped spawn and return functions, and a clone made
// to look and sit exactly like the card it stands in for.
#include <functional>
#include <memory>

#include "platform/engine/transform.h"

namespace game::ui {

// The card flight's static helpers; the flight itself inherits them.
struct LureCardClones {
  // Over the card view base TBaseCard.
  template <class TBaseCard>
  class MemoryPoolWrapper {
   public:
    // Takes a T from the pool; hands any card view back to the same pool.
    template <class T, class TPool>
    static MemoryPoolWrapper Create(std::shared_ptr<TPool> pool) {
      MemoryPoolWrapper wrapper;
      wrapper._memoryPoolReference = pool;
      TPool* raw = pool.get();
      wrapper._spawnDelegate = [raw]() -> std::shared_ptr<TBaseCard> { return raw->Spawn(); };
      wrapper._despawnDelegate = [raw](const std::shared_ptr<TBaseCard>& card) {
        raw->Despawn(std::static_pointer_cast<T>(card));
      };
      return wrapper;
    }
    std::shared_ptr<TBaseCard> Spawn() const { return _spawnDelegate(); }
    void Despawn(const std::shared_ptr<TBaseCard>& card) const { _despawnDelegate(card); }

   private:
    std::shared_ptr<void> _memoryPoolReference;
    std::function<std::shared_ptr<TBaseCard>()> _spawnDelegate;
    std::function<void(const std::shared_ptr<TBaseCard>&)> _despawnDelegate;
  };

  // T offers SetData(data), BaseCardData() and RectTransform(). The clone
  // takes the source's data, world position, world rotation and pivot under
  // the new parent, and a scale that matches the source's parent size; its
  // z scale becomes 0.
  template <class T>
  static void CloneCardParameters(T& source, T& clone, platform::engine::RectTransform* newParent) {
    clone.SetData(source.BaseCardData());
    auto& from = *source.RectTransform();
    auto& to = *clone.RectTransform();
    to.SetParent(newParent, true);
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
    to.SetPivot(from.pivot());
    const auto* sourceParent = dynamic_cast<const platform::engine::RectTransform*>(from.parent());
    const platform::engine::Vector2 parentSize = sourceParent ? sourceParent->sizeDelta() : platform::engine::Vector2{};
    const auto cloneSize = to.sizeDelta();
    to.SetLocalScale({parentSize.x / cloneSize.x, parentSize.y / cloneSize.y, 0});
  }
};

}  // namespace game::ui
