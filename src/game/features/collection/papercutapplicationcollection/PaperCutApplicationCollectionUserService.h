/*
 * Declares the user side of the collection: its level gate, star balance, chosen colors and
 * history. The data lives in the model, so the short getters read straight from it and the service
 * itself remembers just whether it is registered as a collector. Stars given as rewards arrive
 * through Collect() and take the same path as those added directly, with the same tracking and
 * event. Registration is tried in Init(), on a level change and on reinitialization.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::PaperCutApplicationCollection {

/// The star balance, kept in the collection's model, and the collector of star rewards from the collection's level
/// on.
class PaperCutApplicationCollectionUserService final
    : public IPaperCutApplicationCollectionUserService,
      public IPaperCutApplicationCollectionUserServiceDebugger,
      public IRewardsServiceSimpleCollector,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    PaperCutApplicationCollectionUserService(PaperCutApplicationCollectionUserModel& model, IRewardsService& rewards,
        Kestrel::Template::Configs::IConfigService& config, UserProgress::IUserProgressService& progress,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Model(model),
          m_Rewards(rewards),
          m_Config(config),
          m_Progress(progress),
          m_Reinitialization(reinitialization)
    {
    }

    // Undoes the AddParticipant() of Init(); the reinitialization service has to be alive still.
    ~PaperCutApplicationCollectionUserService() override { m_Reinitialization.RemoveParticipant(*this); }

    bool Available() const override;
    int MinLevel() const override;
    std::pair<int, int> FeatureUnlockProgress() const override;
    // The raw balance, which may be -1 before a starting balance is granted.
    // AddApplicationPoints() treats that as 0, but a caller that shows or compares the amount has
    // to allow for it.
    std::int64_t ApplicationPointsAmount() const override { return m_Model.ApplicationPoints(); }

    void Init() override;
    void AddApplicationPoints(const std::string& reason, std::int64_t count, const Json& extraParams = {}) override;
    void SaveColor(const std::string& pieceName, const std::string& group, const std::string& color) override;
    void SaveUser() override { m_Model.Save(); }
    // Refers to the live map in the model, so a later SaveColor() shows through it. GetHistory()
    // gives a copy instead.
    const ColorsMap& GetCurrentColors() const override { return m_Model.CurrentApplicationZonesColors; }
    OrderedMap<std::string, PaperCutApplicationProgressItem> GetHistory() const override
    {
        return m_Model.PassedApplicationsHistory;
    }
    void SaveCurrentCollectionToHistory() override;
    bool TryChargeApplicationPoints(const std::string& reason, std::int64_t count) override;

    void ResetProgress() override;

    // The reward has to be set, as it is dereferenced without a check. Reason and extra parameters
    // are passed on for the tracking of the change.
    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override
    {
        AddApplicationPoints(reason, info.Reward->Amount, extraParams);
    }

    /// A loaded state may have lifted the level past the collection's.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        // Returns at once if the collector is registered already, so repeated reinitializations
        // don't add it twice.
        TryRegisterCollector();
        return {};
    }

private:
    // Empty if the config can't be read as JSON of the expected shape.
    std::optional<PaperCutApplicationCollectionRemoteConfig> Settings() const;
    void TryRegisterCollector();

    PaperCutApplicationCollectionUserModel& m_Model;
    IRewardsService& m_Rewards;
    Kestrel::Template::Configs::IConfigService& m_Config;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Set on the first successful registration and not cleared afterwards.
    bool m_CollectorRegistered = false;
};

} // namespace Features::PaperCutApplicationCollection
