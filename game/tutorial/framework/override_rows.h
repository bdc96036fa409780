#pragma once
// The installer's rows after the first duel's flag, bound in this order by
// the installer; each group is compiled in a unit of its own, so that a
// lesson's row adds to one unit of a few rows rather than to one of all.
namespace platform::di {
class DiContainer;
}

namespace game::tutorial::override_rows {

// The hints after the first duels, the bot duels and the offers.
void BindDuelAndHintRows(platform::di::DiContainer& container);
// The fight's lessons.
void BindFightRows(platform::di::DiContainer& container);
// The success screen's lessons and the boosters'.
void BindSuccessAndBoosterRows(platform::di::DiContainer& container);
// The menus' locks and lessons, the duel screen, the quests and the lure upgrade.
void BindMenuRows(platform::di::DiContainer& container);
// The first duel's chest, the daily challenge, the chance booster, the collections, the rods and the first championship.
void BindChestAndLaterRows(platform::di::DiContainer& container);

}  // namespace game::tutorial::override_rows
