#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Synchronization {

enum class SynchronizationResultStatus { Success = 0, Fail = 1, NeedReload = 2, NeedMigration = 3 };

/// The outcome of one save or load of the player's state in the cloud.
struct SynchronizationResult {
    /// Empty when the service refused the call before starting it.
    std::string StateId;
    SynchronizationResultStatus Status = SynchronizationResultStatus::Fail;
    /// For NeedMigration the state to move into; for NeedReload the state itself.
    std::string MigrationStateId;
    std::string Error;

    bool IsSuccess() const { return Status == SynchronizationResultStatus::Success; }
};

namespace SynchronizationConstants::Errors {
inline constexpr std::string_view FeatureDisabled = "Feature disabled";
inline constexpr std::string_view NoStateId = "StateId is null or empty";
inline constexpr std::string_view CollectorSnapshotError = "Error while creating Synchronization snapshot";
inline constexpr std::string_view ProcessorError = "Error while processing Synchronization snapshot";
inline constexpr std::string_view ProcessorCleanError = "Error while cleaning Synchronization snapshot";
inline constexpr std::string_view LoadStateError = "Error while loading state";
inline constexpr std::string_view CollectorFinishLoadingError = "Error in collector after loading state";
/// Beside NeedReload: the cloud did not ask for the reload, another device saved the state since this one last saved
/// or loaded it.
inline constexpr std::string_view SavedByAnotherDevice =
    "The state was saved by another device since this device last saved or loaded it";
} // namespace SynchronizationConstants::Errors

} // namespace Kestrel::Platform::Synchronization
