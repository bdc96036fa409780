#pragma once
// A raw image fed by a camera: at start a render texture the size of the
// image is made and set as both the camera's target and the image's
// texture; it is destroyed with the component. Each step leaves a
// breadcrumb with the crash reporter, so a device that fails to allocate
// it can be told apart.
#include <memory>
#include <utility>

#include "platform/engine/asset_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class RenderTextureInitFromImage final : public platform::engine::Component {
 public:
  RenderTextureInitFromImage() = default;
  RenderTextureInitFromImage(const RenderTextureInitFromImage& other)
      : Component(other),
        _camera(other._camera),
        _image(other._image),
        _depth(other._depth),
        _graphicsFormat(other._graphicsFormat) {}

  std::shared_ptr<platform::engine::Camera> _camera;
  std::shared_ptr<platform::ui::RawImage> _image;
  int _depth = 8;
  platform::engine::GraphicsFormat _graphicsFormat = platform::engine::GraphicsFormat::R8G8B8A8_UNorm;

  const std::shared_ptr<platform::engine::RenderTexture>& RenderTexture() const { return _renderTexture; }
  // The image's size beside its parent, each side rounded up to a power of
  // two (at most 2048); the doubled extents are logged as an error.
  std::pair<int, int> GetOptimalSize() const;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_camera);
    map.Remap(_image);
  }

 private:
  std::shared_ptr<platform::engine::RenderTexture> _renderTexture;
};

// A world-space text that draws nothing itself: its text is copied to each
// of its sub-texts, in order.
class DuplicatorWorldText final : public platform::engine::Component {
 public:
  DuplicatorWorldText() = default;
  DuplicatorWorldText(const DuplicatorWorldText& other)
      : Component(other), _subTextItems(other._subTextItems), _lastText(other._lastText) {}

  std::vector<std::shared_ptr<platform::ui::Text>> _subTextItems;

  const std::string& text() const { return _lastText; }
  void SetText(std::string value);
  // Its own rebuild and geometry update draw nothing.
  void Rebuild(platform::ui::CanvasUpdate) {}
  void UpdateGeometry() {}

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    for (auto& item : _subTextItems) map.Remap(item);
  }

 private:
  std::string _lastText;
};

}  // namespace game::ui
