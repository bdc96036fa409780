/*
 * Four view controllers follow one pattern: public pointers to scene parts, a copy constructor for
 * cloning, and an OnCloned hook that receives the clone map. Three of them also have a Construct
 * call that supplies or prepares what the scene doesn't hold, so it belongs before the first
 * showing. A TutorialNpcModel describes one showing of the guide, and her sprites come through a
 * SpriteSource, which keeps the controller apart from the factory behind it. The skip button needs
 * no Construct and reports through an event.
 */
#pragma once
// The tutorial's guide character with her speech bubble, the special
// tutorial icons, the skip button and the lure-upgrade information block.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/ui/toolkit/screen_adaptation.h"
#include "game/ui/view_controllers.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class IAddressablesSpriteLoadData;
}

namespace game::ui {

enum class TutorialNpcPosition { Right = 0, Left = 1 };
enum class TutorialNpcScale { Mid = 0 };
enum class TutorialNpcPose { Normal = 0 };

// A model left untouched asks for the right side, Mid scale and Normal pose with an empty text, so
// a caller sets only what differs.
class TutorialNpcModel {
 public:
  TutorialNpcPosition Position = TutorialNpcPosition::Right;
  TutorialNpcScale Scale = TutorialNpcScale::Mid;
  TutorialNpcPose Pose = TutorialNpcPose::Normal;
  std::string Text;
  platform::engine::Vector2 TextHintOffset;
};

// A sprite of an atlas by its names, from the sprite factory.
using SpriteSource =
    std::function<std::shared_ptr<platform::engine::Sprite>(const services::dynamic_assets::IAddressablesSpriteLoadData&)>;

// The sprite factory as a sprite source: an atlas is loaded on its first
// request and kept for the later ones.
SpriteSource SpritesOf(std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> factory);

class TutorialNpcController final : public BaseViewController {
 public:
  static constexpr const char* Spriteatlas = "TutorialNpc.spriteatlas";

  // Scene content.
  std::shared_ptr<platform::ui::Image> _image;
  std::shared_ptr<platform::ui::Text> _name;
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::engine::RectTransform> _textHintRect;
  std::shared_ptr<platform::engine::RectTransform> _textHintArrowRect;
  std::shared_ptr<platform::engine::RectTransform> _sideElementRect;
  AnchorsOnTablets _anchors;

  TutorialNpcController() = default;
  TutorialNpcController(const TutorialNpcController& other);

  // Names the guide (her name is a row of the localisation table) and
  // caches the bubble text's scene margins.
  void Construct(SpriteSource spriteFactory, const std::string& name);
  // Declaring this overload hides the inherited Show by name; the using line below brings it back,
  // so a plain Show() still compiles.
  void Show(const std::shared_ptr<TutorialNpcModel>& model);
  using BaseViewController::Show;
  static std::string SpriteName(const TutorialNpcModel& model);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  // Empty in a default-built controller, and calling an empty std::function throws
  // std::bad_function_call, so a source has to be set before a sprite is asked for.
  SpriteSource _spriteFactory;
  platform::engine::Vector4 _cashedTextMargin;
};

enum class SpecialTutorialIcons { RotateArrows = 0, BigRotateArrows = 1, PowerUpHint = 2 };

class SpecialTutorialIconsController final : public BaseViewController {
 public:
  std::shared_ptr<platform::engine::RectTransform> _roundArrows;
  std::shared_ptr<platform::engine::RectTransform> _bigRoundArrows;
  std::shared_ptr<platform::engine::RectTransform> _powerUpHint;

  SpecialTutorialIconsController() = default;
  // Takes over the scene pointers only. _items starts empty and _activeIcons at zero, so a copy
  // made while two icons are up still counts none.
  SpecialTutorialIconsController(const SpecialTutorialIconsController& other)
      : BaseViewController(other),
        _roundArrows(other._roundArrows),
        _bigRoundArrows(other._bigRoundArrows),
        _powerUpHint(other._powerUpHint) {}

  void Construct();
  void ShowIcon(SpecialTutorialIcons icon, std::optional<platform::engine::Vector2> position = std::nullopt);
  void HideIcon(SpecialTutorialIcons icon);
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  std::shared_ptr<platform::engine::RectTransform> GetRectTransform(SpecialTutorialIcons icon) const;
  int ActiveIcons() const { return _activeIcons; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::map<SpecialTutorialIcons, std::shared_ptr<platform::engine::RectTransform>> _items;
  int _activeIcons = 0;
};

class TutorialSkipButtonController final : public BaseViewController {
 public:
  TutorialSkipButtonController() = default;
  // Listeners of OnClick and the _click handle are not copied: a copy starts with no subscribers,
  // and its _button is still the source's until OnCloned remaps it.
  TutorialSkipButtonController(const TutorialSkipButtonController& other) : BaseViewController(other), _button(other._button) {}
  platform::Event<> OnClick;
  std::shared_ptr<platform::ui::Button> _button;

 protected:
  void Start() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_button); }

 private:
  platform::DisposablePtr _click;
};

class UpgradeInformationBlockController final : public BaseViewController {
 public:
  static constexpr const char* HeaderKey = "TutorialLuresInfoBlockHeader";
  // The spelling is part of the key: changing one letter here asks for another row.
  static constexpr const char* ChanceKey = "TutorialLuresInfoBlockChanse";
  // Not under the prefix the other four keys share, so a search for that prefix misses it.
  static constexpr const char* HpKey = "FishPointsHintMessage";
  static constexpr const char* WeightKey = "TutorialLuresInfoBlockWeight";
  static constexpr const char* XpKey = "TutorialLuresInfoBlockXp";

  std::shared_ptr<platform::ui::Text> _header, _chance, _hp, _weight, _xp;
  std::shared_ptr<platform::ui::Button> _okButton;

  UpgradeInformationBlockController() = default;
  UpgradeInformationBlockController(const UpgradeInformationBlockController& other);

  // Hands out the field itself, so the reference shows a later change of the button and must not
  // outlive the controller.
  const std::shared_ptr<platform::ui::Button>& OkButton() const { return _okButton; }
  // Only stores the provider and writes no text; a second call replaces the first provider.
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisation) { _localisation = std::move(localisation); }
  void Show() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
};

}  // namespace game::ui
