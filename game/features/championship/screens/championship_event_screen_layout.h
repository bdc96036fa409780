#pragma once
// The championship popup as the interface designer lays it out: the close
// and hint buttons, the target fishes in a single and a multi container,
// the leaderboard list with its row templates and pool, the tabs with the
// main banner, the timer and the tutorial's two hints, and the installer
// that binds them on the popup's own context. Registered as the popup
// template "ChampionshipEventScreen"; designer value "multiTargets" (how
// many target views the multi container has, 3 by default).
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
}

namespace game::features::championship {

class ChampionshipBannerView;
class ChampionshipsView;

inline constexpr const char* ChampionshipEventScreenName = "ChampionshipEventScreen";

std::shared_ptr<ChampionshipsView> LayOutChampionshipEventScreen(platform::engine::GameObject& root,
                                                                 const nlohmann::json& designerValues);
// On an inactive root.
std::shared_ptr<platform::engine::GameObject> MakeChampionshipEventScreenTemplate(const nlohmann::json& designerValues);
// The banner widget on `object` (the hub's championships button or a tab):
// its texts as children, its press on the object's button, made when missing.
std::shared_ptr<ChampionshipBannerView> BuildChampionshipBannerView(platform::engine::GameObject& object);
// Both championship popups' templates in the asset catalogue: this one and
// the rewards popup "ChampionshipRewardPopupTournament".
void RegisterChampionshipPopupTemplates();

}  // namespace game::features::championship
