#pragma once
// The answer and the end of a survey invitation, as its popup records them.
#include <memory>

#include "game/analytics/surveys/survey_data.h"
#include "platform/di/dependencies.h"

namespace game::analytics::surveys {

class ISurveyModel {
 public:
  virtual ~ISurveyModel() = default;
  // True when the player accepted the invitation.
  virtual void OnResponded(bool value) = 0;
  virtual void Hide() = 0;
  virtual void InitializeEvents() = 0;
};

class SurveyModel final : public ISurveyModel {
 public:
  using Dependencies = platform::di::Deps<SurveyData>;
  using Interfaces = platform::di::Contracts<ISurveyModel>;

  explicit SurveyModel(std::shared_ptr<SurveyData> data) : _data(std::move(data)) {}

  void OnResponded(bool value) override { _data->SetResponse(value); }
  void Hide() override { _data->Hide(); }
  // Nothing to follow: no source of invitations is wired.
  void InitializeEvents() override {}

 private:
  const std::shared_ptr<SurveyData> _data;
};

}  // namespace game::analytics::surveys
