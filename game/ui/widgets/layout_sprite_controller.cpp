/*
 * Loads an item's sprite together with its stored layout, then puts the sprite on the image and
 * the layout on its container. SetSpriteWithLayout starts the work and returns at once; the
 * loading coroutine carries its own references, so it needs nothing from the controller
 * afterwards. Setup has to supply the provider before the first request.
 */
#include "game/ui/widgets/layout_sprite_controller.h"

#include "platform/async/task.h"
#include "platform/system/exceptions.h"

namespace game::ui {

namespace engine = platform::engine;
using services::dynamic_assets::RectTransformStruct;

// Overwrites all eight placement properties, so nothing of an earlier item's layout remains in
// them.
void RectTransformStructExtension::ApplyRectTransform(engine::RectTransform& rect, const RectTransformStruct& snapshot) {
  rect.SetLocalPosition({snapshot.Position[0], snapshot.Position[1], snapshot.Position[2]});
  rect.SetAnchoredPosition({snapshot.AnchoredPosition[0], snapshot.AnchoredPosition[1]});
  rect.SetLocalEulerAngles({snapshot.RotationEuler[0], snapshot.RotationEuler[1], snapshot.RotationEuler[2]});
  rect.SetSizeDelta({snapshot.SizeDelta[0], snapshot.SizeDelta[1]});
  rect.SetLocalScale({snapshot.Scale[0], snapshot.Scale[1], snapshot.Scale[2]});
  rect.SetPivot({snapshot.Pivot[0], snapshot.Pivot[1]});
  rect.SetAnchorMin({snapshot.AnchorMin[0], snapshot.AnchorMin[1]});
  rect.SetAnchorMax({snapshot.AnchorMax[0], snapshot.AnchorMax[1]});
}

namespace {

// Holds what it touches rather than the controller, which may be gone when
// the load ends.
platform::async::Task<> LoadAndApply(std::shared_ptr<LayoutSpriteController::ILayoutSpriteProvider> provider,
                                     std::pair<std::string, LayoutSpriteController::ItemTypeItemId> key,
                                     std::shared_ptr<platform::ui::Image> image,
                                     std::shared_ptr<engine::RectTransform> imageContainer) {
  // Thrown inside the coroutine, so a missing provider ends up in the task like a failed load.
  if (!provider) throw platform::InvalidOperationException("LayoutSpriteController has no item sprite layout provider");
  const auto asset = co_await provider->GetAssetAsync(std::move(key));
  // An empty result changes neither picture nor placement, so the two stay matched.
  if (!asset) co_return;
  if (image) image->SetSprite(asset->first);
  if (imageContainer) RectTransformStructExtension::ApplyRectTransform(*imageContainer, asset->second.Layout);
}

}  // namespace

// The copy shares the provider, so a clone of a controller that was set up can load without its
// own Setup call.
LayoutSpriteController::LayoutSpriteController(const LayoutSpriteController& other)
    : Component(other),
      _layoutDefinitions(other._layoutDefinitions),
      _imageContainer(other._imageContainer),
      _image(other._image),
      _itemSpriteLayoutDefinitionProvider(other._itemSpriteLayoutDefinitionProvider) {}

// Points the copied references at the clone's own image and container; without this the clone
// would change the original's. The provider is not remapped and stays shared.
void LayoutSpriteController::OnCloned(const engine::CloneMap& map) {
  map.Remap(_imageContainer);
  map.Remap(_image);
}

void LayoutSpriteController::SetSpriteWithLayout(ItemTypeItemId item, std::optional<std::string> layoutDefinitionsOverride) {
  // The override replaces the layout set for this one request and leaves the stored name
  // untouched.
  LoadAndApply(_itemSpriteLayoutDefinitionProvider, {layoutDefinitionsOverride.value_or(_layoutDefinitions), item}, _image,
               _imageContainer)
      .Forget();
}

}  // namespace game::ui
