#pragma once
// The main screen's chest strip, free chest and slots-screen reopen request
// as the fishing round sees them: each keeps what it was told.
#include <vector>

#include "game/ui/chest_slots_faces.h"
#include "game/ui/free_chest_presenter_face.h"

namespace game::fishing::testing {

class FakeChestSlotsPanel : public ui::IChestsSlotsPanel {
 public:
  void Show() override { Shown = true; }
  void Hide() override { Shown = false; }
  std::vector<platform::engine::RectTransform*> SlotRedDotRects() const override { return Rects; }

  bool Shown = false;
  std::vector<platform::engine::RectTransform*> Rects;
};

class FakeFreeChestPresenter : public ui::IFreeChestPresenter {
 public:
  platform::async::Task<> ShowFreeChestWindow(bool /*throwException*/) override { co_return; }
  bool IsChestReadyToOpen() const override { return Ready; }
  platform::Event<>& OnIsChestReadyToOpenChanged() override { return Changed; }
  void SetReady(bool value) {
    Ready = value;
    Changed();
  }

  bool Ready = false;
  platform::Event<> Changed;
};

class FakeChestSlotsReopenRequest final : public ui::IChestSlotsReopenRequest {
 public:
  bool ChestSlotsOpenRequired() const override { return Required; }
  void SetChestSlotsOpenRequired(bool value) override { Required = value; }

  bool Required = false;
};

}  // namespace game::fishing::testing
