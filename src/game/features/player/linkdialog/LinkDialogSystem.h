#pragma once

#include "engine/core/Owner.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"

namespace Features::LinkDialog {

/// Where nothing on the device could open an address, such as the support mail without a mail application, shows it in
/// a dialog that copies it.
class LinkDialogSystem : public Owner {
public:
    LinkDialogSystem(Kestrel::Platform::NativePopup::INativePopupSystem& dialogs,
        Kestrel::Platform::Localization::ILocalizationService& texts)
        : m_Dialogs(dialogs), m_Texts(texts)
    {
    }

    void Init();

    /// What the dialog shows and copies: the recipient of a mail, or the whole address.
    static std::string ShownAddress(const std::string& address);

private:
    void Show(const std::string& address);

    Kestrel::Platform::NativePopup::INativePopupSystem& m_Dialogs;
    Kestrel::Platform::Localization::ILocalizationService& m_Texts;
};

} // namespace Features::LinkDialog
