/*
 * Remembers which state the player has to be moved into and moves them by loading it. The answer
 * to each save sets or clears a stored note, and the remote settings can name a target as well.
 * TryMigrateProgress acts on the note first and on the settings only if there is no note.
 */
#include "kestrel/template/userstate/UserStateProgressMigration.h"

namespace Kestrel::Template::UserState {

using Platform::Synchronization::SynchronizationResult;
using Platform::Synchronization::SynchronizationResultStatus;

void UserStateProgressMigrationService::Init()
{
    m_Reinitialization.AddParticipant(*this);
    m_Synchronization.StateSaved.Subscribe(this, &UserStateProgressMigrationService::OnStateSaved);
    // The subscription covers later updates only; the read at the end of Init fetches what is
    // there already.
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, [this] {
        m_Config =
            m_ConfigService.GetDataOrDefault<UserStateProgressMigrationRemoteConfig>("UserStateProgressMigration");
    });
    m_Config = m_ConfigService.GetDataOrDefault<UserStateProgressMigrationRemoteConfig>("UserStateProgressMigration");
}

// Follows a single step of the map: with A to B and B to C, a player in A gets B. An id mapped to
// itself is refused, as it would otherwise count as pending at every start.
std::optional<std::string> UserStateProgressMigrationService::TargetFromRemoteConfig()
{
    const std::string current = m_UserState.GetGameStateIdFromServer();
    if (current.empty())
        return std::nullopt;
    const auto found = m_Config.Migration.find(current);
    if (found == m_Config.Migration.end())
        return std::nullopt;
    if (found->second == current) {
        m_Logger.Error("Migration state id is the same as the current state id: " + current);
        return std::nullopt;
    }
    return found->second;
}

bool UserStateProgressMigrationService::HasPendingProgressMigration()
{
    // An empty stored id counts as no note, here and in TryMigrateProgress.
    return !m_Storage->MigrateIntoStateId().value_or("").empty() || TargetFromRemoteConfig().has_value();
}

// The newest answer wins. The two statuses take their target from different fields: NeedMigration
// names another state in MigrationStateId, while NeedReload means StateId itself. Every other
// status drops an earlier note.
void UserStateProgressMigrationService::OnStateSaved(const SynchronizationResult& result)
{
    switch (result.Status) {
    case SynchronizationResultStatus::NeedMigration:
        m_Logger.Information("NeedMigration: Set pending progress migration into state " + result.StateId);
        m_Storage->SetMigrateIntoStateId(result.MigrationStateId);
        return;
    case SynchronizationResultStatus::NeedReload:
        m_Logger.Information("NeedReload: Set pending progress migration into state " + result.StateId);
        m_Storage->SetMigrateIntoStateId(result.StateId);
        return;
    default: m_Storage->SetMigrateIntoStateId(std::nullopt); return;
    }
}

Task<> UserStateProgressMigrationService::TryMigrateProgress()
{
    // A copy of the id, so clearing the note during the load can't change it.
    if (const auto pending = m_Storage->MigrateIntoStateId().value_or(""); !pending.empty())
        co_await Migrate(pending, false);
    else if (const auto target = TargetFromRemoteConfig())
        co_await Migrate(*target, true);
}

Task<> UserStateProgressMigrationService::Migrate(std::string stateId, bool fromRemoteConfig)
{
    ProgressMigrationStarted.SafeInvoke();
    // Raised on every path, so that the loader and the reinitialising screen come back after a load that threw.
    const ScopeGuard finished([this] { ProgressMigrationFinished.SafeInvoke(); });
    m_Logger.Information(
        "Migrate progress into state {0} from remote config: {1}", stateId, fromRemoteConfig ? "True" : "False");
    const auto result = co_await m_UserState.LoadCustomUserState(stateId);
    // Without internet the note stays, and the next call tries again. Every other result clears
    // it, even a failed load, so a state that can't be loaded isn't tried for ever.
    if (result.Status == UserStateModificationStatus::NoInternet) {
        m_Logger.Information("No internet to migrate the progress from {0}", fromRemoteConfig ? "True" : "False");
        co_return;
    }
    m_Storage->SetMigrateIntoStateId(std::nullopt);
}

Task<> UserStateProgressMigrationService::Reinitialize(ReinitializationProgress)
{
    // Migrate may clear the note again afterwards; the setter saves only a change, so that costs
    // no second write.
    m_Storage->SetMigrateIntoStateId(std::nullopt);
    return {};
}

} // namespace Kestrel::Template::UserState
