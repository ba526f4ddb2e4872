/*
 * Holds the rating popup's config, its saved progress and the service that rules on both. The
 * saved part is the last used trigger index, the display count and the completed flag; the pending
 * index lives only in the service's memory. A caller asks CanShowRateUs first, then reports the
 * display and the answer, and listeners hear of these through the two events.
 */
#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::RateUs {

namespace AutomaticDisplay = Kestrel::Template::Features::LiveOps::AutomaticDisplay;

namespace RateUsPopupConstants {
inline constexpr auto RemoteConfigKey = "RateUsPopupConfig";
// Serves both to download the bundle and to show the popup, so the two cannot drift apart.
inline constexpr auto PopupName = "RateUs/RateUsPopup";
inline constexpr auto FeatureName = "RateUs";
} // namespace RateUsPopupConstants

// Levels is compared with the player's level, Applique with the number of finished collection
// entries. Only Levels goes on repeating after its last point.
enum class RateUsPopupTriggerType { Levels = 0, Applique = 1 };
// The analytics use these values as positions in a table of names, so a new or reordered value
// needs the table changed with it.
enum class RateUsPopupActionType { Later = 0, Rate = 1, Support = 2 };

struct RateUsPopupTriggerPoint {
    RateUsPopupTriggerType TriggerType = RateUsPopupTriggerType::Levels;
    int TriggerNumber = 0;

    RECORD(TriggerType, TriggerNumber)
};

/// "RateUsPopupConfig".
struct RateUsPopupRemoteConfig {
    bool Disabled = false;
    std::optional<AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutoOpenSettings;
    // The position in this list is what gets saved as the used index, so inserting or reordering
    // points changes what a saved index refers to. Without a list the popup never becomes due.
    std::optional<std::vector<RateUsPopupTriggerPoint>> TriggerPoints;
    // Levels between repeats after the highest Levels point; the default 0 acts as 1, a repeat at
    // each level.
    int LevelsForRepeat = 0;

    RECORD(Disabled, AutoOpenSettings, TriggerPoints, LevelsForRepeat)
};

// The setters change only the values held; SaveStorage has to follow for them to be saved.
class IRateUsPopupServiceStorage {
public:
    virtual ~IRateUsPopupServiceStorage() = default;

    virtual int CurrentTriggerIndex() const = 0;
    virtual void SetCurrentTriggerIndex(int index) = 0;
    virtual int RateUsDisplayCount() const = 0;
    virtual void SetRateUsDisplayCount(int count) = 0;
    virtual bool RateUsCompleted() const = 0;
    virtual void SetRateUsCompleted(bool completed) = 0;
    virtual void SaveStorage() = 0;
};

class RateUsPopupServiceStorage : public BaseSaveModel<RateUsPopupServiceStorage>, public IRateUsPopupServiceStorage {
public:
    int CurrentTriggerIndex() const override { return m_CurrentTriggerIndex; }
    void SetCurrentTriggerIndex(int index) override { m_CurrentTriggerIndex = index; }
    int RateUsDisplayCount() const override { return m_RateUsDisplayCount; }
    void SetRateUsDisplayCount(int count) override { m_RateUsDisplayCount = count; }
    bool RateUsCompleted() const override { return m_RateUsCompleted; }
    void SetRateUsCompleted(bool completed) override { m_RateUsCompleted = completed; }
    void SaveStorage() override { Save(); }

    RECORD(m_CurrentTriggerIndex, m_RateUsDisplayCount, m_RateUsCompleted)

private:
    // -1 means no point has been used. The value can exceed the list of points, since repeats are
    // numbered on after it.
    int m_CurrentTriggerIndex = -1;
    int m_RateUsDisplayCount = 0;
    bool m_RateUsCompleted = false;
};

class IRateUsPopupService {
public:
    virtual ~IRateUsPopupService() = default;

    /// The action and the stars chosen.
    Event<RateUsPopupActionType, int> RateActionApplied;
    /// How many times the popup has been shown.
    Event<int> DisplayAmountChanged;

    virtual void Init() = 0;
    /// Whether the popup is due at this moment; a true answer holds it due until it is shown or answered.
    virtual bool CanShowRateUs(RateUsPopupTriggerType type, int triggerNumber) = 0;
    // Needs a pending trigger and throws ArgumentException without one, unless the config disables
    // the feature, when it does nothing.
    virtual void RecordDisplay() = 0;
    // Works without a pending trigger too; the stars matter for Rate and Later, not for Support.
    virtual void ApplyUsersRateUsAction(RateUsPopupActionType action, int stars) = 0;
    virtual AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig GetAutomaticDisplayConfig() const = 0;
};

class RateUsPopupService final : public IRateUsPopupService,
                                 public Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    RateUsPopupService(RateUsPopupServiceStorage& storage, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Storage(storage), m_Config(config), m_Reinitialization(reinitialization)
    {
    }

    void Init() override { m_Reinitialization.AddParticipant(*this); }
    bool CanShowRateUs(RateUsPopupTriggerType type, int triggerNumber) override;
    void RecordDisplay() override;
    void ApplyUsersRateUsAction(RateUsPopupActionType action, int stars) override;
    AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig GetAutomaticDisplayConfig() const override;
    Task<> Reinitialize(ReinitializationProgress) override
    {
        // Drops a trigger held but not yet shown or answered; the saved index stays, so points
        // already used remain used.
        m_PendingTriggerIndex = -1;
        return {};
    }

private:
    RateUsPopupRemoteConfig Config() const;

    IRateUsPopupServiceStorage& m_Storage;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // -1 means nothing is held. While it is set, CanShowRateUs answers true for whatever type and
    // number it is given, unless the popup is disabled or completed.
    int m_PendingTriggerIndex = -1;
};

} // namespace Features::RateUs
