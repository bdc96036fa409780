#pragma once
// The hub's part of the main screen's collections button: the laid-out view
// served as the button's face (the hub's red dot reads it), the progress
// text's provider, and the presenter, made at once.
#include <memory>

#include "game/ui/hub_faces.h"

namespace game::features::collections {

class CollectionsButtonView;

class CollectionButtonInstaller final : public ui::HubButtonInstallerBase {
 public:
  // Required; an empty field fails the install with its name.
  std::shared_ptr<CollectionsButtonView> _collectionsButtonView;

  void Install(platform::di::DiContainer& container) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections
