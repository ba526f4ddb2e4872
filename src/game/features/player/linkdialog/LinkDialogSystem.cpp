/*
 * Listens for addresses that the device failed to open and offers each in a two-button dialog.
 * Mail addresses get their own title and text and are cut down to the recipient first.
 */
#include "game/features/player/linkdialog/LinkDialogSystem.h"

#include "engine/device/Clipboard.h"
#include "engine/device/LinkOpener.h"

namespace Features::LinkDialog {
namespace {

constexpr std::string_view MailScheme = "mailto:";

} // namespace

void LinkDialogSystem::Init()
{
    LinkOpener::Current().Failed.Subscribe(this, &LinkDialogSystem::Show);
}

std::string LinkDialogSystem::ShownAddress(const std::string& address)
{
    if (!address.starts_with(MailScheme))
        return address;
    const std::string recipient = address.substr(MailScheme.size());
    // "mailto:team?subject=Hi" gives "team". Without a '?', `find` returns npos and `substr` keeps
    // the rest.
    return recipient.substr(0, recipient.find('?'));
}

void LinkDialogSystem::Show(const std::string& address)
{
    const bool isMail = address.starts_with(MailScheme);
    const std::string shown = ShownAddress(address);
    // The click handler holds its own copy of the shown text, because it can run after this method
    // has returned.
    m_Dialogs.Show({
        .Title = m_Texts.GetText(isMail ? "linkDialogMailTitle" : "linkDialogPageTitle"),
        .PopupText = m_Texts.GetText(isMail ? "linkDialogMailText" : "linkDialogPageText", shown),
        .CenterPopupText = true,
        .ButtonsCount = 2,
        .ButtonTexts = {m_Texts.GetText("linkDialogCopy"), m_Texts.GetText("linkDialogClose")},
        .ButtonClickedAction =
            [shown](int button) {
                // Button 0 is the copy button, the first of `ButtonTexts`; the other one has
                // nothing to do here.
                if (button == 0)
                    Clipboard::Current().SetText(shown);
            },
    });
}

} // namespace Features::LinkDialog
