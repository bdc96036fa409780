#pragma once
// The collections button as the interface designer lays it out, headless.
#include <memory>

namespace platform::engine {
class GameObject;
}

namespace game::features::collections {

class CollectionsButtonView;

// On `button` itself, the hub's button object, whose button (added when it
// has none) the view presses: the progress label, the shine (stopped) and the
// red dot's anchor inside it.
std::shared_ptr<CollectionsButtonView> BuildCollectionsButtonLayout(platform::engine::GameObject& button);

}  // namespace game::features::collections
