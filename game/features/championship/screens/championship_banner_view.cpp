/*
 * Fills the labels of a championship banner and turns presses of its button into OnBannerClick.
 * Injection supplies the text sources and wires the button; until then names are not written and
 * times appear as plain seconds. Missing widgets are skipped, so a layout may leave some out.
 */
#include "game/features/championship/screens/championship_banner_view.h"

#include <algorithm>
#include <cmath>

#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/container_contexts.h"
#include "platform/ui/widgets.h"

namespace game::features::championship {

namespace {

std::string WithoutLineBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
  return text;
}

}  // namespace

// The copied pointers still name the source's widgets until OnCloned remaps them. Click handlers
// and text sources are not copied, so a clone needs its own injection.
ChampionshipBannerView::ChampionshipBannerView(const ChampionshipBannerView& other)
    : ui::ChampionshipBannerViewBase(other),
      _button(other._button),
      _placeText(other._placeText),
      _timeText(other._timeText),
      _tournamentText(other._tournamentText),
      _startsText(other._startsText) {}

void ChampionshipBannerView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(
      *this,
      static_cast<void (ChampionshipBannerView::*)(std::shared_ptr<services::localisation::LocalisationDataProvider>)>(
          &ChampionshipBannerView::Construct),
      container, arguments);
}

void ChampionshipBannerView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation) {
  // This second pointer is taken before the call below moves localisation away.
  auto texts = std::static_pointer_cast<networking::ILocalisationDataProvider>(localisation);
  Construct(std::move(localisation), std::move(texts));
}

void ChampionshipBannerView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                       std::shared_ptr<networking::ILocalisationDataProvider> texts) {
  _localisation = std::move(localisation);
  _texts = std::move(texts);
  // A second injection must not make a press count twice.
  if (_button && !_buttonWired) {
    _button->onClick += [this] { OnBannerClick(); };
    _buttonWired = true;
  }
  if (_startsText && _texts) _startsText->SetText(_texts->GetLocalisedKey("starts"));
}

// The name is used as a localisation key, not as display text.
void ChampionshipBannerView::SetName(const std::string& name) {
  if (_tournamentText && _texts) _tournamentText->SetText(_texts->GetLocalisedKey(name));
}

void ChampionshipBannerView::SetPlace(int32_t place) {
  if (_placeText) _placeText->SetText(std::to_string(place));
}

void ChampionshipBannerView::SetTime(platform::TimeSpan timeLeft, bool usePrefix) {
  // Fractions are cut and negative spans become zero: 59.9 seconds gives 59, and -0.5 gives 0.
  const auto seconds = static_cast<int32_t>(std::max(0.0, std::trunc(timeLeft.TotalSeconds())));
  std::string text = _localisation ? _localisation->GetLocalisedTimeTwoValuesFormat(seconds) : std::to_string(seconds);
  if (usePrefix && _texts) text = WithoutLineBreaks(_texts->GetTutorialText("ChampionshipEnds")) + " " + text;
  if (_timeText) _timeText->SetText(std::move(text));
}

void ChampionshipBannerView::Show() {
  // IsShown needs both the component enabled and its object active, so both are set here, while
  // Hide only deactivates the object.
  SetEnabled(true);
  gameObject().SetActive(true);
}

void ChampionshipBannerView::Hide() { gameObject().SetActive(false); }

bool ChampionshipBannerView::IsShown() const { return HasOwner() && isActiveAndEnabled(); }

void ChampionshipBannerView::OnCloned(const platform::engine::CloneMap& map) {
  ui::ChampionshipBannerViewBase::OnCloned(map);
  // A widget field added to the class needs a line here and in the copy constructor, or a clone
  // would write to the source's label or to none.
  map.Remap(_button);
  map.Remap(_placeText);
  map.Remap(_timeText);
  map.Remap(_tournamentText);
  map.Remap(_startsText);
}

}  // namespace game::features::championship
