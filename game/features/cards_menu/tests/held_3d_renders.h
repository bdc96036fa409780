/*
 * A test-side substitute for a 3D view's model source. Each CreateModel call queues the item id
 * with an unfinished completion source and hands back its task, so a load stays open until the
 * test sets a result or an exception on that entry.
 */
#pragma once
// 3D item views whose models are handed over by the test, in whatever
// order it chooses, and fish models with four material slots.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "game/features/cards_menu/item3d/item_3d_render.h"
#include "platform/async/task.h"
#include "platform/ui/render_pipeline.h"

namespace game::features::cards_menu::testing {

template <class TRender, class TModel>
class HeldModels : public TRender {
 public:
  struct Request {
    int16_t itemId;
    platform::async::TaskCompletionSource<std::shared_ptr<TModel>> source;
  };
  // Entries are only appended here, so index n is the n-th CreateModel call.
  std::deque<Request> requests;

 protected:
  platform::async::Task<std::shared_ptr<TModel>> CreateModel(int16_t itemId) override {
    requests.push_back({itemId, {}});
    return requests.back().source.Task();
  }
};
using HeldLureRender = HeldModels<Lure3dItemRender, fishing::FishController>;
using HeldRodRender = HeldModels<Rod3dItemRender, platform::engine::GameObject>;

inline std::shared_ptr<fishing::FishController> MakeFish(int16_t id, const std::shared_ptr<platform::engine::Material>& own) {
  auto object = platform::engine::GameObject::Create("Fish" + std::to_string(id));
  auto fish = object->AddComponent<fishing::FishController>();
  fish->mesh = object->AddComponent<platform::ui::SkinnedMeshRenderer>();
  // The four slots share one material, so a swap or a revert is checked by comparing the whole
  // list with four copies.
  fish->mesh->materials = {own, own, own, own};
  return fish;
}

}  // namespace game::features::cards_menu::testing
