/*
 * Fills the hint texts of the lures tab and shows or hides its hints. Init stores the two services
 * and then sets the four statistics texts; the upgrade button's text comes from a separate
 * SetHintText call. Button hints are looked up through ButtonOf, while the info hint has its own
 * object and text, and the bubble goes through the hint service. Calls made before Init, or with
 * elements missing, mostly do nothing.
 */
#include "game/features/cards_menu/lures/lures_menu_hints_view.h"

#include <limits>
#include <utility>

#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/hints.h"
#include "libs/game_utils/string_extensions.h"
#include "platform/system/exceptions.h"

namespace game::features::cards_menu {

namespace {

using Quellbay::Utils::StringExtensions;

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not expanded again. With "[NAME] [NAME]" and "Fly" the first match is at 0, the next search
// starts at 3 and finds the second at 4. `from` must not be empty, as an empty pattern matches at
// every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

[[noreturn]] void ThrowHintOutOfRange() { throw platform::ArgumentOutOfRangeException("hint"); }

}  // namespace

// The two services are not copied, so a copy needs its own Init before it can set texts or show
// the bubble.
LuresMenuHintsView::LuresMenuHintsView(const LuresMenuHintsView& other)
    : Component(other),
      _probabilityHint(other._probabilityHint),
      _weightHint(other._weightHint),
      _pointsHint(other._pointsHint),
      _speedHint(other._speedHint),
      _upgradeButtonHint(other._upgradeButtonHint),
      _infoHint(other._infoHint),
      _infoHintText(other._infoHintText),
      _infoHintRect(other._infoHintRect) {}

void LuresMenuHintsView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_probabilityHint);
  map.Remap(_weightHint);
  map.Remap(_pointsHint);
  map.Remap(_speedHint);
  map.Remap(_upgradeButtonHint);
  map.Remap(_infoHint);
  map.Remap(_infoHintText);
  map.Remap(_infoHintRect);
}

void LuresMenuHintsView::Init(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                              std::shared_ptr<ui::IHintService> hintService) {
  // The services must be stored first, because SetHintText returns without a localisation
  // provider.
  _localisation = std::move(localisation);
  _hintService = std::move(hintService);
  SetHintText(Hint::ProbabilityParameter, "TutorialLuresInfoBlockChanse");
  SetHintText(Hint::WeightParameter, "TutorialLuresInfoBlockWeight");
  SetHintText(Hint::PointsParameter, "FishPointsHintMessage");
  SetHintText(Hint::SpeedParameter, "RodSpeedHintMessage");
}

// Info has no button and ends in the default branch with the values outside the enum. A null
// result means that the button is not set, which callers must check.
std::shared_ptr<InfoPopupView> LuresMenuHintsView::ButtonOf(Hint hint) const {
  switch (hint) {
    case Hint::ProbabilityParameter: return _probabilityHint;
    case Hint::WeightParameter: return _weightHint;
    case Hint::PointsParameter: return _pointsHint;
    case Hint::SpeedParameter: return _speedHint;
    case Hint::UpgradeButton: return _upgradeButtonHint;
    default: ThrowHintOutOfRange();
  }
}

void LuresMenuHintsView::SetHintText(Hint hint, const std::string& localisationKey) {
  // The lookup comes before the null checks, so an invalid hint throws even before Init.
  const auto button = ButtonOf(hint);
  if (!button || !_localisation) return;
  button->SetMessage(StringExtensions::FixSpecialCharacters(_localisation->GetTutorialText(localisationKey)));
}

void LuresMenuHintsView::ToggleUpgradeHintButton(bool visible) {
  if (_upgradeButtonHint) _upgradeButtonHint->Toggle(visible);
}

// Values 0 to 4 are accepted and change nothing, 5 (Info) switches the info object, and others
// such as -1 or 6 throw.
void LuresMenuHintsView::VisibleHint(Hint hint, bool state) {
  if (hint == Hint::Info) {
    if (_infoHint) _infoHint->SetActive(state);
    return;
  }
  if (static_cast<int32_t>(hint) < 0 || static_cast<int32_t>(hint) > static_cast<int32_t>(Hint::UpgradeButton))
    ThrowHintOutOfRange();
}

// The bubble is anchored to _infoHintRect, so it follows where the layout put that rectangle. Its
// text is a localisation constant and is independent of SetInfoHintText, which writes to the info
// object.
void LuresMenuHintsView::ShowInfoHint() {
  if (!_hintService || !_infoHintRect) return;
  auto data = std::make_shared<ui::HintData>();
  data->Text = ui::HintConstants::LureInfoChestLocalization;
  data->Position = ui::TextPosition::Center;
  data->AnchorPosition = ui::TextAnchorPosition::Down;
  data->HintType = ui::HintType::Light;
  data->FontSize = 25;
  data->TextAlign = platform::ui::TextAlignment::Bottom;
  data->SizeDelta = ui::HintConstants::LureInfoChestSize;
  data->ArrowEnable = true;
  data->ArrowPosition = ui::ArrowPosition::Down;
  _hintService->ShowHint(_infoHintRect, data);
}

void LuresMenuHintsView::HideInfoHints() {
  if (_hintService) _hintService->HideAllHints(std::numeric_limits<int>::max());
}

// Special characters are fixed in the localised text before the placeholders are filled, so the
// card name goes in exactly as given. A text without the placeholders is shown unchanged.
void LuresMenuHintsView::SetInfoHintText(::Common::Base::Types::Enums::LocalizationEnum textId, const std::string& cardName,
                                         float fishZone) {
  if (!_infoHintText || !_localisation) return;
  auto text = StringExtensions::FixSpecialCharacters(_localisation->GetLocalisedText(textId));
  ReplaceAll(text, NamePlaceholder, cardName);
  ReplaceAll(text, ChancePlaceholder, _localisation->GetLocalisedIntPercent(fishZone));
  _infoHintText->SetText(text);
}

}  // namespace game::features::cards_menu
