#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/popupmanager/IPopupViewInternal.h"

namespace Kestrel::Platform::PopupManager {

enum class AnimatorEventListenerEndpoint {
    Auto, ///< Decided by the name of the state that was left.
    Show,
    Hide,
};

struct AnimatorEventListenerData {
    AnimatorEventListenerEndpoint Endpoint = AnimatorEventListenerEndpoint::Auto;
    std::string StateName;
    int LayerIndex = 0;
};

class IAnimatorEventListener {
public:
    virtual ~IAnimatorEventListener() = default;

    virtual void OnStateExit(const AnimatorEventListenerData& listenerData) = 0;
};

/// The view on the root of every popup. It needs an Animator beside it that begins in a show state and goes to a
/// hide state on the trigger "Hide", each with a PopupAnimatorStateListener. The kit's PopupBase has all of this.
class PopupView : public Component, public IPopupViewInternal, public IAnimatorEventListener {
    Q_OBJECT

public:
    const std::string& Name() const override { return m_Name; }
    /// From the moment its popup begins to close; it takes no presses from then on.
    bool IsClosing() const { return m_IsClosing; }
    Task<> InitAsync(std::string popupName, ParamMap showParams) override;
    Task<> ShowView() override;
    Task<> HideView() override;
    void ClosingBegun() override { m_IsClosing = true; }
    void OnStateExit(const AnimatorEventListenerData& listenerData) override;

private:
    std::string m_Name;
    bool m_ShowEnded = false;
    bool m_HideEnded = false;
    bool m_IsClosing = false;
};

} // namespace Kestrel::Platform::PopupManager
