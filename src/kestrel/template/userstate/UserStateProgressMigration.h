#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Kestrel::Template::UserState {

/// "UserStateProgressMigration": a game-state id to the id it is to be moved into.
struct UserStateProgressMigrationRemoteConfig {
    std::map<std::string, std::string> Migration;
    RECORD(Migration)
};

/// The state that the last save's answer asked to move into; none while nothing is pending. It stays on the device.
class UserStateProgressMigrationServiceStorage final : public BaseSaveModel<UserStateProgressMigrationServiceStorage> {
public:
    const std::optional<std::string>& MigrateIntoStateId() const { return m_MigrateIntoStateId; }
    /// Saves only a change.
    void SetMigrateIntoStateId(std::optional<std::string> id)
    {
        if (id == m_MigrateIntoStateId)
            return;
        m_MigrateIntoStateId = std::move(id);
        Save();
    }
    bool CanBeSynced() const override { return false; }

    RECORD(m_MigrateIntoStateId)

private:
    std::optional<std::string> m_MigrateIntoStateId;
};

class IUserStateProgressMigrationService {
public:
    virtual ~IUserStateProgressMigrationService() = default;

    Event<> ProgressMigrationStarted;
    /// Raised however the migration ends.
    Event<> ProgressMigrationFinished;

    virtual bool HasPendingProgressMigration() = 0;
    virtual void Init() = 0;
    virtual Task<> TryMigrateProgress() = 0;
};

/// Moves the player into the state that the cloud or remote settings name, by loading it, at the end of a start.
class UserStateProgressMigrationService final : public Owner,
                                                public IUserStateProgressMigrationService,
                                                public Platform::Reinitialization::IReinitializationParticipant {
public:
    UserStateProgressMigrationService(Logger logger, std::shared_ptr<UserStateProgressMigrationServiceStorage> storage,
        Platform::Synchronization::ISynchronizationService& synchronization, IUserStateService& userState,
        Configs::IConfigService& config, Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Logger(std::move(logger)),
          m_Storage(std::move(storage)),
          m_Synchronization(synchronization),
          m_UserState(userState),
          m_ConfigService(config),
          m_Reinitialization(reinitialization)
    {
    }

    bool HasPendingProgressMigration() override;
    void Init() override;
    Task<> TryMigrateProgress() override;
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    std::optional<std::string> TargetFromRemoteConfig();
    void OnStateSaved(const Platform::Synchronization::SynchronizationResult& result);
    Task<> Migrate(std::string stateId, bool fromRemoteConfig);

    Logger m_Logger;
    std::shared_ptr<UserStateProgressMigrationServiceStorage> m_Storage;
    Platform::Synchronization::ISynchronizationService& m_Synchronization;
    IUserStateService& m_UserState;
    Configs::IConfigService& m_ConfigService;
    Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    UserStateProgressMigrationRemoteConfig m_Config;
};

class IUserStateProgressMigrationSystem {
public:
    virtual ~IUserStateProgressMigrationSystem() = default;
    virtual void Init() = 0;
};

/// Switches the loader and the reinitialising screen off while a migration runs behind the title screen.
class UserStateProgressMigrationSystem final : public Owner, public IUserStateProgressMigrationSystem {
public:
    UserStateProgressMigrationSystem(IUserStateProgressMigrationService& migration, IUserStateSystem& system)
        : m_Migration(migration), m_System(system)
    {
    }

    void Init() override
    {
        m_Migration.ProgressMigrationStarted.Subscribe(this, [this] { m_System.SetProcessingEnabled(false); });
        m_Migration.ProgressMigrationFinished.Subscribe(this, [this] { m_System.SetProcessingEnabled(true); });
    }

private:
    IUserStateProgressMigrationService& m_Migration;
    IUserStateSystem& m_System;
};

} // namespace Kestrel::Template::UserState
