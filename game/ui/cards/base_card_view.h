#pragma once
// The on-screen card of one lure or rod, bound to one immutable card record
// at a time: name and rarity texts, rarity frame and background, picture and
// equipped glow, opacity, and taps. The lure, rod and compact rod cards
// derive from it. Views are copies of a template, usually taken from a pool;
// the container gives them their services when the copy is made. A view made
// outside a container shows no pictures and no rarity frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/base_card_data.h"
#include "game/services/dynamic_assets/sprite_load_data.h"
#include "game/ui/cards/card_controller.h"
#include "game/ui/cards/default_card_layout.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class Material;
class Sprite;
}  // namespace platform::engine
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace game::player_state {
class ICardsSettingsAccessor;
class ICardsUpgradeSystem;
}  // namespace game::player_state
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class AddressablesCardRarityMaterialFactory;
class ILureCardAddressablesLoadDataProvider;
class RodCardSpriteLoadDataProvider;
}  // namespace game::services::dynamic_assets

namespace game::ui {

class ClickableCardController;

class BaseCardView : public platform::engine::Component, public ICardController {
 public:
  using SpriteFactory = services::dynamic_assets::AddressableSpriteFactory;
  using LureLoadDataProvider = services::dynamic_assets::ILureCardAddressablesLoadDataProvider;
  using RodLoadDataProvider = services::dynamic_assets::RodCardSpriteLoadDataProvider;
  using RarityMaterialFactory = services::dynamic_assets::AddressablesCardRarityMaterialFactory;
  using BaseCardPtr = std::shared_ptr<const player_state::BaseCardData>;

  BaseCardView() = default;
  // A copy takes the template's elements and permissions, not its record,
  // its listeners or its layout snapshot.
  BaseCardView(const BaseCardView& other);
  ~BaseCardView() override;

  // Set in the template; the optional ones may stay null.
  std::shared_ptr<platform::ui::Text> _nameText;
  std::shared_ptr<platform::ui::Text> _rarityText;
  std::vector<std::shared_ptr<platform::ui::Image>> _rarityImages;
  std::shared_ptr<platform::ui::Image> _bgRarityImage;
  std::shared_ptr<platform::ui::Image> _cardIcon;
  std::shared_ptr<platform::engine::GameObject> _selectedGlowRoot;
  std::shared_ptr<platform::ui::CanvasGroup> _canvasGroup;
  std::shared_ptr<platform::engine::RectTransform> _redDotTarget;

  // Raised with this view when the player taps the card.
  platform::Event<BaseCardView*> Clicked;
  // Load the picture without blocking; the card shows what it had until the
  // picture arrives.
  bool AllowAsyncIconDownload = false;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<SpriteFactory> spriteFactory, std::shared_ptr<LureLoadDataProvider> lureLoadDataProvider,
                 std::shared_ptr<RodLoadDataProvider> rodLoadDataProvider,
                 std::shared_ptr<player_state::ICardsSettingsAccessor> settings,
                 std::shared_ptr<RarityMaterialFactory> cardRarityMaterialFactory,
                 std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem);

  // The bound record; none at first and after SetData with none.
  const BaseCardPtr& BaseCardData() const { return _data; }
  // Where the card's red dot sits: its own anchor, else the card's rectangle.
  platform::engine::RectTransform* RedDotTarget();
  // The run-time type's name, for messages.
  virtual std::string TypeName() const;

  // With none only forgets the record: the card keeps its look.
  virtual void SetData(BaseCardPtr data);
  // Ignores none; else binds the record and shows it.
  virtual void UpdateVisuals(BaseCardPtr data);
  void UpdateVisualsFromInternalData() { UpdateVisuals(_data); }

  // The glow shows when `value` and the glow is allowed.
  void SetEquipped(bool value);
  void AllowEquipIndicator();
  void DisallowEquipIndicator();
  void AllowClickable() { ToggleClickable(true); }
  void DisallowClickable() { ToggleClickable(false); }
  void SetAlpha(float alpha);
  // Also handed to the shade's picture, where the card has one.
  void UpdateIcon(std::shared_ptr<platform::engine::Sprite> sprite);
  // None: the interface's default material.
  void SetIconMaterial(std::shared_ptr<platform::engine::Material> material);

  std::shared_ptr<platform::engine::RectTransform> RectTransform() override { return _defaultLayout.Capture(*this); }
  void FixRect() override;
  // The layout snapshot back, full opacity, no picture.
  void ResetToDefault() override;

 protected:
  virtual void SetImage() {}
  virtual void UpdateShadeIcon(std::shared_ptr<platform::engine::Sprite> sprite) { (void)sprite; }
  // Every frame part takes the rarity's back picture, the background its own.
  virtual void SetRarity();

  // Keeps the record without showing anything.
  void Bind(BaseCardPtr data) { _data = std::move(data); }
  // The picture at `address`, at once or, with AllowAsyncIconDownload, when
  // it has loaded. A later load or a reset drops an earlier one still under
  // way: a pooled card never shows the previous record's picture.
  void LoadIcon(const services::dynamic_assets::BaseSpriteLoadData& address);

  void Awake() override { FindClickReceiver(); }
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

  std::shared_ptr<SpriteFactory> _spriteFactory;
  std::shared_ptr<LureLoadDataProvider> _lureLoadDataProvider;
  std::shared_ptr<RodLoadDataProvider> _rodLoadDataProvider;
  std::shared_ptr<player_state::ICardsSettingsAccessor> _settings;
  std::shared_ptr<RarityMaterialFactory> _cardRarityMaterialFactory;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;

 private:
  // Taps stay off until allowed; found once, on the view's own object.
  void FindClickReceiver();
  void ToggleClickable(bool enabled);
  static platform::async::Task<> LoadIconAsync(std::shared_ptr<BaseCardView> self, uint64_t request,
                                               services::dynamic_assets::BaseSpriteLoadData address);

  DefaultCardLayout _defaultLayout;
  BaseCardPtr _data;
  bool _equippedIndicatorAllowed = false;
  bool _clickReceiverFound = false;
  std::shared_ptr<ClickableCardController> _clickReceiver;
  platform::DisposablePtr _clickSubscription;
  uint64_t _iconRequest = 0;
};

// The record as the view's own kind; InvalidCastException naming both
// kinds otherwise. None stays none.
template <class TRecord>
std::shared_ptr<const TRecord> CardRecordAs(const BaseCardView::BaseCardPtr& data, const char* kind);

namespace detail {
[[noreturn]] void ThrowWrongCardRecord(const player_state::BaseCardData& data, const char* kind);
}

template <class TRecord>
std::shared_ptr<const TRecord> CardRecordAs(const BaseCardView::BaseCardPtr& data, const char* kind) {
  if (!data) return nullptr;
  auto typed = std::dynamic_pointer_cast<const TRecord>(data);
  if (!typed) detail::ThrowWrongCardRecord(*data, kind);
  return typed;
}

}  // namespace game::ui
