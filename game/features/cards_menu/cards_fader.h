#pragma once
// Dims the cards of a carousel by their distance from the centred card.
#include <memory>
#include <vector>

#include "game/features/cards_menu/cards_fader_settings.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class BaseCardView;
}

namespace game::features::cards_menu {

class ICardsFader : public platform::IDisposable {
 public:
  // The card at position i of `cardsRightToLeft` takes the fade curve's
  // opacity at the distance between i and `activeIndex`, a fractional
  // position.
  virtual void Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>& cardsRightToLeft, float activeIndex) = 0;
};

class CardsFader final : public ICardsFader {
 public:
  using Dependencies = platform::di::Deps<CardsFaderSettings>;
  using Interfaces = platform::di::Contracts<ICardsFader>;
  explicit CardsFader(std::shared_ptr<CardsFaderSettings> settings) : _settings(std::move(settings)) {}

  void Fade(const std::vector<std::shared_ptr<ui::BaseCardView>>& cardsRightToLeft, float activeIndex) override;
  void Dispose() override {}

 private:
  std::shared_ptr<CardsFaderSettings> _settings;
};

}  // namespace game::features::cards_menu
