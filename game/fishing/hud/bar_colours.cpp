/*
 * Colours interface graphics by the tension bar variant that the global configuration names.
 * Injection drives it: the setter passes its settings asset to the setup service, which injects
 * the asset from the container, and only then recolours its graphics. That order matters, because
 * the asset picks the colour by the variant stored during setup.
 */
#include "game/fishing/hud/bar_colours.h"

#include "game/networking/global_config.h"
#include "platform/di/di_container.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::fishing {

void TensionBarDependentColorMutabilitySettings::Construct(
    const std::shared_ptr<networking::IGlobalConfigBalancingProvider>& balancing) {
  // A null provider or configuration leaves the variant empty, and the setup still counts as done.
  const auto config = balancing ? balancing->GlobalConfig() : nullptr;
  _barVariant = config ? config->TensionBarVariant() : std::string();
  _setupDone = true;
}

void TensionBarDependentColorMutabilitySettings::InjectFrom(platform::di::DiContainer& container) {
  Construct(container.Resolve<networking::IGlobalConfigBalancingProvider>());
}

void TensionBarDependentColorMutabilitySettings::AdjustUiItems(const std::vector<std::shared_ptr<platform::ui::Graphic>>& graphics) {
  const BarVariantToColorBind* chosen = nullptr;
  for (const auto& bind : _colorBinds)
    if (bind.BarVariant == _barVariant) {
      chosen = &bind;
      break;
    }
  if (!chosen && !_useDefaultIfNotFound) return;
  const platform::engine::Color color = chosen ? chosen->Color : _defaultColor;
  for (const auto& graphic : graphics) {
    if (!graphic) continue;
    // Each graphic gets a fresh copy of the colour, so a kept alpha does not carry over to the
    // next one: a graphic at 0.3 stays at 0.3 and its neighbour at 1 stays at 1.
    auto applied = color;
    if (_preserveOriginalAlpha) applied.a = graphic->color().a;
    graphic->SetColor(applied);
  }
}

// Held weakly so that this service does not keep its container alive; once the container is gone,
// Setup does nothing.
InjectUiMutabilitySettingsSetup::InjectUiMutabilitySettingsSetup(platform::di::DiContainer& container)
    : _container(container.shared_from_this()) {}

void InjectUiMutabilitySettingsSetup::Setup(const std::shared_ptr<AbstractColorMutabilitySettings>& settings) {
  if (auto container = _container.lock(); container && settings) settings->InjectFrom(*container);
}

void UiGraphicsMutabilitySetter::Construct(std::shared_ptr<IUiMutabilitySettingsSetup> setup) {
  setup->Setup(_settings);
  SetupUiItems();
}

void UiGraphicsMutabilitySetter::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &UiGraphicsMutabilitySetter::Construct, container, arguments);
}

void UiGraphicsMutabilitySetter::SetupUiItems() {
  if (_settings) _settings->AdjustUiItems(_items);
}

}  // namespace game::fishing
