#pragma once
// The chapter badge that flies from the event-points track to its tab.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace platform::ui {
class Text;
}

namespace game::features::quest_events {

class QuestEventsFlyingChapterButtonView final : public platform::engine::Component {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;

  QuestEventsFlyingChapterButtonView() = default;
  QuestEventsFlyingChapterButtonView(const QuestEventsFlyingChapterButtonView& other)
      : Component(other), _numberLabel(other._numberLabel) {}

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _numberLabel;

  void SetIndex(int32_t index);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::quest_events
