/*
 * Declares the system that shows the rating popup, the analytics that report it and the command
 * that sets both up. The system keeps two flags: whether the bundle is there and whether a popup
 * is owed. The service keeps the rules and the pending trigger, while the system asks it at each
 * event and waits for a display place. The analytics listen only to the service, so they need no
 * link to the system.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/player/rateus/RateUsPopupService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/downloading/IDownloadingService.h"

namespace Features::RateUs {

class IRateUsPopupSystem {
public:
    virtual ~IRateUsPopupSystem() = default;

    virtual void Init() = 0;
};

/// Marks the popup due at the moments the service names, and shows it at the next place that allows it.
class RateUsPopupSystem final : public IRateUsPopupSystem,
                                public AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                                public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                public Owner {
public:
    RateUsPopupSystem(IRateUsPopupService& service, Levels::ILevelsService& levels,
        UserProgress::IUserProgressService& progress, Kestrel::Platform::PopupManager::IPopupManager& popups,
        AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization,
        Kestrel::Template::Features::Downloading::IDownloadingService& downloads,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionService& collection,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collectionState)
        : m_Service(service),
          m_Levels(levels),
          m_Progress(progress),
          m_Popups(popups),
          m_Display(display),
          m_Reinitialization(reinitialization),
          m_Downloads(downloads),
          m_Collection(collection),
          m_CollectionState(collectionState)
    {
    }

    // Call it once: each call subscribes to the events and registers with the display and
    // reinitialization services again.
    void Init() override;

    // The same name goes into the result of Display, so both identify one feature.
    std::string LiveOpsId() const override { return RateUsPopupConstants::FeatureName; }
    // Read from the config at each call, so it is not fixed at start.
    int DisplayPriority() const override { return m_Service.GetAutomaticDisplayConfig().Priority; }
    std::int64_t DisplayCooldown() const override { return 0; }
    bool HasResourcesDownloaded() const override { return m_ResourcesDownloaded; }
    // Needs both a popup owed and a place that the config's automatic display settings list.
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    // Does not look at the place again, so CanBeDisplayed has to be asked first. With no popup
    // owed it returns at once with Displayed false.
    Task<AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;
    Task<> Reinitialize(ReinitializationProgress) override
    {
        // Goes with the service's own reset of its pending index: a popup still owed after that
        // reset would have no trigger for RecordDisplay to store. The downloaded flag stays as it
        // is.
        m_ShouldShowPopup = false;
        return {};
    }

private:
    // Sets m_ResourcesDownloaded from the outcome, so a failed download leaves it false and no
    // trigger is taken up.
    Task<> DownloadBundle();

    IRateUsPopupService& m_Service;
    Levels::ILevelsService& m_Levels;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_Display;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloads;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionService& m_Collection;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_CollectionState;
    // Set by the event handlers, cleared by Display and Reinitialize. It holds one popup at most:
    // two triggers before the next display still show it once.
    bool m_ShouldShowPopup = false;
    bool m_ResourcesDownloaded = false;
};

// Sent for each DisplayAmountChanged, with the total that RecordDisplay has just saved.
struct RateUsPopupOpenedAction {
    static constexpr std::string_view EventName = "popup_opened";
    std::string PopupName = "RateUs";
    int PopupOpenNum = 0;

    RECORD(As("popup_name", PopupName), As("popup_open_num", PopupOpenNum))
};

// Sent for each RateActionApplied, after the service has saved the answer. The stars go out as
// given, also for Later and Support.
struct RateUsButtonClickAction {
    static constexpr std::string_view EventName = "button_click";
    std::string PopupName = "RateUs";
    int PopupOpenNum = 0;
    // The raw count passed with the action; this struct sets no range for it.
    int RateusStars = 0;
    std::string ButtonName;

    RECORD(As("popup_name", PopupName), As("popup_open_num", PopupOpenNum), As("rateus_stars", RateusStars),
        As("button_name", ButtonName))
};

class IRateUsPopupAnalytics {
public:
    virtual ~IRateUsPopupAnalytics() = default;

    virtual void Init() = 0;
};

// Turns the service's two events into analytics actions. The opening has to come before the click,
// because the click event carries no display count of its own.
class RateUsPopupAnalytics final : public IRateUsPopupAnalytics, public Owner {
public:
    RateUsPopupAnalytics(IRateUsPopupService& service, Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Service(service), m_Analytics(analytics)
    {
    }

    void Init() override;

private:
    IRateUsPopupService& m_Service;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    // The count from the latest opening since start. It is not read from the storage, so it is 0
    // until the first DisplayAmountChanged arrives.
    int m_DisplayCount = 0;
};

// Splits the start in two: InitServices readies the service, and InitSystems starts the system and
// the analytics that use it.
class RateUsPopupInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
};

} // namespace Features::RateUs
