/*
 * Runs saves and loads of the player's state one at a time, between a collector that supplies
 * snapshots, a processor that talks to the cloud and a backup service that can undo a load. An
 * operation is first checked for refusal, then waits for its turn, announces itself, does its work
 * and raises two closing events with the result. Init has to come first: until then the feature
 * counts as disabled.
 */
#include "kestrel/platform/synchronization/SynchronizationService.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::Synchronization {

namespace Errors = SynchronizationConstants::Errors;

Task<SynchronizationServiceSettings> SynchronizationServiceSettingsAsset::GetSettings()
{
    co_await Wait::NextFrame();
    const auto text = Resources::ReadText(std::string(Path) + ".json");
    if (!text)
        throw KeyNotFoundException(
            Format("Can't find SynchronizationServiceSettingsAsset object at path = {0}.asset", Path));
    const auto asset = Deserialize<SynchronizationServiceSettingsAsset>(*text);
    co_return SynchronizationServiceSettings{asset.m_FeatureEnabled, asset.m_EnabledInEditor};
}

bool SynchronizationService::IsEnabled() const
{
    // The game never runs inside an editor, so `EnabledInEditor` has no say.
    return m_Settings && m_Settings->FeatureEnabled;
}

void SynchronizationService::Init(const SynchronizationServiceSettings* settings)
{
    if (!settings)
        throw ArgumentNullException("m_Settings");
    m_Settings = *settings;
    // With the feature disabled a leftover backup stays stored, until an Init that enables it.
    if (!IsEnabled())
        return;

    m_DataCollector.Init();
    m_DataProcessor.Init();
    m_DataProcessor.SaveAccepted.Subscribe(
        this, [this](const std::string& stateId) { SaveAccepted.SafeInvoke(stateId); });
    // A backup still recorded at start belongs to a load that was cut off, so the values it was
    // overwriting are put back. The record is then dropped, or the next save or load would report
    // it as stray.
    if (m_BackupService.HasBackup()) {
        m_Logger.Information("Found backup on service init, trying to restore it");
        const auto restored = m_BackupService.RestoreBackup();
        m_BackupService.DeleteBackup();
        m_Logger.Information("Backup restoration on init result = {0}", restored.Success ? "True" : "False");
    }
}

std::optional<SynchronizationResult> SynchronizationService::Refusal(const std::string& stateId) const
{
    if (!IsEnabled())
        return SynchronizationResult{{}, SynchronizationResultStatus::Fail, {}, std::string(Errors::FeatureDisabled)};
    if (stateId.empty())
        return SynchronizationResult{{}, SynchronizationResultStatus::Fail, {}, std::string(Errors::NoStateId)};
    return std::nullopt;
}

Task<> SynchronizationService::TakeTurn()
{
    // There is no wait between seeing the flag clear and setting it, so of several callers resumed
    // in one frame the first takes the turn and the rest go on waiting.
    while (m_SynchronizationInProgress)
        co_await Wait::NextFrame();
    m_SynchronizationInProgress = true;
}

void SynchronizationService::CheckStrayBackup(std::string_view source)
{
    if (!m_BackupService.HasBackup())
        return;
    m_Logger.Error(std::string(source)
        + " :There is a backup present and you try to save user state, something went wrong. For now - deleting the "
          "backup");
    m_BackupService.DeleteBackup();
}

// Logs as well as builds the result, so callers that must keep an earlier result use it for the
// log alone and drop what it returns.
SynchronizationResult SynchronizationService::ErrorResult(
    const std::exception& error, const std::string& stateId, std::string_view message) const
{
    std::string text = Format("{0}, StateId [{1}]: {2}", message, stateId, error.what());
    m_Logger.Error(error, text);
    return {stateId, SynchronizationResultStatus::Fail, {}, std::move(text)};
}

Task<SynchronizationResult> SynchronizationService::SaveState(std::string stateId)
{
    // Checked before the turn is taken, so a refusal comes at once even during another save, and
    // raises no events.
    if (auto refusal = Refusal(stateId))
        co_return *refusal;
    co_await TakeTurn();
    // Created only once the turn is held, or it could end another operation's turn. It runs after
    // the closing events, so their subscribers still see an operation in progress.
    const ScopeGuard done([this] { m_SynchronizationInProgress = false; });
    StateWillBeSaved.SafeInvoke(stateId);
    CheckStrayBackup("SaveState");

    SynchronizationResult result;
    std::any snapshot;
    // An empty snapshot is legal, so this flag and not the value tells whether the collector
    // succeeded.
    bool hasSnapshot = false;
    try {
        snapshot = co_await m_DataCollector.CreateSnapshot();
        hasSnapshot = true;
    } catch (const std::exception& error) {
        result = ErrorResult(error, stateId, Errors::CollectorSnapshotError);
    }
    if (hasSnapshot) {
        try {
            result = co_await m_DataProcessor.SaveState(stateId, snapshot);
        } catch (const std::exception& error) {
            result = ErrorResult(error, stateId, Errors::ProcessorError);
        }
        try {
            // Runs after failed saves too. NeedReload and NeedMigration pass false just as Fail
            // does, so the keys are kept for a later save.
            m_DataCollector.RemoveSnapshot(snapshot, result.IsSuccess());
        } catch (const std::exception& error) {
            ErrorResult(error, stateId, Errors::ProcessorCleanError);
        }
    }
    StateSaved.SafeInvoke(result);
    PostStateSaved.SafeInvoke(result);
    co_return result;
}

Task<SynchronizationResult> SynchronizationService::LoadState(std::string stateId)
{
    if (auto refusal = Refusal(stateId))
        co_return *refusal;
    co_await TakeTurn();
    const ScopeGuard done([this] { m_SynchronizationInProgress = false; });
    StateWillBeLoaded.SafeInvoke(stateId);
    CheckStrayBackup("RestoreState");

    SynchronizationResult result;
    try {
        result = co_await m_DataProcessor.LoadState(stateId);
    } catch (const std::exception& error) {
        result = ErrorResult(error, stateId, Errors::LoadStateError);
    }
    if (result.IsSuccess()) {
        try {
            m_DataCollector.StateLoaded();
        } catch (const std::exception& error) {
            ErrorResult(error, stateId, Errors::CollectorFinishLoadingError);
        }
    }
    // A load that threw midway leaves its backup behind. The old values go back before the closing
    // events, so subscribers see the restored state.
    if (m_BackupService.HasBackup()) {
        m_BackupService.RestoreBackup();
        m_BackupService.DeleteBackup();
        m_Logger.Warning("State restoration failed, applying backup");
    }
    StateLoaded.SafeInvoke(result);
    PostStateLoaded.SafeInvoke(result);
    co_return result;
}

} // namespace Kestrel::Platform::Synchronization
