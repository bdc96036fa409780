#pragma once
// Interface graphics coloured by the tension bar variant in use, so the rest
// of the round's interface matches the bar layout. A setter on an object
// names its graphics and a colour settings asset; when the setter is
// injected the asset is set up from the game's data and recolours them.
#include <memory>
#include <string>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"

namespace platform::di {
class DiContainer;
}
namespace platform::ui {
class Graphic;
}
namespace game::networking {
class IGlobalConfigBalancingProvider;
}

namespace game::fishing {

class AbstractColorMutabilitySettings {
 public:
  virtual ~AbstractColorMutabilitySettings() = default;
  virtual bool SetupDone() const = 0;
  virtual void SetSetupDone(bool value) = 0;
  virtual void AdjustUiItems(const std::vector<std::shared_ptr<platform::ui::Graphic>>& graphics) = 0;
  // Takes what the asset needs from `container` (its Construct).
  virtual void InjectFrom(platform::di::DiContainer& container) = 0;
};

struct BarVariantToColorBind {
  std::string BarVariant;
  platform::engine::Color Color;
};

class TensionBarDependentColorMutabilitySettings final : public AbstractColorMutabilitySettings {
 public:
  platform::engine::Color _defaultColor = platform::engine::Color::white();
  bool _useDefaultIfNotFound = false;
  bool _preserveOriginalAlpha = false;
  std::vector<BarVariantToColorBind> _colorBinds;

  // The variant exactly as the global configuration holds it.
  void Construct(const std::shared_ptr<networking::IGlobalConfigBalancingProvider>& balancing);
  bool SetupDone() const override { return _setupDone; }
  void SetSetupDone(bool value) override { _setupDone = value; }
  // The first bind of the variant (an exact, case-sensitive match) colours
  // every graphic; without one the default colour does when allowed, else
  // nothing changes.
  void AdjustUiItems(const std::vector<std::shared_ptr<platform::ui::Graphic>>& graphics) override;
  void InjectFrom(platform::di::DiContainer& container) override;
  const std::string& BarVariant() const { return _barVariant; }

 private:
  bool _setupDone = false;
  std::string _barVariant;
};

class IUiMutabilitySettingsSetup {
 public:
  virtual ~IUiMutabilitySettingsSetup() = default;
  virtual void Setup(const std::shared_ptr<AbstractColorMutabilitySettings>& settings) = 0;
};

// Injects the scene container's dependencies into a settings asset.
class InjectUiMutabilitySettingsSetup final : public IUiMutabilitySettingsSetup {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer>;
  using Interfaces = platform::di::Contracts<IUiMutabilitySettingsSetup>;
  explicit InjectUiMutabilitySettingsSetup(platform::di::DiContainer& container);
  void Setup(const std::shared_ptr<AbstractColorMutabilitySettings>& settings) override;

 private:
  std::weak_ptr<platform::di::DiContainer> _container;
};

class UiGraphicsMutabilitySetter final : public platform::engine::Component {
 public:
  std::vector<std::shared_ptr<platform::ui::Graphic>> _items;
  std::shared_ptr<AbstractColorMutabilitySettings> _settings;

  void Construct(std::shared_ptr<IUiMutabilitySettingsSetup> setup);
  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void SetupUiItems();
};

}  // namespace game::fishing
