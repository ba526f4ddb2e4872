/*
 * Declares the service that lets one save or load of the player's state run at a time, and the
 * asset that holds its settings. The service does not fetch the asset itself: settings reach it
 * through Init, after which SaveState and LoadState may do their work. Both share the in-progress
 * flag, which makes later calls wait.
 */
#pragma once

#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/platform/synchronization/SynchronizationBackup.h"

namespace Kestrel::Platform::Synchronization {

/// The built-in "Configs/Sync/SynchronizationServiceSettingsAsset". Fails when it is missing.
struct SynchronizationServiceSettingsAsset {
    static constexpr auto Path = "Configs/Sync/SynchronizationServiceSettingsAsset";

    bool m_FeatureEnabled = true;
    bool m_EnabledInEditor = false;

    RECORD(m_FeatureEnabled, m_EnabledInEditor)

    static Task<SynchronizationServiceSettings> GetSettings();
};

class SynchronizationService final : public Owner, public ISynchronizationServiceExtended {
public:
    SynchronizationService(Logger logger, Backup::ISynchronizationBackupService& backupService,
        ISynchronizationDataCollector& dataCollector, ISynchronizationDataProcessor& dataProcessor)
        : m_Logger(std::move(logger)),
          m_BackupService(backupService),
          m_DataCollector(dataCollector),
          m_DataProcessor(dataProcessor)
    {
    }

    bool SynchronisationInProgress() const override { return m_SynchronizationInProgress; }
    void Init(const SynchronizationServiceSettings* settings) override;
    Task<SynchronizationResult> SaveState(std::string stateId) override;
    Task<SynchronizationResult> LoadState(std::string stateId) override;

private:
    bool IsEnabled() const;
    /// The refusals that come before any wait; none when the call may go on.
    std::optional<SynchronizationResult> Refusal(const std::string& stateId) const;
    Task<> TakeTurn();
    // A save or load must start without a backup of an earlier one, so a leftover is logged as an
    // error and deleted, not restored.
    void CheckStrayBackup(std::string_view source);
    SynchronizationResult ErrorResult(
        const std::exception& error, const std::string& stateId, std::string_view message) const;

    Logger m_Logger;
    // The collaborators are held by reference and must outlive the service.
    Backup::ISynchronizationBackupService& m_BackupService;
    ISynchronizationDataCollector& m_DataCollector;
    ISynchronizationDataProcessor& m_DataProcessor;
    // Empty until Init, which copies the settings in, so the caller's object need not stay alive.
    std::optional<SynchronizationServiceSettings> m_Settings;
    bool m_SynchronizationInProgress = false;
};

} // namespace Kestrel::Platform::Synchronization
