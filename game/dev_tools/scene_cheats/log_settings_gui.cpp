/*
 * Draws a toggle for each row of a property table and writes the result to the settings object.
 * That object comes from one static slot, so constructing a panel also switches the panels already
 * open to its provider's settings.
 */
#include "game/dev_tools/scene_cheats/log_settings_gui.h"

#include <algorithm>

#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#include "game/networking/log_client.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/gui_labels.h"

namespace game::dev_tools {

namespace {

// Empty until a panel is first constructed, and again after ResetSettings.
std::shared_ptr<networking::INetworkingLogConfig>& SettingsSlot() {
  static std::shared_ptr<networking::INetworkingLogConfig> settings;
  return settings;
}

}  // namespace

// Each row pairs a label with its getter and setter; drawing and measuring loop over the table, so
// a new switch needs only a new row here.
LogSettingsGui::LogSettingsGui()
    : CheatsWindow(WindowName),
      _properties{
          {"DumpDtoEnabled", [](const networking::INetworkingLogConfig& c) { return c.DumpDtoEnabled(); },
           [](networking::INetworkingLogConfig& c, bool value) { c.SetDumpDtoEnabled(value); }},
          {"LogOperations", [](const networking::INetworkingLogConfig& c) { return c.LogOperations(); },
           [](networking::INetworkingLogConfig& c, bool value) { c.SetLogOperations(value); }},
      } {}

void LogSettingsGui::Construct(std::shared_ptr<CheatsRectManager> rectManager,
                               std::shared_ptr<networking::INetworkingLogBalancingProvider> networkingLogBalancing) {
  SetRectManager(std::move(rectManager));
  // The provider is used without a check and must not be null; the settings it returns may be, as
  // DrawWindow allows for that.
  SettingsSlot() = networkingLogBalancing->NetworkingLogConfig();
}

void LogSettingsGui::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &LogSettingsGui::Construct, container, arguments);
}

std::shared_ptr<networking::INetworkingLogConfig> LogSettingsGui::Settings() { return SettingsSlot(); }
void LogSettingsGui::ResetSettings() { SettingsSlot().reset(); }

void LogSettingsGui::MeasureContent() {
  using platform::ui::GuiLabels;
  std::string greatest;
  for (const auto& property : _properties) greatest = std::max(greatest, property.Name);
  _itemWidth = GuiLabels::Style("Toggle").CalcSize(greatest).x;
}

void LogSettingsGui::DrawWindow(int) {
  using platform::ui::GuiLabels;
  // A copy of the pointer, which keeps the settings alive through the whole pass even if the slot
  // is emptied meanwhile.
  const auto settings = SettingsSlot();
  GuiLabels::BeginVertical();
  for (const auto& property : _properties) {
    auto& skin = GuiLabels::Skin();
    skin.label.wordWrap = false;
    skin.toggle.fontSize = 30;
    // Without settings the toggles still appear, all off, and clicks on them are dropped.
    const bool current = settings && property.Get(*settings);
    const bool value = GuiLabels::LayoutToggle(current, property.Name, skin.toggle, {_itemWidth, true});
    // Written on every pass, clicked or not, so a setter must bear repeated calls with an
    // unchanged value.
    if (settings) property.Set(*settings, value);
  }
  GuiLabels::EndVertical();
}

}  // namespace game::dev_tools
