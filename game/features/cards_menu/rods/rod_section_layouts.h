#pragma once
// The rods tab's card row and its info and statistics sections as the
// interface designer lays them out, every part a view reads set, for the
// rods popup's template. Each builder makes its view on an inactive object
// under `parent`; the services come later, from the container that injects
// the view. The designer values may set any editor value under its member's
// name ("_spacing", ...); missing keys keep the defaults, a value of the
// wrong kind is a FormatException naming it. The widgets of later features
// (the rarity tag, the album cell) are put on their objects by the makers
// given; without one the view goes without that widget.
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine
namespace game::ui {
class IFishAlbumItemView;
class IRarityTag;
}  // namespace game::ui

namespace game::features::cards_menu {

class RodBestScoreSectionView;
class RodCardListView;
class RodInfoSectionView;
class RodTotalScoreSectionView;

template <class TFace>
using WidgetMaker = std::function<std::shared_ptr<TFace>(platform::engine::GameObject& object)>;

// "RodCardList": the cards under "Cards", the selector frame "Selector".
std::shared_ptr<RodCardListView> BuildRodCardListView(platform::engine::Transform* parent,
                                                      const nlohmann::json& designerValues = nlohmann::json::object());
// "RodInfoSection" with its slide; its hidden-position marker
// "RodInfoSectionHiddenPosition" is a sibling under `parent`, at the local Y
// "hiddenPositionY".
std::shared_ptr<RodInfoSectionView> BuildRodInfoSectionView(platform::engine::Transform* parent,
                                                            const nlohmann::json& designerValues = nlohmann::json::object(),
                                                            const WidgetMaker<ui::IRarityTag>& rarityTag = {});
// "RodTotalScoreSection".
std::shared_ptr<RodTotalScoreSectionView> BuildRodTotalScoreSectionView(platform::engine::Transform* parent);
// "RodBestScoreSection"; the album cell's red dot sits at "_redDotOffset" ([x, y]).
std::shared_ptr<RodBestScoreSectionView> BuildRodBestScoreSectionView(platform::engine::Transform* parent,
                                                                      const nlohmann::json& designerValues = nlohmann::json::object(),
                                                                      const WidgetMaker<ui::IFishAlbumItemView>& albumCell = {});

}  // namespace game::features::cards_menu
