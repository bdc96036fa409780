#pragma once
// The element trees of the card views, as the card templates lay them out:
// the view, its rectangle, tap receiver and group opacity on the card's own
// object, each element a named child with its rectangle. The templates set
// the designer values on top; the hub builds its lure cards the same way.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/value_types.h"

namespace platform::engine {
class GameObject;
}

namespace game::ui {

class LureCardView;
class RodCardView;
class RodCardCompactView;
class SimpleRodCardView;

struct CardViewLayout {
  platform::engine::Vector2 Size{300, 420};
  // The names of the frame parts that take the rarity's look.
  std::vector<std::string> RarityFrames{"Frame"};
  platform::engine::Vector2 ProgressBarSize{240, 24};
};

std::shared_ptr<LureCardView> BuildLureCardView(platform::engine::GameObject& card, const CardViewLayout& layout = {});
std::shared_ptr<RodCardView> BuildRodCardView(platform::engine::GameObject& card, const CardViewLayout& layout = {});
std::shared_ptr<RodCardCompactView> BuildRodCardCompactView(platform::engine::GameObject& card,
                                                            const CardViewLayout& layout = {});
std::shared_ptr<SimpleRodCardView> BuildSimpleRodCardView(platform::engine::GameObject& card);

}  // namespace game::ui
