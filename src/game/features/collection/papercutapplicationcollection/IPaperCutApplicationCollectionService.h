#pragma once

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionModels.h"

namespace Features::PaperCutApplicationCollection {

/// The pictures of the collection: which one is current, its purchases and its completion.
class IPaperCutApplicationCollectionService {
public:
    virtual ~IPaperCutApplicationCollectionService() = default;

    Event<std::string, PaperCutApplicationStateInfo> OnUpgradeApplication;
    Event<> OnUpgradeFailed;
    Event<PaperCutApplicationStateInfo> OnNewApplicationStarted;
    Event<PaperCutApplicationStateInfo> OnApplicationStateUpdate;
    Event<PaperCutApplicationStateInfo> OnApplicationCompleted;

    virtual bool AllApplicationsPassed() const = 0;
    virtual int TotalApplicationsCount() const = 0;
    /// Set at start-up when a save left the current picture to be completed.
    virtual bool ShouldCompleteCurrentApplication() const = 0;
    virtual bool Available() const = 0;

    virtual void Init() = 0;
    virtual PaperCutApplicationStateInfo GetCurrentPaperApplicationStateInfo() const = 0;
    virtual PaperCutApplicationStateInfo GetPassedPaperApplicationStateInfo(
        const std::string& applicationName) const = 0;
    virtual std::vector<PaperCutApplicationItem> GetAllPaperApplications() const = 0;
    virtual bool IsAppliquePassed(const std::string& applicationName) const = 0;
    /// Buys the next step of a zone of the current picture.
    virtual bool TryUpgradeApplication(const std::string& pieceName) = 0;
    /// Pays the current picture's rewards and puts it into the history, once it is finished.
    virtual bool TryCompleteCurrentApplication() = 0;
    virtual void ForceCompleteCurrentApplication(bool collectReward) = 0;
    /// Makes the first picture that is not in the history the current one.
    virtual void UpdateActualPaperCutApplication() = 0;
};

} // namespace Features::PaperCutApplicationCollection
