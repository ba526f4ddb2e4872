#pragma once

#include "engine/core/Container.h"
#include "engine/core/Core.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"

namespace Kestrel::Template::PreferencesWrapper {

/// Tells the player when their progress could not be read or can't be saved, as soon as there are dialogs and texts.
class StorageNotices : public Owner {
public:
    StorageNotices(Lazy<Platform::NativePopup::INativePopupSystem> dialogs,
        Lazy<Platform::Localization::ILocalizationService> texts);

private:
    /// Once a run, however many models were damaged.
    void TellOfDamage();
    Task<> Tell(std::string titleId, std::string textId);

    Lazy<Platform::NativePopup::INativePopupSystem> m_Dialogs;
    Lazy<Platform::Localization::ILocalizationService> m_Texts;
    bool m_IsDamageTold = false;
};

} // namespace Kestrel::Template::PreferencesWrapper
