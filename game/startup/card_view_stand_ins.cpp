#include "game/startup/card_view_stand_ins.h"

#include <string>

#include "game/startup/bindings/asset_address.h"
#include "platform/assets/addressables.h"

namespace game::startup {

std::shared_ptr<platform::engine::RectTransform> BaseCardView::RectTransform() {
  auto rect = GetComponent<platform::engine::RectTransform>();
  if (!_defaultLayout && rect) _defaultLayout.emplace(rect);
  return rect;
}

void BaseCardView::ResetToDefault() {
  if (_defaultLayout) _defaultLayout->ResetToDefault();
}

namespace {
template <class TView>
void RegisterCardViewTemplate(std::string_view name) {
  platform::assets::Addressables::RegisterTemplate(bindings::AssetAddress(name), [name = std::string(name)](const nlohmann::json&) {
    auto card = platform::engine::GameObject::CreateTemplate(name);
    card->AddComponent<platform::engine::RectTransform>();
    card->AddComponent<TView>();
    return card;
  });
}
}  // namespace

void RegisterCardViewTemplates() {
  RegisterCardViewTemplate<LureCardView>("LureCard");
  RegisterCardViewTemplate<RodCardView>("RodCard");
  RegisterCardViewTemplate<RodCardCompactView>("CompactRodCard");
}

}  // namespace game::startup
