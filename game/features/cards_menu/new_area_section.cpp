/*
 * Shows a localised header and passes presses of its button on as OnNewArea. The presenter ties
 * the view's visibility to the hidden mode flag that RodsMenuVSystem sets, showing the section
 * when the flag is off.
 */
#include "game/features/cards_menu/new_area_section.h"

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/networking/localisation_data_provider.h"
#include "libs/game_utils/string_extensions.h"
#include "platform/engine/container_contexts.h"

namespace game::features::cards_menu {

namespace engine = platform::engine;

NewAreaSectionView::NewAreaSectionView(const NewAreaSectionView& other)
    : BaseAsyncView(other),
      _selectAreaButton(other._selectAreaButton),
      _headerText(other._headerText),
      _localisationDataProvider(other._localisationDataProvider) {}

// The copy constructor leaves both pointers on the original's widgets; remapping moves them to the
// copies.
void NewAreaSectionView::OnCloned(const engine::CloneMap& map) {
  BaseAsyncView::OnCloned(map);
  map.Remap(_selectAreaButton);
  map.Remap(_headerText);
}

void NewAreaSectionView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  BaseAsyncView::Inject(container, arguments);
  engine::InjectMethod(*this, &NewAreaSectionView::Construct, container, arguments);
}

void NewAreaSectionView::Awake() {
  BaseAsyncView::Awake();
  if (_selectAreaButton) _selectAreaButton->onClick += platform::Action(this, &NewAreaSectionView::RaiseNewArea);
  // Without the text element or the provider, the header is left untouched.
  if (_headerText && _localisationDataProvider)
    _headerText->SetText(Quellbay::Utils::StringExtensions::FixSpecialCharacters(_localisationDataProvider->GetTutorialText(HeaderKey)));
}

void NewAreaSectionPresenter::SetView(const std::shared_ptr<NewAreaSectionView>& view) {
  // The handler owns the view, keeping it alive until the subscription is disposed.
  Disposables.push_back(_rodsMenuVData->HiddenModeActive().Subscribe(
      [view](bool hidden) { ui::IShowHideAnimatableUtils::ToggleAppearance(*view, !hidden); }));
}

}  // namespace game::features::cards_menu
