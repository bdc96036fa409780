#include "game/startup/duel_screen_stand_ins.h"

#include "game/player_state/cards/lure_card_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup {

DuelResultChestStandIn::DuelResultChestStandIn() : _icon(platform::engine::GameObject::Create("DuelResultChestIcon")) {
  _icon->AddComponent<platform::engine::RectTransform>();
}

DuelResultScreenStandIn::DuelResultScreenStandIn(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines)
    : _coroutines(std::move(coroutines)) {
  auto object = platform::engine::GameObject::Create("DailyChallengeBadge");
  object->AddComponent<platform::engine::RectTransform>();
  _badge = object->AddComponent<stand_ins::DailyChallengeBadgeView>();
}

void DuelResultScreenStandIn::Show() {
  _shown = true;
  // The state listens for the claim once the screen is shown.
  _coroutines->DelayedCall([this] {
    if (_shown) ClaimButtonClicked();
  });
}

}  // namespace game::startup
