/*
 * Lends out flying icon objects and tracks them in two lists: idle ones are owned by the pool,
 * those handed out are only watched through weak pointers. Spawn moves an object from the first
 * list to the second, or makes a new one, and Despawn moves it back. A pool must be configured
 * before its first Spawn, which otherwise throws.
 */
#include "game/ui/rewards_claim/flying_icon_pools.h"

#include <algorithm>

#include "libs/foundation/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/tween.h"
#include "platform/system/exceptions.h"

namespace game::ui {

void FlyingIconPool::Configure(Creator creator, std::size_t maxIdle) {
  _creator = std::move(creator);
  _maxIdle = maxIdle;
}

void FlyingIconPool::ConfigureFromTemplate(std::shared_ptr<platform::engine::GameObject> templateObject,
                                           platform::engine::Transform* parent, std::size_t maxIdle) {
  if (!templateObject) throw platform::ArgumentNullException("templateObject");
  // Held weakly so that the pool does not keep the parent alive. The separate flag tells a parent
  // that has since been destroyed, which throws, from none having been given, which is allowed.
  std::weak_ptr<platform::engine::Transform> holder;
  if (parent) holder = platform::engine::SharedOf(*parent);
  Configure(
      [templateObject, holder, parented = parent != nullptr] {
        const auto at = holder.lock();
        if (parented && !at) throw platform::InvalidOperationException("The flying icons' holder is gone.");
        auto copy = platform::engine::Instantiate(*templateObject, at.get());
        copy->SetActive(false);
        return copy;
      },
      maxIdle);
}

UiObject FlyingIconPool::Spawn() {
  UiObject item;
  if (!_idle.empty()) {
    // The object returned last goes out first.
    item = std::move(_idle.back());
    _idle.pop_back();
  } else {
    if (!_creator) throw platform::InvalidOperationException("The flying icon pool has no template.");
    item = _creator();
    if (!item) throw platform::InvalidOperationException("The flying icon pool's template made no object.");
  }
  _out.push_back(item);
  OnSpawned(*item);
  return item;
}

std::size_t FlyingIconPool::NumActive() const {
  return static_cast<std::size_t>(std::count_if(_out.begin(), _out.end(), [](const auto& held) { return !held.expired(); }));
}

void FlyingIconPool::Despawn(const UiObject& item) {
  // Objects destroyed while out are forgotten.
  std::erase_if(_out, [](const auto& held) { return held.expired(); });
  // A null item, like one that is not out, ends up in the refusal below, so nothing can enter the
  // idle list twice.
  const auto out = item ? std::find_if(_out.begin(), _out.end(), [&](const auto& held) { return held.lock() == item; })
                        : _out.end();
  if (out == _out.end()) {
    Orvendal::Logger::Log::Error("A flying icon '{0}' was returned to its pool that does not have it out; the return is refused",
                                 item ? item->name() : std::string("null"));
    return;
  }
  _out.erase(out);
  // Runs for objects over the limit too, so those are also stopped and switched off.
  OnDespawned(*item);
  // Past the limit the object is not kept; it stays off where it is.
  if (_idle.size() < _maxIdle) _idle.push_back(item);
}

void FlyingIconPool::OnSpawned(platform::engine::GameObject& item) { item.SetActive(true); }

void FlyingIconPool::OnDespawned(platform::engine::GameObject& item) {
  // A flight's scale change may end in the same frame as its landing: it
  // must not shrink the object again once it is back.
  platform::ui::Tweens::Kill(item.transform());
  item.transform().SetLocalScale({1, 1, 1});
  item.SetActive(false);
}

}  // namespace game::ui
