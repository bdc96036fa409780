/*
 * Fills the reward cards and puts their pictures on when they have loaded. SetData writes the
 * amount at once; booster and rod part cards then start a detached task for the rest. These tasks
 * hold a shared pointer to their own card, which keeps it in memory while they wait, and the
 * booster and level-up tasks also check for destruction afterwards. Inject has to run before
 * SetData on cards that load pictures, since it supplies the services the tasks use. The level-up
 * card instead receives a running sprite task through Setup and its numbers through UpdateModel.
 */
#include "game/ui/cards/reward_card_views.h"

#include "game/player_state/cards/card_data_utils.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/format.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::ui {

namespace engine = platform::engine;
using player_state::SimpleCardData;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

void SimpleCardController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &SimpleCardController::Construct, container, arguments);
}

void SimpleCardController::SetData(SimpleCardData data) {
  // Stored first because GetFormattedAmount reads it. An amount of 5 shows as "5" here and as "x5"
  // on booster and rod part cards, which override the format.
  Data = data;
  if (_amountText) _amountText->SetText(GetFormattedAmount());
  // New data also brings back an amount that was hidden with ToggleAmount(false).
  ToggleAmount(true);
}

void SimpleCardController::ToggleAmount(bool show) {
  if (_amountText) _amountText->gameObject().SetActive(show);
}

platform::async::Task<> SimpleCardController::ShowIconAsync(std::shared_ptr<platform::ui::Image> icon, SimpleCardData data) {
  if (!_spriteProvider) throw platform::InvalidOperationException("The card was not made through its factory");
  // The icon was passed by value, so the widget stays in memory until the sprite arrives.
  auto sprite = co_await _spriteProvider->GetAssetAsync(data);
  icon->SetSprite(std::move(sprite));
}

void BoosterCardController::SetData(SimpleCardData data) {
  SimpleCardController::SetData(data);
  ShowBoosterAsync(engine::SharedOf(*this), data).Forget();
}

platform::async::Task<> BoosterCardController::ShowBoosterAsync(std::shared_ptr<BoosterCardController> self,
                                                                SimpleCardData data) {
  if (self->_icon) co_await self->ShowIconAsync(self->_icon, data);
  // The card may have been destroyed during the wait, so this is checked before the name is
  // written.
  if (self->IsDestroyed() || !self->_boosterName) co_return;
  namespace Grids = ::Common::Storage::GridStorageItems;
  // The table is keyed by item type and id together, with the card id narrowed to 16 bits.
  const auto row = Grids::BoosterGSI::Instance()->Get(
      ItemTypeItemId(::Common::Base::Types::Enums::ItemType::Boosters, static_cast<int16_t>(data.CardId)));
  // An id without a row clears the name, so the text of an earlier booster does not stay on the
  // card.
  self->_boosterName->SetText(row ? row->Name() : std::string());
}

void BoosterCardController::OnCloned(const engine::CloneMap& map) {
  SimpleCardController::OnCloned(map);
  map.Remap(_icon);
  map.Remap(_boosterName);
}

void RodPartCardController::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  // Supplies the sprite provider. Construct is not virtual and this class hides the base's, so
  // each of the two needs its own inject call.
  SimpleCardController::Inject(container, arguments);
  engine::InjectMethod(*this, &RodPartCardController::Construct, container, arguments);
}

void RodPartCardController::SetData(SimpleCardData data) {
  SimpleCardController::SetData(data);
  ShowRodPartAsync(engine::SharedOf(*this), data).Forget();
}

platform::async::Task<> RodPartCardController::ShowRodPartAsync(std::shared_ptr<RodPartCardController> self,
                                                                SimpleCardData data) {
  // For rod parts CardId is an encoded value; the ItemId decoded from it selects the rarity.
  const auto part = player_state::CardDataUtils::DecodeRodPart(data.CardId);
  if (!self->_rarityBalancing || !self->_materialFactory)
    throw platform::InvalidOperationException("The card was not made through its factory");
  const auto rarity = self->_rarityBalancing->GetRarityById(part.ItemId);
  const auto material = self->_materialFactory->Create(rarity);
  // Set before the wait below, so the background already shows the rarity while the picture loads.
  if (self->_background) self->_background->material = material;
  if (self->_icon) co_await self->ShowIconAsync(self->_icon, data);
}

void RodPartCardController::OnCloned(const engine::CloneMap& map) {
  SimpleCardController::OnCloned(map);
  map.Remap(_icon);
  map.Remap(_background);
}

void LevelUpRewardCardController::Setup(SpriteTask sprite, std::optional<std::string> type) {
  SetupAsync(engine::SharedOf(*this), std::move(sprite), std::move(type)).Forget();
}

platform::async::Task<> LevelUpRewardCardController::SetupAsync(std::shared_ptr<LevelUpRewardCardController> self,
                                                                 SpriteTask sprite, std::optional<std::string> type) {
  // Reset ahead of the wait, so a format set while the picture loads is not undone when it
  // arrives.
  self->_countFormat = CountFormat;
  auto picture = co_await sprite;
  if (self->IsDestroyed()) co_return;
  if (self->_icon) self->_icon->SetSprite(std::move(picture));
  // Without a type the template's title stays; cards made by the item factory pass none.
  if (type && self->_titleText) self->_titleText->SetText(*type);
  // Hides the card even if a count has already shown it; the next UpdateModel shows it again.
  self->Hide();
}

void LevelUpRewardCardController::UpdateModel(int32_t count) {
  _count = count;
  // Written before Show, so the card appears with the new count.
  WriteCount();
  Show();
}

void LevelUpRewardCardController::SetCountTextFormat(std::string format) {
  _countFormat = std::move(format);
  // Applies the new format to the current count at once: with a count of 3, "+{0}" turns "3" into
  // "+3".
  WriteCount();
}

void LevelUpRewardCardController::WriteCount() {
  if (_countText) _countText->SetText(platform::FormatText(_countFormat, _count));
}

std::shared_ptr<engine::RectTransform> LevelUpRewardCardController::IconTransform() const {
  // Null when the template has no icon, so callers need to check.
  return _icon ? _icon->GetComponent<engine::RectTransform>() : nullptr;
}

void LevelUpRewardCardController::OnCloned(const engine::CloneMap& map) {
  SimpleModelViewController::OnCloned(map);
  map.Remap(_icon);
  map.Remap(_countText);
  map.Remap(_titleText);
}

LevelUpRewardCardIFactory::LevelUpRewardCardIFactory(
    std::string cardAddress, platform::di::DiContainer& container,
    std::shared_ptr<services::dynamic_assets::ItemSpriteProvider> itemSpriteProvider)
    : BaseCardFactory(std::move(cardAddress), container), _itemSpriteProvider(std::move(itemSpriteProvider)) {}

std::shared_ptr<LevelUpRewardCardController> LevelUpRewardCardIFactory::Create(ItemTypeItemId item) {
  auto card = Create();
  // The card is returned without waiting for its picture; Setup finishes on its own and hides the
  // card once the picture is on.
  card->Setup(_itemSpriteProvider->GetAssetAsync(item), std::nullopt);
  return card;
}

}  // namespace game::ui
