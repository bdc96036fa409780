#pragma once
// Views that display one model. ModelViewController holds a live model and
// brackets each change with unsubscribe and subscribe hooks;
// SimpleModelViewController redraws from a value and is also how the popup
// manager hands a popup its model as an untyped object; BasePopupController
// adds the background button that closes the popup.
//
// A model of a reference type is held by shared pointer and may be none; a
// value type is always present (its zero value when cleared).
#include <any>
#include <memory>
#include <type_traits>

#include "game/ui/view_controllers.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace detail {
template <class T>
struct IsReferenceModel : std::false_type {};
template <class T>
struct IsReferenceModel<std::shared_ptr<T>> : std::true_type {};
}  // namespace detail

template <class T>
class IAssignableModelController {
 public:
  virtual ~IAssignableModelController() = default;
  virtual void AssignData(T model) = 0;
  virtual void ClearData() = 0;
};

template <class T>
class IModelUpdater {
 public:
  virtual ~IModelUpdater() = default;
  virtual void UpdateModel(T model) = 0;
};

template <class T>
class ModelViewController : public BaseViewController, public IAssignableModelController<T> {
 public:
  static constexpr bool kReferenceModel = detail::IsReferenceModel<T>::value;

  ModelViewController() = default;
  ModelViewController(const ModelViewController& other) : BaseViewController(other), _model(other._model) {}

  const T& Model() const { return _model; }

  void AssignData(T model) final {
    if (HasModel()) UnsubscribeFromModel();
    _model = std::move(model);
    SubscribeToModel();
    OnDataAssigned();
  }
  void ClearData() final {
    if (HasModel()) UnsubscribeFromModel();
    _model = T{};
    OnDataCleared();
  }

 protected:
  void OnDestroy() override { ClearData(); }
  virtual void SubscribeToModel() {}
  virtual void UnsubscribeFromModel() {}
  virtual void OnDataAssigned() {}
  virtual void OnDataCleared() {}

 private:
  bool HasModel() const {
    if constexpr (kReferenceModel)
      return _model != nullptr;
    else
      return true;
  }
  T _model{};
};

template <class T>
class SimpleModelViewController : public BaseViewController, public IModelUpdater<T>, public IPopupModelSetup {
 public:
  // A value type must hold exactly a T; a reference type may be none. Any
  // other content is InvalidCastException and UpdateModel(T) is not called.
  void UpdateModel(const std::any& model) final { UpdateModel(Convert(model)); }
  void UpdateModel(T model) override = 0;

  static T Convert(const std::any& model) {
    if constexpr (detail::IsReferenceModel<T>::value) {
      if (!model.has_value() || model.type() == typeid(std::nullptr_t)) return nullptr;
    }
    if (const T* typed = std::any_cast<T>(&model)) return *typed;
    throw platform::InvalidCastException();
  }
};

// The background button closes the popup. A hide clears OnClose once it
// has raised it, so a close handler runs at most once per hide.
template <class TModel>
class BasePopupController : public SimpleModelViewController<TModel> {
 public:
  using BaseViewController::Hide;

  BasePopupController() = default;
  BasePopupController(const BasePopupController& other)
      : SimpleModelViewController<TModel>(other), _backgroundButton(other._backgroundButton) {}

  // Set in the editor; required.
  std::shared_ptr<platform::ui::Button> _backgroundButton;

  void Hide(bool skipAnimation) override {
    BaseViewController::Hide(skipAnimation);
    this->OnClose().Clear();
  }

 protected:
  void Awake() override {
    if (_backgroundButton) _backgroundButton->onClick += platform::Action(this, &BasePopupController::CloseButtonHandler);
  }
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_backgroundButton); }
  // OnClose once directly and once more through the hide, for handlers that
  // stay subscribed.
  void CloseButtonHandler() {
    this->OnClose()();
    Hide();
  }
};

struct ModelUpdaterUtils {
  template <class TController, class TModel>
  static void UpdateAndShow(TController& item, TModel model) {
    static_cast<IModelUpdater<TModel>&>(item).UpdateModel(std::move(model));
    static_cast<IShowHideAnimatable&>(item).Show();
  }
  template <class TController, class TModel>
  static void ShowAndUpdate(TController& item, TModel model) {
    static_cast<IShowHideAnimatable&>(item).Show();
    static_cast<IModelUpdater<TModel>&>(item).UpdateModel(std::move(model));
  }
};

}  // namespace game::ui
