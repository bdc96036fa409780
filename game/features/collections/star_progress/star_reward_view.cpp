/*
 * Shows one reward at a time by switching on the layout part that fits its kind and switching off
 * the one before. SetRewardAsync settles what is shown and either fills a card on the spot or
 * hands an icon to LoadIconAsync, which waits for the sprite. Another reward may arrive while that
 * load is suspended, so the two methods agree through `_reward` and `_pictureMissing`. Setup must
 * have run first, since the services are used unchecked.
 */
#include "game/features/collections/star_progress/star_reward_view.h"

#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/collections/star_progress/reward_icon.h"
#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/cards/simple_card_data.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;

void ShowPart(const std::shared_ptr<platform::engine::Component>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}

void ShowObject(const std::shared_ptr<platform::engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Value is left out, so 100 and 500 of one currency are the same item; the sprite is looked up by
// type and id alone.
bool SameItem(const ::Common::Base::Types::Structs::ItemValue& a, const ::Common::Base::Types::Structs::ItemValue& b) {
  return a.Type == b.Type && a.Id == b.Id;
}

}  // namespace

void StarRewardView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &StarRewardView::Setup, container, arguments);
}

void StarRewardView::Setup(std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                           std::shared_ptr<RodCardFactory> rodCardDataFactory,
                           std::shared_ptr<services::dynamic_assets::StarProgressSpriteProvider> starProgressSpriteProvider,
                           std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider) {
  _lureCardsSystem = std::move(lureCardsSystem);
  _rodCardDataFactory = std::move(rodCardDataFactory);
  _starProgressSpriteProvider = std::move(starProgressSpriteProvider);
  _gameBalancingProvider = std::move(gameBalancingProvider);
}

// Only the layout's parts need a counterpart in the clone; the services stay shared with the
// source.
void StarRewardView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_locationRewardIcon);
  map.Remap(_currencyRewardIcon);
  map.Remap(_chestRewardIcon);
  map.Remap(_boosterRewardIcon);
  map.Remap(_lureCard);
  map.Remap(_rodCard);
  map.Remap(_rodPartCard);
}

// Null for a kind without an icon and also for an icon the layout left unset; SetRewardAsync then
// goes on to the card kinds.
std::shared_ptr<RewardIcon> StarRewardView::IconFor(ItemType type) const {
  switch (type) {
    case ItemType::Currency: return _currencyRewardIcon;
    case ItemType::Chests: return _chestRewardIcon;
    case ItemType::Boosters: return _boosterRewardIcon;
    case ItemType::LocationReward: return _locationRewardIcon;
    default: return nullptr;
  }
}

void StarRewardView::HidePrevious() {
  // `_reward` holds a default value until the first call, so its type alone cannot tell whether a
  // part was shown.
  if (!_isSet) return;
  if (const auto icon = IconFor(_reward.Type)) ShowObject(icon->Container, false);
  if (_reward.Type == ItemType::Lure) ShowPart(_lureCard, false);
  if (_reward.Type == ItemType::Rod) ShowPart(_rodCard, false);
  if (player_state::CardDataUtils::IsRodPart(_reward.Type)) ShowPart(_rodPartCard, false);
}

platform::async::Task<> StarRewardView::SetRewardAsync(ItemValue reward, platform::async::CancellationToken token) {
  // Resolved before the comparison, so a card and the lure or rod it stands for count as one
  // reward. The amount is kept.
  if (reward.Type == ItemType::Card) {
    const ItemTypeItemId item = _gameBalancingProvider->GetLureOrRodItemFromCardItem(ItemTypeItemId(ItemType::Card, reward.Id));
    reward.Type = item.ItemType;
    reward.Id = item.ItemId;
  }
  // During a running load `_pictureMissing` is still false, so a repeat of the same reward returns
  // a finished task without waiting for that load.
  if (_isSet && !_pictureMissing && SameItem(_reward, reward)) return platform::async::Task<>::CompletedTask();
  // Reads the old `_reward`, so it must come before the assignment.
  HidePrevious();
  _reward = reward;
  _isSet = true;
  _pictureMissing = false;
  if (const auto icon = IconFor(reward.Type)) {
    ShowObject(icon->Container, true);
    // The shared pointer keeps the view alive while the load is suspended.
    return LoadIconAsync(platform::engine::SharedOf(*this), icon, reward, std::move(token));
  }
  if (reward.Type == ItemType::Rod) {
    ShowPart(_rodCard, true);
    _rodCard->AllowAsyncIconDownload = true;
    _rodCard->SetData(_rodCardDataFactory->SetupCard(reward.Id));
  } else if (reward.Type == ItemType::Lure) {
    ShowPart(_lureCard, true);
    _lureCard->AllowAsyncIconDownload = true;
    _lureCard->SetData(_lureCardsSystem->GetLureCardById(reward.Id));
  } else if (player_state::CardDataUtils::IsRodPart(reward.Type)) {
    ShowPart(_rodPartCard, true);
    _rodPartCard->SetData(player_state::SimpleCardData{player_state::SimpleCardType::RodPart,
                                                       player_state::CardDataUtils::EncodeRodPart(reward), reward.Value});
    _rodPartCard->ToggleAmount(false);
  }
  // Cards and unknown kinds end here; a picture that a card downloads on its own is not awaited.
  return platform::async::Task<>::CompletedTask();
}

platform::async::Task<> StarRewardView::LoadIconAsync(std::shared_ptr<StarRewardView> self, std::shared_ptr<RewardIcon> icon,
                                                      ItemValue reward, platform::async::CancellationToken token) {
  std::shared_ptr<platform::engine::Sprite> sprite;
  std::exception_ptr failure;
  try {
    // Named: g++ 12 destroys some temporaries of a suspended co_await twice.
    auto loading = self->_starProgressSpriteProvider->GetAssetAsync(ItemTypeItemId(reward.Type, reward.Id), token);
    sprite = co_await loading;
  } catch (...) {
    failure = std::current_exception();
  }
  // A later reward has taken the view over: this picture is no longer wanted.
  const bool stillShown = self->_isSet && SameItem(self->_reward, reward);
  // A stale load's failure leaves the flag alone, as it now belongs to the newer reward, but is
  // still rethrown to its own caller.
  if (failure) {
    // Not shown after all: the same reward again loads it anew.
    if (stillShown) self->_pictureMissing = true;
    std::rethrow_exception(failure);
  }
  // If chest 2 was set while currency 1 was loading, the items differ and the sprite is dropped.
  // If currency 1 has been set again by then, they match once more and the late sprite still fits.
  if (stillShown && icon->Icon) icon->Icon->SetSprite(std::move(sprite));
}

std::shared_ptr<platform::engine::RectTransform> StarRewardView::GetRewardRectTransform() const {
  if (!_isSet) return nullptr;
  if (const auto icon = IconFor(_reward.Type)) return icon->Icon ? icon->Icon->GetComponent<platform::engine::RectTransform>() : nullptr;
  if (_reward.Type == ItemType::Rod && _rodCard) return _rodCard->RectTransform();
  if (_reward.Type == ItemType::Lure && _lureCard) return _lureCard->RectTransform();
  return nullptr;
}

}  // namespace game::features::collections::star_progress
