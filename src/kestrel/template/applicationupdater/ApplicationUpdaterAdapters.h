#pragma once

#include "hosted/appupdate/IAppUpdateManager.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"

namespace Kestrel::Template::ApplicationUpdater {

/// The four texts are given by their readable names.
struct ApplicationUpdaterSettings {
    static constexpr auto SettingsResourcesPath = "Configs/ApplicationUpdater/ApplicationUpdaterSettings";

    std::string PopupTitle;
    std::string UpdateText;
    std::string IOSUpdateLink;
    std::string DefaultUpdateLink;
    std::string AgreeButtonText;
    std::string DisagreeButtonText;

    RECORD(As("m_PopupTitle", PopupTitle), As("m_UpdateText", UpdateText), As("m_IOSUpdateLink", IOSUpdateLink),
        As("m_DefaultUpdateLink", DefaultUpdateLink), As("m_AgreeButtonText", AgreeButtonText),
        As("m_DisagreeButtonText", DisagreeButtonText))
};

class IApplicationUpdaterAdapter {
public:
    virtual ~IApplicationUpdaterAdapter() = default;

    /// Ends when the player has answered, or at once when there is nothing to ask.
    virtual Task<> CheckForUpdate() = 0;
};

/// Leaves the asking to the store, if that has an update.
class ApplicationUpdaterAdapterAndroid final : public IApplicationUpdaterAdapter, public Owner {
public:
    explicit ApplicationUpdaterAdapterAndroid(Hosted::AppUpdate::IAppUpdateManager& store) : m_Store(store) {}

    Task<> CheckForUpdate() override;

private:
    Hosted::AppUpdate::IAppUpdateManager& m_Store;
};

/// Asks in a dialog, and opens the download page for a yes.
class ApplicationUpdaterAdapterDefault final : public IApplicationUpdaterAdapter {
public:
    ApplicationUpdaterAdapterDefault(ApplicationUpdaterSettings settings,
        Platform::NativePopup::INativePopupSystem& dialogs, Platform::Localization::ILocalizationService& localization);

    Task<> CheckForUpdate() override;

private:
    ApplicationUpdaterSettings m_Settings;
    Platform::NativePopup::INativePopupSystem& m_Dialogs;
    Platform::Localization::ILocalizationService& m_Localization;
};

} // namespace Kestrel::Template::ApplicationUpdater
