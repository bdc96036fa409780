/*
 * Rebuilds the popup models from this object's current position on each Update, so moving the
 * object moves the previews; the balancing provider comes in through Inject, which hands it to
 * Construct.
 */
#include "game/features/chests/views/popup_tester.h"

#if ORV_DEVELOPER_TOOLS
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/popups/positioned_popup.h"
#include "platform/engine/container_contexts.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::features::chests {

void PopupTester::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &PopupTester::Construct, container, arguments);
}

void PopupTester::Construct(std::shared_ptr<services::balancing::GameBalancingProvider> balancing) {
  _balancing = std::move(balancing);
}

void PopupTester::Update() {
  const ui::PopupPositionModel here(transform().position());
  // The chest popup's model is built from balancing data, so until Construct has run with a
  // provider this popup is skipped. The plain popup below needs just the position and shows
  // regardless.
  if (_chestPositionedPopupController && _balancing) {
    constexpr auto accumulative = static_cast<int32_t>(::Common::Base::Types::Enums::ChestTypeEnum::Accumulative);
    ui::ModelUpdaterUtils::ShowAndUpdate(*_chestPositionedPopupController, ChestPopupModel(accumulative, here, *_balancing));
  }
  if (_positionedPopupController)
    ui::ModelUpdaterUtils::ShowAndUpdate(*_positionedPopupController, ui::PositionedPopupModel("Some text", here));
}

}  // namespace game::features::chests
#endif
