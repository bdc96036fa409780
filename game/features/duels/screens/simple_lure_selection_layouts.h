#pragma once
// The Simple lure selection's parts of the in-location interface: the screen
// with its swipe area, and the wheel of cards. Both are laid out in code with
// the designer values on top, each with the installer that binds it.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/container_contexts.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::duels {

class LureSelectionCardsSelectController;
class SimpleLureSelectionScreenController;

inline constexpr const char* SimpleLureSelectionScreenLayoutAddress =
    "Assets/UI/Prefabs/Duels/LuresSelection/SimpleDuels/SimpleLureSelectionScreen.prefab";
inline constexpr const char* CardsLureSelectLayoutAddress =
    "Assets/UI/Prefabs/Duels/LuresSelection/SimpleDuels/CardsLureSelect.prefab";

class SimpleLureSelectionScreenInstaller final : public platform::engine::MonoInstaller {
 public:
  SimpleLureSelectionScreenInstaller() = default;
  SimpleLureSelectionScreenInstaller(const SimpleLureSelectionScreenInstaller& other)
      : MonoInstaller(other), _screen(other._screen) {}

  std::shared_ptr<SimpleLureSelectionScreenController> _screen;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class LureSelectionCardsSelectInstaller final : public platform::engine::MonoInstaller {
 public:
  LureSelectionCardsSelectInstaller() = default;
  LureSelectionCardsSelectInstaller(const LureSelectionCardsSelectInstaller& other)
      : MonoInstaller(other), _cardsSelect(other._cardsSelect) {}

  std::shared_ptr<LureSelectionCardsSelectController> _cardsSelect;

  void InstallBindings() override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

// The screen, hidden; designer values "_swipeDirection" ([x, y]),
// "_threshold" (degrees) and "_minTime" (seconds).
std::shared_ptr<platform::engine::GameObject> MakeSimpleLureSelectionScreenLayout(const nlohmann::json& designerValues);
// The wheel, hidden; designer values "_cardsCount" (card places) and the
// scroller's and its places' values under "_cardScroller" and "_cardSlot".
std::shared_ptr<platform::engine::GameObject> MakeCardsLureSelectLayout(const nlohmann::json& designerValues);
void RegisterSimpleLureSelectionLayouts();

}  // namespace game::features::duels
