#pragma once
// The lure panel's reading of the boosters, served by the boosters service.
// A face of its own: the panel takes the records by value under the name the
// service's own face gives its map of them.
#include <memory>
#include <vector>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/fishing/hud/current_lure_information.h"
#include "platform/di/dependencies.h"

namespace game::features::cards {

class LureInformationBoosters final : public fishing::hud::ILureInformationBoosters {
 public:
  using Dependencies = platform::di::Deps<BoostersService>;
  using Interfaces = platform::di::Contracts<fishing::hud::ILureInformationBoosters>;

  explicit LureInformationBoosters(std::shared_ptr<BoostersService> boostersService)
      : _boostersService(std::move(boostersService)) {}

  std::vector<BoosterData> Boosters() const override {
    std::vector<BoosterData> records;
    for (const auto& [type, record] : _boostersService->Boosters()) records.push_back(*record);
    return records;
  }
  bool CheckBoosterActivated(BoosterTypeEnum type) const override {
    return _boostersService->CheckBoosterActivated(type);
  }

 private:
  std::shared_ptr<BoostersService> _boostersService;
};

}  // namespace game::features::cards
