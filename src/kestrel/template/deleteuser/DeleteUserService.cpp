/*
 * Carries a deletion from the player's question to the end of the game. The system has the
 * proposition manager show the dialog, a yes comes back through PropositionResult, and the service
 * then runs the plain processors followed by the asynchronous ones. Failures are collected on the
 * way and do not stop the run; they decide whether the deletion is announced before the game is
 * told to quit.
 */
#include "kestrel/template/deleteuser/DeleteUserService.h"

#include "engine/device/AppState.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"

#include <filesystem>

namespace Kestrel::Template::Features::DeleteUser {

void DeleteUserExitApplicationProcessor::ExitApplication()
{
    AppState::Current().Quit();
}

void DeleteUserService::AddProcessor(IDeleteUserDataProcessor& processor)
{
    // Compared by address, so two objects of the same type both count. A second entry for one
    // object would wipe its part twice.
    if (std::ranges::find(m_Processors, &processor) != m_Processors.end())
        return;
    m_Processors.push_back(&processor);
    processor.RegisterLogger(m_Logger);
}

void DeleteUserService::AddAsyncProcessor(IDeleteUserDataAsyncProcessor& processor)
{
    if (std::ranges::find(m_AsyncProcessors, &processor) != m_AsyncProcessors.end())
        return;
    m_AsyncProcessors.push_back(&processor);
    processor.RegisterLogger(m_Logger);
}

Task<> DeleteUserService::DeleteUser()
{
    // The exchange returns the old value: the first call reads false and goes on, a second reads
    // true and returns. Nothing here clears the flag, so one service object runs one deletion.
    if (std::exchange(m_IsDeleting, true)) {
        m_Logger.Warning("A deletion is under way already");
        co_return;
    }
    m_Logger.Information("Start deleting user");
    bool isWhole = true;
    // Snapshots: a processor may register another.
    for (IDeleteUserDataProcessor* processor : std::vector(m_Processors)) {
        try {
            processor->DeleteData();
        } catch (const std::exception& error) {
            isWhole = false;
            m_Logger.Error(error, "A part of the deletion failed");
        }
    }
    // This copy is taken after the plain processors have run, so an asynchronous one that they
    // registered still takes part in this deletion.
    for (IDeleteUserDataAsyncProcessor* processor : std::vector(m_AsyncProcessors)) {
        try {
            co_await processor->DeleteData();
        } catch (const std::exception& error) {
            isWhole = false;
            m_Logger.Error(error, "A part of the deletion failed");
        }
    }
    // Set even when a part failed, and before the event, so a subscriber that asks already reads
    // true.
    m_UserDeletedInCurrentSession = true;
    if (isWhole) {
        m_Logger.Information("Finish deleting user");
        UserDeleted.SafeInvoke();
    } else {
        m_Logger.Error("The deletion was not whole; the game closes all the same");
    }
    if (m_ExitAppOnDeletion)
        m_ExitProcessor.ExitApplication();
}

void DeleteUserDataPrefsProcessor::DeleteData()
{
    GetLogger().Information("DeleteUserDataPrefsProcessor: start");
    Preferences::DeleteAllAndSeal();
    GetLogger().Information("DeleteUserDataPrefsProcessor: finish");
}

void DeleteUserDataFilesProcessor::DeleteData()
{
    namespace fs = std::filesystem;
    GetLogger().Information("DeleteUserDataFilesProcessor: start");
    const fs::path folder = DataFolder::Persistent();
    // Sealed first, so that nothing that runs on is written between the removal and the end.
    Files::Seal(folder);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code removal;
        fs::remove_all(entry.path(), removal);
        // Ends the loop at the first entry that can't be removed. DeleteUser catches the
        // exception, counts the deletion as not whole and goes on with the next processor.
        if (removal)
            throw IOException(Format("Can't delete {0}: {1}", entry.path().string(), removal.message()));
    }
    GetLogger().Information("DeleteUserDataFilesProcessor: finish");
}

void DeleteUserDataDisableSessionSaveProcessor::DeleteData()
{
    GetLogger().Information("DeleteUserDataDisableSessionSaveProcessor: start");
    m_Sessions.DisableSaving();
    GetLogger().Information("DeleteUserDataDisableSessionSaveProcessor: finish");
}

void DeleteUserNativePopupPropositionManager::Show(IDeleteUserSystem& system)
{
    // The pointer also marks an open question: while it is set, another request shows no second
    // dialog.
    if (m_DeleteUserSystem)
        return;
    m_DeleteUserSystem = &system;
    m_Dialogs.Show({.Title = "",
        .PopupText = m_Texts.GetText("deleteUserQuestion"),
        .CenterPopupText = true,
        .ButtonsCount = 2,
        .ButtonTexts = {m_Texts.GetText("deleteUserYes"), m_Texts.GetText("deleteUserNo")},
        .ButtonClickedAction = [this](int index) { Answer(index); }});
}

void DeleteUserNativePopupPropositionManager::Answer(int buttonIndex)
{
    // Cleared for either answer, so that the player can be asked again after a no. Index 1 stops
    // at the next check; index 0 goes on to the event and the result.
    IDeleteUserSystem* system = std::exchange(m_DeleteUserSystem, nullptr);
    if (buttonIndex != ConstYesButtonIndex || !system)
        return;
    // Sent before the result is passed on, because that starts the wipe, which can end in the game
    // quitting.
    m_Analytics.GetNewEvent(DeleteUserConstants::AnalyticsEvent)
        ->AddParameter(DeleteUserConstants::AnalyticsPathParam, DeleteUserConstants::ParamYesButton)
        .Send();
    system->PropositionResult(true);
}

void DeleteUserSystem::ProposeUserDeletion()
{
    m_Logger.Information("Showing delete user proposition popup");
    m_PropositionManager.Show(*this);
}

void DeleteUserSystem::PropositionResult(bool isDeletionAccepted)
{
    m_Logger.Information("Delete user proposition result = {0}", isDeletionAccepted);
    if (isDeletionAccepted)
        Delete();
}

Task<> DeleteUserSystem::Delete()
{
    co_await m_DeleteUserService.DeleteUser();
}

} // namespace Kestrel::Template::Features::DeleteUser
