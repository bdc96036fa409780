#pragma once
// Small widgets: a button that swaps its content for a loading indicator,
// and a dropdown that reports when its list opens and closes.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class WaitableLoaderButton final : public platform::engine::Component {
 public:
  WaitableLoaderButton() = default;
  WaitableLoaderButton(const WaitableLoaderButton& other);

  std::shared_ptr<platform::engine::GameObject> _buttonContent;
  std::shared_ptr<platform::engine::GameObject> _loaderContent;
  std::shared_ptr<platform::ui::Button> _button;

  bool LoaderActive() const { return _loaderActive; }
  // Not interactable while loading; only the loader shows then.
  void SetLoaderActive(bool value);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  bool _loaderActive = false;
};

class IDropdownEventsHanlder {
 public:
  virtual ~IDropdownEventsHanlder() = default;
  virtual void OnDropdownOpened(platform::engine::Transform& list) = 0;
  virtual void OnDropdownClosed() = 0;
};

// The list a dropdown opens is a copy of its template; the template carries a
// TemplateDropdownEventsGenerator that reports the copy's start and end.
class DropdownWithOpenCloseEvents final : public platform::engine::Component, public IDropdownEventsHanlder {
 public:
  DropdownWithOpenCloseEvents() = default;
  DropdownWithOpenCloseEvents(const DropdownWithOpenCloseEvents& other) : Component(other), _template(other._template) {}

  std::shared_ptr<platform::engine::GameObject> _template;
  platform::Event<platform::engine::Transform&> OnDropdownOpen;
  platform::Event<> OnDropdownClose;

  void Show();
  void Hide();
  void OnDropdownOpened(platform::engine::Transform& list) override { OnDropdownOpen(list); }
  void OnDropdownClosed() override { OnDropdownClose(); }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_template); }

 private:
  std::shared_ptr<platform::engine::GameObject> _list;
};

class TemplateDropdownEventsGenerator final : public platform::engine::Component {
 public:
  TemplateDropdownEventsGenerator() = default;
  TemplateDropdownEventsGenerator(const TemplateDropdownEventsGenerator& other) : Component(other), _dropdownRoot(other._dropdownRoot) {}

  std::shared_ptr<platform::engine::GameObject> _dropdownRoot;

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_dropdownRoot); }

 private:
  std::weak_ptr<IDropdownEventsHanlder> _handler;
};

}  // namespace game::ui
