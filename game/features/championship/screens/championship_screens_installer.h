#pragma once
// The championship's pages with their real presenters, installed into the
// project container: compiled here, where the presenters' services are known.
namespace platform::di {
class DiContainer;
}

namespace game::features::championship {

void InstallChampionshipScreens(platform::di::DiContainer& container);

}  // namespace game::features::championship
