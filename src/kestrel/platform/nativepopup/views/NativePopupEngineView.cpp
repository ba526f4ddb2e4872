/*
 * Fills the in-game dialog from the request passed in the show parameters and reports the chosen
 * button. InitAsync sets the texts and buttons, ShowMessage makes links open, and Answer calls the
 * request's action once and closes the popup.
 */
#include "kestrel/platform/nativepopup/views/NativePopupEngineView.h"

#include "engine/device/LinkOpener.h"
#include "kestrel/platform/nativepopup/NativePopupLinks.h"
#include "kestrel/platform/nativepopup/NativePopupSystem.h"

namespace Kestrel::Platform::NativePopup {

REGISTER_QML_TYPE(NativePopupEngineView)

Task<> NativePopupEngineView::InitAsync(ParamMap showParams)
{
    const auto request = showParams.Find<NativePopupParams>(NativePopupConstants::ParamsKey);
    if (!request)
        return {};

    m_PanelHeight = request->PopupTextHeight;
    emit panelHeightChanged();
    if (!request->PopupText.empty())
        ShowMessage(*request);
    m_Title->SetText(request->Title);

    m_ButtonClickedAction = request->ButtonClickedAction;
    // Goes through all the texts, not just ButtonsCount, so spare buttons are switched off: with a
    // count of 2, indexes 0 and 1 stay and 2 is hidden.
    for (int index = 0; index < std::ssize(request->ButtonTexts); ++index) {
        m_ButtonLabels.at(index)->SetText(request->ButtonTexts[index]);
        m_Buttons.at(index)->Object().SetActive(index < request->ButtonsCount);
        m_Buttons.at(index)->OnClick.Subscribe(this, [this, index] { Answer(index); });
    }
    return {};
}

void NativePopupEngineView::ShowMessage(const NativePopupParams& request)
{
    m_Message->SetText(AddLinksToMessage(request));
    m_Message->setProperty("horizontalAlignment", request.CenterPopupText ? Qt::AlignHCenter : Qt::AlignJustify);
    connect(m_Message, &TextLabel::linkActivated, this, [](const QString& address) {
        if (!address.isEmpty())
            LinkOpener::Current().Open(address.toStdString());
    });
}

void NativePopupEngineView::Answer(int buttonIndex)
{
    // Declared first so that the popup closes after the action has run, even if the action throws.
    const ScopeGuard close([this] { ClosePopup(); });
    // Taking the action out leaves null behind, so another tap before the popup is gone reports
    // nothing.
    if (const auto action = std::exchange(m_ButtonClickedAction, nullptr))
        action(buttonIndex);
}

} // namespace Kestrel::Platform::NativePopup
