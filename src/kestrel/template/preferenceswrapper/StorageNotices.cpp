/*
 * Turns storage trouble into dialogs for the player. Damage, whether found before or after
 * construction, passes through one flag and is told once, while each failed save event starts its
 * own notice. Both end in a coroutine that waits until a dialog can be shown.
 */
#include "kestrel/template/preferenceswrapper/StorageNotices.h"

#include "engine/device/Preferences.h"

namespace Kestrel::Template::PreferencesWrapper {

StorageNotices::StorageNotices(
    Lazy<Platform::NativePopup::INativePopupSystem> dialogs, Lazy<Platform::Localization::ILocalizationService> texts)
    : m_Dialogs(dialogs), m_Texts(texts)
{
    // Damage found before this object existed raises no event for it, so the recorded state is
    // checked first.
    if (!Preferences::SetAsideFile().empty() || !Preferences::SetAsideKeys().empty())
        TellOfDamage();
    Preferences::ValueSetAside().Subscribe(this, &StorageNotices::TellOfDamage);
    Preferences::SavingFailed().Subscribe(this, [this] { Tell("storageFullTitle", "storageFullText"); });
}

void StorageNotices::TellOfDamage()
{
    if (!std::exchange(m_IsDamageTold, true))
        Tell("storageDamagedTitle",
            Preferences::SetAsideFile().empty() ? "storageValueDamagedText" : "storageDamagedText");
}

// The ids are taken by value, because the coroutine goes on after its caller has returned.
Task<> StorageNotices::Tell(std::string titleId, std::string textId)
{
    co_await Wait::NextFrame(); // Not from inside the failing save.
    co_await Wait::Until([this] { return m_Dialogs.TryGet() && m_Texts.TryGet() && m_Texts->Initialized(); });
    m_Dialogs->Show({.Title = m_Texts->GetText(titleId),
        .PopupText = m_Texts->GetText(textId),
        .CenterPopupText = true,
        .ButtonTexts = {m_Texts->GetText("storageNoticeOk")}});
}

} // namespace Kestrel::Template::PreferencesWrapper
