#pragma once
// A survey invitation's three stages, which analytics follows: shown,
// answered (accepted or declined) and hidden. Nothing in the game opens an
// invitation yet; whatever brings one marks it shown here.
#include <optional>
#include <string>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::analytics::surveys {

class ISurveyData {
 public:
  virtual ~ISurveyData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& Shown() const = 0;
  // True when accepted, false when declined; no value before an answer.
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::optional<bool>>& Response() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<bool>& Hidden() const = 0;
};

class SurveyData final : public ISurveyData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ISurveyData>;

  SurveyData() = default;
  SurveyData(const SurveyData&) = delete;
  SurveyData& operator=(const SurveyData&) = delete;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& Shown() const override { return shown; }
  const platform::reactive::IReadOnlyReactiveProperty<std::optional<bool>>& Response() const override { return response; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& Hidden() const override { return hidden; }

  // Back to not shown: the ids cleared, each stage published as it changes.
  void Reset();
  void SetShown() { shown.SetValue(true); }
  void SetResponse(bool value) { response.SetValue(value); }
  void Hide() { hidden.SetValue(true); }

  std::optional<std::string> InviteId;
  std::optional<std::string> ResponseId;

 private:
  platform::reactive::ReactiveProperty<bool> shown{false};
  platform::reactive::ReactiveProperty<std::optional<bool>> response{std::nullopt};
  platform::reactive::ReactiveProperty<bool> hidden{false};
};

}  // namespace game::analytics::surveys
