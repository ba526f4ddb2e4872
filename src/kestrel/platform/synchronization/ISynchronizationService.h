#pragma once

#include "kestrel/platform/synchronization/SynchronizationResult.h"

#include <any>

namespace Kestrel::Platform::Synchronization {

struct SynchronizationServiceSettings {
    bool FeatureEnabled = true;
    bool EnabledInEditor = false;
};

/// Decides what a save sends. A snapshot is opaque to the service; empty when there is none.
class ISynchronizationDataCollector {
public:
    virtual ~ISynchronizationDataCollector() = default;

    virtual void Init() = 0;
    virtual Task<std::any> CreateSnapshot() = 0;
    /// With `deleteSnapshotData` true the snapshot reached the cloud and its keys may be forgotten.
    virtual void RemoveSnapshot(const std::any& snapshot, bool deleteSnapshotData) = 0;
    virtual void StateLoaded() = 0;
};

/// Writes and reads the cloud's documents.
class ISynchronizationDataProcessor {
public:
    virtual ~ISynchronizationDataProcessor() = default;

    /// Raised with the state's id once the cloud has taken the save that runs, before its first write: no refusal can
    /// come of that save any more, only its writes' success or failure.
    Event<std::string> SaveAccepted;

    virtual void Init() = 0;
    virtual Task<SynchronizationResult> SaveState(std::string stateId, std::any snapshot) = 0;
    virtual Task<SynchronizationResult> LoadState(std::string stateId) = 0;
};

/// The one way in which the player's progress is written to the cloud or replaced by it. One operation runs at a
/// time; a later one waits for it.
class ISynchronizationService {
public:
    virtual ~ISynchronizationService() = default;

    Event<std::string> StateWillBeSaved;
    /// The processor's: the cloud has taken the save that runs, whose writes follow.
    Event<std::string> SaveAccepted;
    Event<SynchronizationResult> StateSaved;
    Event<SynchronizationResult> PostStateSaved;
    Event<std::string> StateWillBeLoaded;
    Event<SynchronizationResult> StateLoaded;
    Event<SynchronizationResult> PostStateLoaded;

    virtual bool SynchronisationInProgress() const = 0;
    virtual void Init(const SynchronizationServiceSettings* settings) = 0;
};

class ISynchronizationServiceExtended : public ISynchronizationService {
public:
    /// Never fail for a cloud's or a collector's fault: those are a `Fail` result.
    virtual Task<SynchronizationResult> SaveState(std::string stateId) = 0;
    virtual Task<SynchronizationResult> LoadState(std::string stateId) = 0;
};

} // namespace Kestrel::Platform::Synchronization
