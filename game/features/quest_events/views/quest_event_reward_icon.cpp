/*
 * Turns a reward list into one visible widget and remembers that widget's rectangle for later
 * callers. SetContent clears the old state, picks a rod card, lure card, rod-part card or plain
 * icon from the first item, fills it and last of all switches the glow. Of the four kinds, just
 * the plain icon waits for something, namely its sprite. GetActiveContent works after the fill has
 * stored a rectangle and until the next reset, which comes with a new SetContent or when the
 * component is disabled.
 */
#include "game/features/quest_events/views/quest_event_reward_icon.h"

#include "game/features/cards/lure_card_data_factory.h"
#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/cards/lure_card_view.h"
#include "game/ui/cards/reward_card_views.h"
#include "game/ui/cards/rod_card_views.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace {
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;

// An inclusive range check: it relies on the rod-part values standing next to each other in
// ItemType, with ReelRodPart first and LineRodPart last. Reordering the enum would change which
// rewards get the rod-part card.
bool IsRodPart(ItemType type) { return type >= ItemType::ReelRodPart && type <= ItemType::LineRodPart; }

// Parts absent from the layout are skipped here, so a reset works with any subset of them.
// SetContentAsync still dereferences the part it has chosen, so each kind of reward that can
// arrive needs its widget.
void SetShown(const std::shared_ptr<platform::engine::Component>& part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}
}  // namespace

void QuestEventRewardIcon::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventRewardIcon::Construct, container, arguments);
}

void QuestEventRewardIcon::Construct(std::shared_ptr<services::dynamic_assets::MultipleItemSpriteProvider> multipleItemSpriteProvider,
                                     std::shared_ptr<player_state::ICardsSystem> cardsSystem,
                                     std::shared_ptr<RodCardFactory> rodCardDataFactory,
                                     std::shared_ptr<player_state::IGameRulesBalancing> gameBalancingProvider,
                                     std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings) {
  _multipleItemSpriteProvider = std::move(multipleItemSpriteProvider);
  _cardsSystem = std::move(cardsSystem);
  _rodCardDataFactory = std::move(rodCardDataFactory);
  _gameBalancingProvider = std::move(gameBalancingProvider);
  _cardsSettings = std::move(cardsSettings);
}

// Hands the coroutine a shared pointer to this component, so the object outlives the wait for a
// sprite even if other owners let go of it.
platform::async::Task<> QuestEventRewardIcon::SetContent(std::vector<ItemValue> rewards, bool shouldEnableVFX) {
  return SetContentAsync(platform::engine::SharedOf(*this), std::move(rewards), shouldEnableVFX);
}

platform::async::Task<> QuestEventRewardIcon::SetContentAsync(std::shared_ptr<QuestEventRewardIcon> self,
                                                              std::vector<ItemValue> rewards, bool shouldEnableVFX) {
  // The reset comes first, so no two kinds are ever shown together, and GetActiveContent throws
  // while a sprite is still loading instead of returning the old rectangle.
  self->ResetPreviousContent();
  // An empty list shows no widget and stores no rectangle, but the glow is still switched as asked
  // below.
  if (!rewards.empty()) {
    const ItemValue& first = rewards.front();
    ItemTypeItemId item(first.Type, first.Id);
    // A card item is swapped for the lure or rod it stands for, so it takes the same branch as a
    // direct lure or rod reward. The original item stays untouched in first.
    if (item.ItemType == ItemType::Card) item = self->_gameBalancingProvider->GetLureOrRodItemFromCardItem(item);
    if (item.ItemType == ItemType::Rod) {
      const auto card = self->_rodCardDataFactory->SetupCard(item.ItemId);
      SetShown(self->_rodCard, true);
      // Set ahead of SetData so the flag is already in place when the card is filled.
      self->_rodCard->AllowAsyncIconDownload = true;
      self->_rodCard->SetData(card);
      self->TintGlow(static_cast<int>(card->RarityEnum));
      self->_activeContent = self->_rodCard->RectTransform();
    } else if (item.ItemType == ItemType::Lure) {
      const auto card = self->_cardsSystem->GetLureCardById(item.ItemId);
      SetShown(self->_lureCard, true);
      self->_lureCard->AllowAsyncIconDownload = true;
      self->_lureCard->SetData(card);
      self->TintGlow(static_cast<int>(card->RarityEnum));
      self->_activeContent = self->_lureCard->RectTransform();
    } else if (IsRodPart(first.Type)) {
      // The test for this branch reads the type of the original first item, not the type a card
      // was converted to.
      SetShown(self->_rodPartCard, true);
      self->_rodPartCard->SetData(player_state::SimpleCardData{player_state::SimpleCardType::RodPart,
                                                               player_state::CardDataUtils::EncodeRodPart(first), first.Value});
      self->_rodPartCard->ToggleAmount(false);
      self->_activeContent = self->_rodPartCard->RectTransform();
    } else {
      SetShown(self->_icon, true);
      // The whole list goes to the provider, so a bundle of several items gets one common picture.
      // If this throws, the lines below are skipped and the glow stays off from the reset.
      auto sprite = co_await self->_multipleItemSpriteProvider->GetAssetAsync(rewards);
      self->_icon->SetSprite(std::move(sprite));
      self->_activeContent = self->_icon->gameObject().GetComponent<platform::engine::RectTransform>();
    }
  }
  self->ToggleVfx(shouldEnableVFX);
}

// The rarity travels as a plain number and is cast to the settings' own enum, so the numbering of
// the card's rarity and of ItemRarity must agree. Without a glow image or settings the colour is
// left as it was.
void QuestEventRewardIcon::TintGlow(int rarity) {
  if (_glowImage && _cardsSettings)
    _glowImage->SetColor(_cardsSettings->GetColorForRarity(static_cast<player_state::ICardsSettingsAccessor::ItemRarity>(rarity)));
}

// Callers should await the SetContent task first; after the component has been disabled, the
// content must be set again.
std::shared_ptr<platform::engine::RectTransform> QuestEventRewardIcon::GetActiveContent() const {
  if (!_activeContent) throw platform::InvalidOperationException(NoActiveContent);
  return _activeContent;
}

// Fires the trigger without activating the animator's object; that is up to ToggleVfx or
// SetContent with the effect enabled.
void QuestEventRewardIcon::PlayVFX() {
  if (_glowAnimator) _glowAnimator->SetTrigger(VfxPlayTrigger);
}

void QuestEventRewardIcon::ToggleVfx(bool value) {
  SetShown(_glowAnimator, value);
  if (_shineObject) _shineObject->SetActive(value);
}

// Layout parts are redirected to the copy's own objects, and so is the active rectangle, so a copy
// of an already filled icon does not report its template's rectangle. The injected services are
// not remapped.
void QuestEventRewardIcon::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_icon);
  map.Remap(_lureCard);
  map.Remap(_rodCard);
  map.Remap(_rodPartCard);
  map.Remap(_glowImage);
  map.Remap(_glowAnimator);
  map.Remap(_shineObject);
  map.Remap(_activeContent);
}

// Also runs on disable, so an icon that is enabled again stays blank until SetContent is called.
void QuestEventRewardIcon::ResetPreviousContent() {
  SetShown(_lureCard, false);
  SetShown(_rodCard, false);
  SetShown(_rodPartCard, false);
  SetShown(_icon, false);
  ToggleVfx(false);
  _activeContent = nullptr;
}

}  // namespace game::features::quest_events
