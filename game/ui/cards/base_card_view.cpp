/*
 * Binds a card record to the widgets of one card view and lets the view be reused for other
 * records. SetData leads to UpdateVisuals, which stores the record and then draws texts, glow,
 * picture and rarity from it; derived views hook in through SetImage and can call LoadIcon.
 * LoadIcon and ResetToDefault share the _iconRequest counter, by which a slow picture load finds
 * out that it is outdated. Taps travel from the click receiver on the same object through one
 * subscription to the Clicked event.
 */
#include "game/ui/cards/base_card_view.h"

#include <typeinfo>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/ui/cards/clickable_card_controller.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/system/type_name.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace engine = platform::engine;

namespace {

// "game::player_state::LureCardData" → "LureCardData".
std::string UnqualifiedName(const std::type_info& type) {
  const auto name = platform::DemangledName(type);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

namespace detail {

// Kept out of the CardRecordAs template so that the name handling stays in this file. typeid on
// the reference yields the record's run-time kind, not BaseCardData.
void ThrowWrongCardRecord(const player_state::BaseCardData& data, const char* kind) {
  throw platform::InvalidCastException(
      platform::FormatText("Unable to cast object of type '{0}' to type '{1}'.", UnqualifiedName(typeid(data)), kind));
}

}  // namespace detail

// The widget pointers copied here still point at the template's widgets until OnCloned remaps
// them. The click receiver, its subscription and the icon counter start fresh, so the copy looks
// up its own receiver.
BaseCardView::BaseCardView(const BaseCardView& other)
    : Component(other),
      _nameText(other._nameText),
      _rarityText(other._rarityText),
      _rarityImages(other._rarityImages),
      _bgRarityImage(other._bgRarityImage),
      _cardIcon(other._cardIcon),
      _selectedGlowRoot(other._selectedGlowRoot),
      _canvasGroup(other._canvasGroup),
      _redDotTarget(other._redDotTarget),
      AllowAsyncIconDownload(other.AllowAsyncIconDownload),
      _spriteFactory(other._spriteFactory),
      _lureLoadDataProvider(other._lureLoadDataProvider),
      _rodLoadDataProvider(other._rodLoadDataProvider),
      _settings(other._settings),
      _cardRarityMaterialFactory(other._cardRarityMaterialFactory),
      _cardsUpgradeSystem(other._cardsUpgradeSystem),
      _equippedIndicatorAllowed(other._equippedIndicatorAllowed) {}

// Needed besides OnDestroy: the subscribed handler holds a raw `this`, which must not outlive the
// view.
BaseCardView::~BaseCardView() {
  if (_clickSubscription) _clickSubscription->Dispose();
}

void BaseCardView::OnCloned(const engine::CloneMap& map) {
  map.Remap(_nameText);
  map.Remap(_rarityText);
  for (auto& image : _rarityImages) map.Remap(image);
  map.Remap(_bgRarityImage);
  map.Remap(_cardIcon);
  map.Remap(_selectedGlowRoot);
  map.Remap(_canvasGroup);
  map.Remap(_redDotTarget);
}

void BaseCardView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &BaseCardView::Construct, container, arguments);
}

void BaseCardView::Construct(std::shared_ptr<SpriteFactory> spriteFactory,
                             std::shared_ptr<LureLoadDataProvider> lureLoadDataProvider,
                             std::shared_ptr<RodLoadDataProvider> rodLoadDataProvider,
                             std::shared_ptr<player_state::ICardsSettingsAccessor> settings,
                             std::shared_ptr<RarityMaterialFactory> cardRarityMaterialFactory,
                             std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem) {
  _spriteFactory = std::move(spriteFactory);
  _lureLoadDataProvider = std::move(lureLoadDataProvider);
  _rodLoadDataProvider = std::move(rodLoadDataProvider);
  _settings = std::move(settings);
  _cardRarityMaterialFactory = std::move(cardRarityMaterialFactory);
  _cardsUpgradeSystem = std::move(cardsUpgradeSystem);
}

std::string BaseCardView::TypeName() const { return UnqualifiedName(typeid(*this)); }

// The returned pointer does not own the rectangle. The fallback goes through RectTransform(), so
// it may be the call that captures the default layout.
engine::RectTransform* BaseCardView::RedDotTarget() {
  if (_redDotTarget) return _redDotTarget.get();
  return RectTransform().get();
}

