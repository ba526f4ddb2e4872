/*
 * Connects the guide's tabs to their content and block sequences. InitAsync prepares each tab and
 * subscribes to its toggle; ChangeTab then shows or hides the tab and starts or stops its
 * sequence.
 */
#include "game/features/progress/howtoplay/views/HowToPlayPopupView.h"

#include <QQuickItem>

namespace Features::HowToPlay {

REGISTER_QML_TYPE(MenuToggleInfo)
REGISTER_QML_TYPE(HowToPlayPopupView)

Task<> HowToPlayPopupView::InitAsync(ParamMap)
{
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    for (const Ref<MenuToggleInfo>& tab : m_Toggles) {
        tab->SequenceAnimator->Init();
        tab->Toggle->OnValueChanged.Subscribe(this, [this, tab](bool isOn) { ChangeTab(*tab, isOn, true); });
    }
    return {};
}

void HowToPlayPopupView::ChangeTab(MenuToggleInfo& tab, bool isOn, bool soundOn)
{
    // A repeated value is ignored, so the sequence isn't restarted and the sound isn't played
    // twice.
    if (std::exchange(tab.PreviousValue, isOn) == isOn)
        return;

    tab.SelectedContent.SetActive(isOn);
    // Returns the list to its top on both opening and closing.
    tab.Scroll->setProperty("contentY", 0);
    if (!isOn) {
        tab.SequenceAnimator->Disable();
        return;
    }
    if (soundOn)
        m_Sounds->InvokeEvent(m_ToggleSoundEventName);
    tab.SequenceAnimator->Enable();
}

} // namespace Features::HowToPlay
