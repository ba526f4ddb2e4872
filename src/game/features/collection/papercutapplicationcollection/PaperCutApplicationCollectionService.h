/*
 * Declares the service that tracks the picture being assembled and those already finished. The
 * picture list comes from the remote config through the cached Settings(), progress is read from
 * the user model, and the question of availability is passed on to the user service. The
 * presentation system and the tutorial work through its interface: they ask for the current state
 * and the list, and the system also asks for a forced completion. Reinitialize() checks the saved
 * state again after a new state is loaded.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::PaperCutApplicationCollection {

class PaperCutApplicationCollectionService final
    : public IPaperCutApplicationCollectionService,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    PaperCutApplicationCollectionService(Kestrel::Template::Configs::IConfigService& config,
        PaperCutApplicationCollectionUserModel& model, IPaperCutApplicationCollectionUserService& user,
        IRewardsService& rewards, Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Config(config), m_Model(model), m_User(user), m_Rewards(rewards), m_Reinitialization(reinitialization)
    {
    }

    // The reinitialization service is held by reference and has to outlive this object.
    // Withdrawing here keeps it from calling Reinitialize() on a destroyed participant.
    ~PaperCutApplicationCollectionService() override { m_Reinitialization.RemoveParticipant(*this); }

    bool AllApplicationsPassed() const override;
    // Counts the configured pictures, passed or not.
    int TotalApplicationsCount() const override { return static_cast<int>(Settings().PaperCutApplications.size()); }
    bool ShouldCompleteCurrentApplication() const override { return m_ShouldCompleteCurrentApplication; }
    bool Available() const override { return m_User.Available(); }

    void Init() override;
    PaperCutApplicationStateInfo GetCurrentPaperApplicationStateInfo() const override;
    PaperCutApplicationStateInfo GetPassedPaperApplicationStateInfo(const std::string& applicationName) const override;
    // Returned by value, so a caller may keep the items or move out of them without touching the
    // cached config.
    std::vector<PaperCutApplicationItem> GetAllPaperApplications() const override
    {
        return Settings().PaperCutApplications;
    }
    // A history entry is enough here; its Completed flag isn't looked at.
    bool IsAppliquePassed(const std::string& applicationName) const override
    {
        return m_Model.PassedApplicationsHistory.contains(applicationName);
    }
    bool TryUpgradeApplication(const std::string& pieceName) override;
    bool TryCompleteCurrentApplication() override;
    void ForceCompleteCurrentApplication(bool collectReward) override;
    void UpdateActualPaperCutApplication() override;

    // The check runs at once and nothing is awaited, hence the empty task.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        CheckSavedState();
        return {};
    }

    /// The price of the next step of a zone: the last price once the zone is bought up, 1 for a zone without prices.
    int GetUpgradeApplicationPrice(const std::string& pieceName) const;

private:
    /// Read once a frame at most: the views ask many times.
    const PaperCutApplicationCollectionRemoteConfig& Settings() const;
    const PaperCutApplicationItem* CurrentItem() const;
    const PaperCutApplicationItem* FindItem(const std::string& name) const;
    void CheckSavedState();
    void CollectRewards(const PaperCutApplicationItem& item);

    Kestrel::Template::Configs::IConfigService& m_Config;
    PaperCutApplicationCollectionUserModel& m_Model;
    IPaperCutApplicationCollectionUserService& m_User;
    IRewardsService& m_Rewards;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Mutable so that the const Settings() can fill it for the const getters.
    mutable std::optional<PaperCutApplicationCollectionRemoteConfig> m_Cache;
    mutable std::uint64_t m_CacheFrame = 0;
    // The system reads this once, in its Init(), so it has to be settled before that runs.
    bool m_ShouldCompleteCurrentApplication = false;
};

} // namespace Features::PaperCutApplicationCollection
