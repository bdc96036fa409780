#pragma once
// The currency journal as analytics would name it. The listener follows the
// journal's earnings and spendings and, as no analytics event is defined for
// them, sends nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class ICurrencyAccountantData;
enum class ActionType : int32_t;
enum class SpendType : int32_t;
}  // namespace game::player_state

namespace game::analytics::records {

class CurrencyEventsConstants {
 public:
  // The table's name of the reason ("duel_end" for DuelReward); a reason
  // outside the table by its enumerator name.
  static std::string GetActionTypeName(player_state::ActionType action);
  // The table's name of the spend kind; Unknown by its enumerator name.
  static std::string GetSpendTypeName(player_state::SpendType spendType);
};

class CurrencyEventsListener final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<player_state::ICurrencyAccountantData>;

  explicit CurrencyEventsListener(std::shared_ptr<player_state::ICurrencyAccountantData> journal);
  ~CurrencyEventsListener() override;
  CurrencyEventsListener(const CurrencyEventsListener&) = delete;
  CurrencyEventsListener& operator=(const CurrencyEventsListener&) = delete;

  void Dispose() override;

 private:
  const std::shared_ptr<player_state::ICurrencyAccountantData> _journal;
  platform::CompositeDisposable _subscriptions;
};

class CurrencyEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::records
