#pragma once
// The chest opening popup as its presenter reaches it: the chest's cards to
// deal, the lure and boosters the reward panels show, the double-by-ad
// button with its doublings-left label, and the two requests the view makes
// of its presenter.
#include <memory>
#include <string>
#include <vector>

#include "game/features/chests/opening/chest_card_composition.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/ui/view_controllers.h"
#include "platform/system/event.h"

namespace game::features::chests {

class ChestRewardView : public ui::BaseViewController {
 public:
  // Keeps the data and starts showing its chest.
  virtual void SetData(std::shared_ptr<const ChestRewardViewData> data) { _data = std::move(data); }
  virtual void UpdateLureCardPanel(player_state::LureCardPtr lure) { _lure = std::move(lure); }
  virtual void UpdateBoostersData(std::vector<player_state::BoosterDataPtr> boosters) { _boosters = std::move(boosters); }
  virtual void SetDoubleButtonVisible(bool visible) { _doubleButtonVisible = visible; }
  virtual void SetDoubleButtonInteractable(bool interactable) { _doubleButtonInteractable = interactable; }
  virtual void SetAdsAvailableText(const std::string& text) { _adsAvailableText = text; }

  const std::shared_ptr<const ChestRewardViewData>& Data() const { return _data; }
  const player_state::LureCardPtr& Lure() const { return _lure; }
  const std::vector<player_state::BoosterDataPtr>& BoostersData() const { return _boosters; }
  bool DoubleButtonVisible() const { return _doubleButtonVisible; }
  bool DoubleButtonInteractable() const { return _doubleButtonInteractable; }
  const std::string& AdsAvailableText() const { return _adsAvailableText; }

  // The double button was pressed.
  platform::Event<> OnAdsPressed;
  // The fishing scene must be visible again.
  platform::Event<> OnShowSceneRequested;

 private:
  std::shared_ptr<const ChestRewardViewData> _data;
  player_state::LureCardPtr _lure;
  std::vector<player_state::BoosterDataPtr> _boosters;
  bool _doubleButtonVisible = false;
  bool _doubleButtonInteractable = false;
  std::string _adsAvailableText;
};

}  // namespace game::features::chests
