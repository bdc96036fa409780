/*
 * Binds the lures tab's two lessons from one small table, each in a row of its own because their
 * lifetimes differ and neither takes an Override.
 */
#include "game/tutorial/framework/lures_menu_tutorials_installer.h"

#include "game/tutorial/framework/binding_table.h"
#include "game/tutorial/framework/lesson_constructions.h"
#include "game/tutorial/lessons/lures_menu_tutorial_presenter.h"

namespace game::tutorial {

namespace {
using namespace binding_table;
using LuresMenuRows = Table<Row<Single<LuresMenuTutorialPresenter>>, Row<Eager<LureUpgradeTutorialPresenter>>>;
}  // namespace

// The table is a type, so changing a lesson's lifetime means editing its row, not this call.
void LuresMenuTutorialsInstaller::InstallBindings() { BindTable(Container(), LuresMenuRows{}); }

}  // namespace game::tutorial
