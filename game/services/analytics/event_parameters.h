#pragma once
// The dictionary-shaped parameter bag: a number lives once, as an integer or
// as a double; the same name may also exist once as a text.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace game::services::analytics {

class EventParameters {
 public:
  // A missing key logs "Key can't be null" and changes nothing.
  void AddParam(const std::optional<std::string>& key, const std::string& value);
  void AddParam(const std::optional<std::string>& key, int32_t value);
  void AddParam(const std::optional<std::string>& key, float value);
  bool HasNumericParam(const std::string& key) const;
  void RemoveNumeric(const std::string& key);
  // "booster_<id>" with the count, for each count above 0.
  void AddBoosters(const std::map<int32_t, int32_t>& countsById);

  std::map<std::string, int32_t> IntParams;
  std::map<std::string, double> FloatParams;
  std::map<std::string, std::string> StringParams;
  int32_t Count = 0;

 private:
  bool CheckKey(const std::optional<std::string>& key) const;
  void ReplaceNumeric(const std::string& key);
};

class AnalyticsModelWithUserInventory;

struct AnalyticsModelWithTutorialUWMapper {
  // A new bag with the float "time_spent": real seconds since the application started.
  static EventParameters GetTutorialUWParams(const AnalyticsModelWithUserInventory& model);
};

}  // namespace game::services::analytics
