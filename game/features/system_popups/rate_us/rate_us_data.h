#pragma once
// The rate-us prompt's countdown for this run of the game: the fishing
// rounds still to play before the prompt is due, whether it is due, and
// whether it is done (rated or skipped) for this run.
#include <cstdint>

#include "game/fishing/states/rate_us_data_face.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::features::system_popups {

class IRateUsDataAccess {
 public:
  virtual ~IRateUsDataAccess() = default;
  virtual void SetNeedToShowRateUs() = 0;
  virtual void RateUsShown() = 0;
  virtual void PassFishing() = 0;
  virtual void SetFishingBeforeShowRateUs(int32_t fishingBeforeShowRateUs) = 0;
};

class RateUsData final : public fishing::IRateUsData, public IRateUsDataAccess, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<fishing::IRateUsData, IRateUsDataAccess, platform::IDisposable>;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& NeedToShow() const override { return _needToShow; }
  bool Shown() const override { return _shown; }
  int32_t FishingBeforeShowRateUs() const { return _fishingBeforeShowRateUs; }

  void SetNeedToShowRateUs() override { _needToShow.SetValue(true); }
  void RateUsShown() override;
  void PassFishing() override;
  // A negative count is due at once; any other waits for its rounds.
  void SetFishingBeforeShowRateUs(int32_t fishingBeforeShowRateUs) override;

  void Dispose() override { _needToShow.Dispose(); }

 private:
  platform::reactive::ReactiveProperty<bool> _needToShow{false};
  int32_t _fishingBeforeShowRateUs = 0;
  bool _shown = false;
};

}  // namespace game::features::system_popups
