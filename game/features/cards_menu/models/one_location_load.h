#pragma once
// A tab's area change loads the new area once: a second request while the
// load runs starts none. The flag is shared with the loader's completion,
// which may outlive the tab's model.
#include <cstdint>
#include <memory>

#include "game/services/location_loading/screen_location_loader.h"

namespace game::features::cards_menu {

class OneLocationLoad {
 public:
  explicit OneLocationLoad(std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> loader)
      : _loader(std::move(loader)) {}

  void Load(int32_t area) {
    if (*_switching) return;
    *_switching = true;
    _loader->LoadLevel(area, [switching = _switching] { *switching = false; }, true);
  }
  bool InProgress() const { return *_switching; }

 private:
  std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> _loader;
  std::shared_ptr<bool> _switching = std::make_shared<bool>(false);
};

}  // namespace game::features::cards_menu
