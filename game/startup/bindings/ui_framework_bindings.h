#pragma once
// The UI framework subsystem (screens, views, presenters and popups) in the
// project and location scene containers: the error popup of the start-up scene,
// the screens' services, pages and view entries, the popup and
// interface-builder services, and the root of the popup layer. The project's
// popups installer (ProjectPopupsInstaller) is compiled with them, the
// location scene's interface installer (GameUiInstaller) and its pages
// (ScreensSceneInstaller) with the scene's part.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// The error popup of the loaded scenes; the build fails without one.
void BindErrorPopup(platform::di::DiContainer& container);
void BindScreens(platform::di::DiContainer& container);
// The first popup-layer root of layer 0 in the loaded scenes; the build fails
// without one.
void BindUiRoot(platform::di::DiContainer& container);
// The location scene's part: the scene's popup providers and pages.
void BindUiFrameworkScene(platform::di::DiContainer& container);
// The scene's shop, quest events and championship pages, after the cards
// menu's.
void BindScenePages(platform::di::DiContainer& container);
}  // namespace game::startup::bindings
