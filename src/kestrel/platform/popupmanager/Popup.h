#pragma once

#include "engine/scene/SceneObject.h"
#include "kestrel/platform/popupmanager/IPopupViewInternal.h"

namespace Kestrel::Platform::PopupManager {

struct PopupLayer {
    std::string Name;
    int Priority = 0;
    /// A canvas whose sorting order is the priority.
    SceneObject Root;
};

/// The life of one popup: loading, initialising, showing, hiding and disposal. The manager decides when.
class Popup : public IPopup, public Owner, public std::enable_shared_from_this<Popup> {
public:
    Popup(std::string name, PopupLayer layer, ShowParams showParams, std::shared_ptr<Popup> parent, Logger logger);

    Event<const IPopup&> OnStateChanged;

    const std::string& Name() const override { return m_Name; }
    PopupPtr Parent() const override { return m_Parent; }
    PopupState CurrentState() const override { return m_PopupState; }
    SceneObject PopupSceneObject() const override { return m_PopupSceneObject; }
    Task<> WaitDisposed() override;

    const std::string& LayerName() const { return m_Layer.Name; }
    int Priority() const { return m_ShowParams.Priority; }
    bool IsClosing() const { return m_Closing.IsCancellationRequested(); }

    /// Ends when the popup is shown, has failed, or has begun to close.
    Task<> Show();

    /// Stops the show flow and makes the popup deaf to presses. ClosePopup follows once its children have gone.
    void BeginClosing();
    Task<> ClosePopup();

    /// Ends a popup that never left the queue.
    void Drop();

private:
    void SetState(PopupState state);
    void AdvanceShow(PopupState state);
    /// `isHidden`: it comes to life inactive, its components enabled only once it is activated.
    Task<SceneObject> InstantiateForShow(std::string key, SceneObject parent, bool isHidden = false);
    Task<> LoadPopupResource();
    Task<> InitPopupView();
    Task<> HideView();
    Task<> DisposePopup();

    std::string m_Name;
    PopupLayer m_Layer;
    ShowParams m_ShowParams;
    std::shared_ptr<Popup> m_Parent;
    Logger m_Logger;

    PopupState m_PopupState = PopupState::PreLoading;
    CancellationTokenSource m_Closing;
    SceneObject m_Loader;
    SceneObject m_PopupSceneObject;
    SceneObject m_ClickBlocker;
    Ref<IPopupViewInternal> m_PopupView;
};

} // namespace Kestrel::Platform::PopupManager
