#pragma once
// Fakes around the request pipeline that write what happens to one shared
// event log: the popup view ("popup <header> | <text> | <buttons>",
// "maintenance <title> | <content>", "press <button>"), the game session
// ("white state <error text>") and a localisation that knows a fixed set
// of keys.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/game_session_system.h"
#include "game/networking/localisation_data_provider.h"
#include "game/networking/testing/scripted_network.h"
#include "game/networking/bad_connection_view_entry.h"
#include "platform/system/disposable.h"

namespace game::networking::testing {

// Draws the bad-connection state as the interface's views would.
class PopupView {
 public:
  PopupView(std::shared_ptr<networking::BadConnectionViewEntryData> data, std::shared_ptr<EventLog> log);
  ~PopupView();

  // Presses the first button of the generic popup on screen; false when
  // there is none.
  bool Press();
  // The view closing the maintenance popup.
  void HideMaintenance();
  std::shared_ptr<networking::GenericPopupModel> Generic() const;
  std::shared_ptr<networking::MaintenancePopupModel> Maintenance() const;

 private:
  std::shared_ptr<networking::BadConnectionViewEntryData> data_;
  std::shared_ptr<EventLog> log_;
  platform::DisposablePtr subscription_;
  networking::BadConnectionViewEntryState last_;
};

// Knows `texts`; any other key throws.
class FixedLocalisation final : public ILocalisationDataProvider {
 public:
  explicit FixedLocalisation(std::map<std::string, std::string> texts = {}) : texts_(std::move(texts)) {}
  std::string GetTutorialText(const std::string& key) const override;
  std::string GetLocalisedKey(const std::string& key) const override { return key; }

 private:
  std::map<std::string, std::string> texts_;
};

class LoggingGameSession final : public IGameSessionSystem {
 public:
  explicit LoggingGameSession(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr exception) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace game::networking::testing
