/*
 * Holds two ways to offer an update. One asks the store whether an update is available and starts
 * the store's immediate update; the other shows a two-button dialog and opens a link if the player
 * agrees. Both return a task, so a caller can wait until the offer is over.
 */
#include "kestrel/template/applicationupdater/ApplicationUpdaterAdapters.h"

#include "engine/device/LinkOpener.h"
#include "engine/device/Settings.h"

namespace Kestrel::Template::ApplicationUpdater {
namespace {

// Matches the place of the agree text in ButtonTexts below; reordering the texts means changing
// this too.
constexpr int AgreeButton = 0;

} // namespace

Task<> ApplicationUpdaterAdapterAndroid::CheckForUpdate()
{
    if (co_await m_Store.GetAppUpdateInfo() == Hosted::AppUpdate::UpdateAvailability::UpdateAvailable)
        co_await m_Store.StartImmediateUpdate();
}

ApplicationUpdaterAdapterDefault::ApplicationUpdaterAdapterDefault(ApplicationUpdaterSettings settings,
    Platform::NativePopup::INativePopupSystem& dialogs, Platform::Localization::ILocalizationService& localization)
    : m_Settings(std::move(settings)), m_Dialogs(dialogs), m_Localization(localization)
{
}

Task<> ApplicationUpdaterAdapterDefault::CheckForUpdate()
{
    const WaitObject answered;
    // The link is looked up before the dialog opens and captured by value, with the default from
    // the settings as fallback, so the callback needs nothing from this adapter.
    const auto onClick = [answered, link = Settings::Get("UPDATE_LINK", m_Settings.DefaultUpdateLink)](
                             int buttonIndex) {
        // Either button ends the wait; without this a refusal would leave the caller waiting.
        answered.Finish();
        if (buttonIndex == AgreeButton)
            LinkOpener::Current().Open(link);
    };

    m_Dialogs.Show({
        .Title = m_Localization.GetText(m_Settings.PopupTitle),
        .PopupText = m_Localization.GetText(m_Settings.UpdateText),
        .CenterPopupText = true,
        .ButtonsCount = 2,
        .ButtonTexts = {m_Localization.GetText(m_Settings.AgreeButtonText),
            m_Localization.GetText(m_Settings.DisagreeButtonText), ""},
        .ButtonClickedAction = onClick,
    });
    return answered.Wait();
}

} // namespace Kestrel::Template::ApplicationUpdater
