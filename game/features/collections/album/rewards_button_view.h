#pragma once
// The album's rewards button: its label, the next star reward's picture and
// the place of its red dot. A press is reported, nothing more; the album's
// presenter opens the star progress screen.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/structs/item_keys.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace game::features::collections::star_progress {
class StarRewardView;
}

namespace game::features::collections::album {

class RewardsButtonView final : public platform::engine::Component {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

  RewardsButtonView() = default;
  // A copy keeps the layout's parts, without listeners.
  RewardsButtonView(const RewardsButtonView& other);
  ~RewardsButtonView() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<star_progress::StarRewardView> _starRewardView;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::engine::RectTransform> _redDotParent;

  platform::Event<> OnRewardsPressed;

  const std::shared_ptr<platform::engine::RectTransform>& RedDotParent() const { return _redDotParent; }
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;
  void SetText(const std::string& text);
  // The picture loads on its own; a failed load reaches the error sink.
  void Initialize(ItemTypeItemId reward);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _click;
};

}  // namespace game::features::collections::album
