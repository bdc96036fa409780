#pragma once
// Small widgets: a button that swaps its content for a loading indicator,
// and a dropdown that reports when its list opens and closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
// TemplateDropdownEventsGenerator that reports the copy's start and end. The
// list holds one copy of the item template per option, in option order,
// each showing its option's text; a click on a row selects that option and
// closes the list.
class DropdownWithOpenCloseEvents final : public platform::engine::Component, public IDropdownEventsHanlder {
 public:
  DropdownWithOpenCloseEvents() = default;
  DropdownWithOpenCloseEvents(const DropdownWithOpenCloseEvents& other)
      : Component(other), _template(other._template), _itemTemplate(other._itemTemplate), _options(other._options),
        _value(other._value) {}

  std::shared_ptr<platform::engine::GameObject> _template;
  // A row of the open list; may be none (a list without rows).
  std::shared_ptr<platform::engine::GameObject> _itemTemplate;
  platform::Event<platform::engine::Transform&> OnDropdownOpen;
  platform::Event<> OnDropdownClose;
  // The index chosen, on a change of the selection only.
  platform::Event<int32_t> onValueChanged;

  void Show();
  void Hide();
  void OnDropdownOpened(platform::engine::Transform& list) override { OnDropdownOpen(list); }
  void OnDropdownClosed() override { OnDropdownClose(); }

  const std::vector<std::string>& options() const { return _options; }
  // The selection goes back to the first option.
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  int32_t value() const { return _value; }
  // Clamped to the options; notifies when the selection changes.
  void SetValue(int32_t value);
  void SetValueWithoutNotify(int32_t value);
  bool IsOpen() const { return _list != nullptr; }

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    map.Remap(_template);
    map.Remap(_itemTemplate);
  }

 private:
  int32_t Clamped(int32_t value) const;

  std::vector<std::string> _options;
  int32_t _value = 0;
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
