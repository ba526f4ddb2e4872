#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/sessioncounter/ISessionCounterService.h"
#include "kestrel/template/deleteuser/IDeleteUserService.h"
#include "kestrel/template/deleteuser/IDeleteUserSystem.h"

namespace Kestrel::Template::Features::DeleteUser {

namespace DeleteUserConstants {
inline constexpr auto AnalyticsEvent = "delete_account";
inline constexpr auto AnalyticsPathParam = "path";
inline constexpr auto ParamYesButton = "delete_account_yes";
} // namespace DeleteUserConstants

/// Ends the game once the player is deleted.
class IDeleteUserExitApplicationProcessor {
public:
    virtual ~IDeleteUserExitApplicationProcessor() = default;

    virtual void ExitApplication() = 0;
};

class DeleteUserExitApplicationProcessor final : public IDeleteUserExitApplicationProcessor {
public:
    void ExitApplication() override;
};

/// A processor that fails is logged and the others still run; the players' data is gone either way, so the game
/// closes in every case, and only a whole deletion is announced.
class DeleteUserService final : public IDeleteUserService, public Owner {
public:
    DeleteUserService(Logger logger, IDeleteUserExitApplicationProcessor& exitProcessor)
        : m_Logger(std::move(logger)), m_ExitProcessor(exitProcessor)
    {
    }

    void AddProcessor(IDeleteUserDataProcessor& processor) override;
    void AddAsyncProcessor(IDeleteUserDataAsyncProcessor& processor) override;
    Task<> DeleteUser() override;
    bool IsUserDeletedInCurrentSession() const override { return m_UserDeletedInCurrentSession; }
    void EnableExitApplicationOnDeletion() override { m_ExitAppOnDeletion = true; }

private:
    Logger m_Logger;
    IDeleteUserExitApplicationProcessor& m_ExitProcessor;
    std::vector<IDeleteUserDataProcessor*> m_Processors;
    std::vector<IDeleteUserDataAsyncProcessor*> m_AsyncProcessors;
    bool m_UserDeletedInCurrentSession = false;
    bool m_ExitAppOnDeletion = false;
    bool m_IsDeleting = false;
};

/// Every entry of the preference store; the store takes no writes afterwards, so that nothing of the deleted
/// player comes back before the game has closed.
class DeleteUserDataPrefsProcessor final : public BaseDeleteUserDataProcessor {
public:
    void DeleteData() override;
};

/// Every file and folder in the persistent data directory, which takes no writes afterwards.
class DeleteUserDataFilesProcessor final : public BaseDeleteUserDataProcessor {
public:
    void DeleteData() override;
};

class DeleteUserDataDisableSessionSaveProcessor final : public BaseDeleteUserDataProcessor {
public:
    explicit DeleteUserDataDisableSessionSaveProcessor(Platform::SessionCounter::ISessionCounterService& sessions)
        : m_Sessions(sessions)
    {
    }

    void DeleteData() override;

private:
    Platform::SessionCounter::ISessionCounterService& m_Sessions;
};

class IDeleteUserPropositionManager {
public:
    virtual ~IDeleteUserPropositionManager() = default;

    virtual void Show(IDeleteUserSystem& system) = 0;
};

/// Asks in a dialog, one question at a time.
class DeleteUserNativePopupPropositionManager final : public IDeleteUserPropositionManager {
public:
    static constexpr int ConstYesButtonIndex = 0;
    static constexpr int ConstNoButtonIndex = 1;

    DeleteUserNativePopupPropositionManager(Platform::NativePopup::INativePopupSystem& dialogs,
        Platform::Analytics::IAnalyticsManager& analytics, Platform::Localization::ILocalizationService& texts)
        : m_Dialogs(dialogs), m_Analytics(analytics), m_Texts(texts)
    {
    }

    void Show(IDeleteUserSystem& system) override;

private:
    void Answer(int buttonIndex);

    Platform::NativePopup::INativePopupSystem& m_Dialogs;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::Localization::ILocalizationService& m_Texts;
    IDeleteUserSystem* m_DeleteUserSystem = nullptr;
};

class DeleteUserSystem final : public IDeleteUserSystem, public Owner {
public:
    DeleteUserSystem(Logger logger, IDeleteUserService& service, IDeleteUserPropositionManager& propositions)
        : m_Logger(std::move(logger)), m_DeleteUserService(service), m_PropositionManager(propositions)
    {
    }

    void ProposeUserDeletion() override;
    void PropositionResult(bool isDeletionAccepted) override;

private:
    Task<> Delete();

    Logger m_Logger;
    IDeleteUserService& m_DeleteUserService;
    IDeleteUserPropositionManager& m_PropositionManager;
};

} // namespace Kestrel::Template::Features::DeleteUser