void BaseCardView::SetData(BaseCardPtr data) {
  if (!data) {
    _data = nullptr;
    return;
  }
  UpdateVisuals(std::move(data));
}

void BaseCardView::UpdateVisuals(BaseCardPtr data) {
  if (!data) return;
  // Stored before the drawing steps because SetRarity reads _data instead of taking a parameter.
  _data = std::move(data);
  if (_nameText) _nameText->SetText(_data->ItemName);
  if (_rarityText) _rarityText->SetText(_data->Rarity);
  SetEquipped(_data->Equipped);
  SetImage();
  SetRarity();
}

void BaseCardView::SetEquipped(bool value) {
  if (_selectedGlowRoot) _selectedGlowRoot->SetActive(value && _equippedIndicatorAllowed);
}

void BaseCardView::AllowEquipIndicator() {
  _equippedIndicatorAllowed = true;
  // Redraws from the bound record, so a card already equipped lights up as soon as the permission
  // is given; without a record the glow stays off.
  SetEquipped(_data && _data->Equipped);
}

void BaseCardView::DisallowEquipIndicator() {
  _equippedIndicatorAllowed = false;
  SetEquipped(false);
}

void BaseCardView::SetAlpha(float alpha) {
  if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

void BaseCardView::UpdateIcon(std::shared_ptr<engine::Sprite> sprite) {
  if (_cardIcon) _cardIcon->SetSprite(sprite);
  UpdateShadeIcon(std::move(sprite));
}

void BaseCardView::SetIconMaterial(std::shared_ptr<engine::Material> material) {
  if (_cardIcon) _cardIcon->material = std::move(material);
}

void BaseCardView::SetRarity() {
  if (!_data || !_settings) return;
  const auto back = _settings->GetBackSpriteForRarity(_data->RarityEnum);
  for (const auto& image : _rarityImages)
    if (image) image->SetSprite(back);
  if (_bgRarityImage) _bgRarityImage->SetSprite(_settings->GetBgSpriteForRarity(_data->RarityEnum));
}

void BaseCardView::FixRect() {
  if (const auto rect = RectTransform()) FillParent(*rect);
}

// The record, the click state and the equip permission are left as they are.
void BaseCardView::ResetToDefault() {
  _defaultLayout.Restore();
  SetAlpha(1);
  // A load still under way must not bring the picture back.
  ++_iconRequest;
  UpdateIcon(nullptr);
}

void BaseCardView::LoadIcon(const services::dynamic_assets::BaseSpriteLoadData& address) {
  // Counted before the early returns, so an immediate load also outdates an earlier asynchronous
  // one. If load 4 is still running when load 5 starts, 4 no longer matches the counter and its
  // sprite is dropped.
  const auto request = ++_iconRequest;
  if (!_spriteFactory) return;
  if (!AllowAsyncIconDownload) {
    UpdateIcon(_spriteFactory->Create(address));
    return;
  }
  LoadIconAsync(engine::SharedOf(*this), request, address).Forget();
}

// The address is taken by value because the caller's reference may be gone once the coroutine
// suspends.
platform::async::Task<> BaseCardView::LoadIconAsync(std::shared_ptr<BaseCardView> self, uint64_t request,
                                                    services::dynamic_assets::BaseSpriteLoadData address) {
  auto sprite = co_await self->_spriteFactory->CreateAsync(address);
  // The newest binding wins: a rebound or reset card drops this picture.
  if (self->IsDestroyed() || request != self->_iconRequest) co_return;
  self->UpdateIcon(std::move(sprite));
}

void BaseCardView::FindClickReceiver() {
  if (_clickReceiverFound) return;
  // Set before the lookup, so a view without a receiver does not search again.
  _clickReceiverFound = true;
  _clickReceiver = GetComponent<ClickableCardController>();
  if (!_clickReceiver) return;
  _clickReceiver->SetEnabled(false);
  _clickSubscription = _clickReceiver->Clicked.Add([this](platform::ui::PointerEventData&) { Clicked(this); });
}

void BaseCardView::ToggleClickable(bool enabled) {
  // The lookup comes first for a card allowed before Awake: the later Awake then finds the flag
  // set and does not switch the receiver off again.
  FindClickReceiver();
  if (_clickReceiver) _clickReceiver->SetEnabled(enabled);
}

void BaseCardView::OnDestroy() {
  if (_clickSubscription) _clickSubscription->Dispose();
  // Cleared so that the destructor does not dispose it a second time.
  _clickSubscription = nullptr;
}

}  // namespace game::ui
