#pragma once
// The new-area section of the rods popup: a header about unlocking a new
// area and its select-area button. Nothing listens to the button yet.
#include <memory>

#include "game/ui/presenters.h"
#include "game/ui/view_controllers.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::networking {
class ILocalisationDataProvider;
}

namespace game::features::cards_menu {

class RodsMenuVData;

class NewAreaSectionView final : public ui::BaseAsyncView {
 public:
  static constexpr const char* HeaderKey = "UnlockNewArea";

  NewAreaSectionView() = default;
  // A copy (Instantiate) keeps the elements and starts without listeners.
  NewAreaSectionView(const NewAreaSectionView& other);

  // Editor-set.
  std::shared_ptr<platform::ui::Button> _selectAreaButton;
  std::shared_ptr<platform::ui::Text> _headerText;

  platform::Event<> OnNewArea;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<networking::ILocalisationDataProvider> localisationDataProvider) {
    _localisationDataProvider = std::move(localisationDataProvider);
  }

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void RaiseNewArea() { OnNewArea(); }

  std::shared_ptr<networking::ILocalisationDataProvider> _localisationDataProvider;
};

// The section is shown while hidden mode is off.
class NewAreaSectionPresenter final : public ui::BasePresenter<NewAreaSectionView> {
 public:
  using Dependencies = platform::di::Deps<RodsMenuVData>;
  explicit NewAreaSectionPresenter(std::shared_ptr<RodsMenuVData> rodsMenuVData) : _rodsMenuVData(std::move(rodsMenuVData)) {}

 protected:
  void SetView(const std::shared_ptr<NewAreaSectionView>& view) override;
  // The subscription goes with the presenter's disposables.
  void ViewUnsubscribe(const std::shared_ptr<NewAreaSectionView>&) override {}

 private:
  std::shared_ptr<RodsMenuVData> _rodsMenuVData;
};

}  // namespace game::features::cards_menu
