/*
 * Drives a popup's show and hide through its animator and lets callers await the end of each.
 * ShowView activates the object and HideView sets the trigger; both then wait for flags that
 * OnStateExit raises when a state is left. The flags are never lowered, so a view goes through
 * this cycle once.
 */
#include "kestrel/platform/popupmanager/views/PopupView.h"

#include "engine/scene/animation/Animator.h"

namespace Kestrel::Platform::PopupManager {
namespace {

constexpr auto ShowAnimatorStateName = "ShowState";
constexpr auto HideAnimatorStateName = "HideState";
constexpr auto HideTrigger = "Hide";

} // namespace

REGISTER_QML_TYPE(PopupView)

Task<> PopupView::InitAsync(std::string popupName, ParamMap showParams)
{
    // Keeps the popup inactive while its components initialize one after another; ShowView
    // activates it.
    Object().SetActive(false);
    m_Name = std::move(popupName);
    for (const auto& component : Object().GetAll<IPopupViewInitComponent>())
        co_await component->InitAsync(showParams);
}

Task<> PopupView::ShowView()
{
    if (!m_ShowEnded)
        Object().SetActive(true);
    co_await Wait::Until([this] { return m_ShowEnded; });
}

Task<> PopupView::HideView()
{
    if (!m_HideEnded)
        Object().Require<Animator>()->SetTrigger(HideTrigger);
    // An inactive object's animator stands still and would never report.
    co_await Wait::Until([this] { return m_HideEnded || !Object().IsActive(); });
}

void PopupView::OnStateExit(const AnimatorEventListenerData& listenerData)
{
    switch (listenerData.Endpoint) {
    case AnimatorEventListenerEndpoint::Show: m_ShowEnded = true; return;
    case AnimatorEventListenerEndpoint::Hide: m_HideEnded = true; return;
    case AnimatorEventListenerEndpoint::Auto:
        // The old value is kept, so leaving some other state later cannot undo an end already
        // reported.
        m_ShowEnded = m_ShowEnded || listenerData.StateName == ShowAnimatorStateName;
        m_HideEnded = m_HideEnded || listenerData.StateName == HideAnimatorStateName;
        return;
    }
    throw ArgumentOutOfRangeException("Endpoint");
}

} // namespace Kestrel::Platform::PopupManager
