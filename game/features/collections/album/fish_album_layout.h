#pragma once
// The fish album as the interface designer lays it out, headless: the
// album's view with its header, close button, area list, grid, star progress
// and rewards button; the cell prototype and the pool's parent; and the
// installer that carries them. Registered as the template of the interface
// part "FishAlbum/FishAlbum".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine
namespace game::ui {
class FishAlbumItemView;
}

namespace game::features::collections::album {

class FishAlbumView;
class FishAlbumViewInstaller;

// The interface part and the address its template is registered under.
inline constexpr const char* FishAlbumLayoutPart = "FishAlbum/FishAlbum";
std::string FishAlbumLayoutAddress();

struct FishAlbumLayout {
  std::shared_ptr<platform::engine::GameObject> Root;
  std::shared_ptr<FishAlbumView> View;
  std::shared_ptr<ui::FishAlbumItemView> ItemPrototype;
  std::shared_ptr<platform::engine::Transform> Pool;
  std::shared_ptr<FishAlbumViewInstaller> Installer;
};

// Under `parent`, a holder of 1920 x 1080 carrying the installer, with the
// view inactive (as a popup starts), the prototype inactive and the pool's
// parent inactive.
FishAlbumLayout BuildFishAlbumLayout(platform::engine::Transform* parent = nullptr);
// The same as a template. Designer values by field name: the four red-dot
// offsets ("_locationsRedDotDelta", ... as [x, y]) and the cells' hold
// threshold ("_holdThreshold", seconds); missing or mistyped ones keep the
// defaults.
std::shared_ptr<platform::engine::GameObject> MakeFishAlbumLayout(const nlohmann::json& designerValues);
void RegisterFishAlbumLayouts();

}  // namespace game::features::collections::album
