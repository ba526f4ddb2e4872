/*
 * Declares the share-link feature, which lets the player pass on a link and offers this through a
 * popup and a lobby icon. Sharing runs from ShareLinkService through the platform adapter to the
 * chooser. Showing is separate: the auto-display service decides from level and config whether the
 * feature is open, and the auto-display system combines that with the state of the resources to
 * answer the live operations. The system also raises two events, which the analytics service sends
 * on as records. Each Init has to run before its part does any work.
 */
#pragma once

#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/share/IShareChooser.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Features::ShareLink {

namespace LiveOps = Kestrel::Template::Features::LiveOps;

namespace ShareLinkConstants {
inline constexpr auto RemoteConfigKey = "ShareLink";
// The same text as RemoteConfigKey but a separate role: this one names the live operation to the
// resources, the display results and the views.
inline constexpr auto LiveOpsId = "ShareLink";
// Used both to show the popup and to list it among the resources to preload, so the two have to
// stay the same.
inline constexpr auto PopupName = "ShareLink/ShareLinkPopup";
inline constexpr auto LobbyIcon = "ShareLink/ShareLinkLobbyIcon";
// The one graphics name at which the icon may show; for other names position and priority are 0.
inline constexpr auto LobbyIconPlaceName = "LobbyLeft";
} // namespace ShareLinkConstants

// Either link may be missing; the Android adapter reads a missing AndroidLink as empty text.
struct ShareLinksData {
    std::optional<std::string> IOSLink;
    std::optional<std::string> AndroidLink;

    RECORD(IOSLink, AndroidLink)
};

/// "ShareLink".
struct ShareLinkRemoteConfig {
    // The lowest level that opens the feature, itself included. With the default 0, level 0 is
    // already enough.
    int FromLevel = 0;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    // Without this block the popup has no place to open by itself, and its priority and cooldown
    // read as 0.
    std::optional<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig> AutomaticDisplaySettings;
    std::optional<ShareLinksData> LinksData;

    RECORD(FromLevel, LobbyIconPosition, LobbyIconPriority, AutomaticDisplaySettings, LinksData)
};

/// What shares the text on one platform.
class IShareLinkPlatformAdapter {
public:
    virtual ~IShareLinkPlatformAdapter() = default;

    // Has to come before ShareText, which takes no links and relies on what was kept here.
    virtual void Init(const ShareLinksData& links) = 0;
    virtual void ShareText() = 0;
};

/// Hands the Android link to the phone's chooser, titled "Share via".
class ShareLinkAndroidAdapter final : public IShareLinkPlatformAdapter, public Owner {
public:
    explicit ShareLinkAndroidAdapter(Hosted::Share::IShareChooser& chooser) : m_Chooser(chooser) {}

    // Replaces the kept text, so a second Init changes what the next share sends.
    void Init(const ShareLinksData& links) override { m_SharedText = links.AndroidLink.value_or(""); }
    // The task is not awaited, so the caller learns nothing of how the chooser ended.
    void ShareText() override { Share(); }

private:
    Task<> Share();

    Hosted::Share::IShareChooser& m_Chooser;
    std::string m_SharedText;
};

class IShareLinkPlatformAdapterFactory {
public:
    virtual ~IShareLinkPlatformAdapterFactory() = default;

    // Has to give the same adapter at each call: ShareLinkService asks for it once to set the
    // links and again at every share.
    virtual IShareLinkPlatformAdapter& GetAdapter() = 0;
};

/// The game counts as Android.
class ShareLinkPlatformAdapterFactory final : public IShareLinkPlatformAdapterFactory {
public:
    explicit ShareLinkPlatformAdapterFactory(Hosted::Share::IShareChooser& chooser) : m_Android(chooser) {}

    IShareLinkPlatformAdapter& GetAdapter() override { return m_Android; }

private:
    // Held by value for the factory's whole life, so the text set in Init is still there when
    // ShareText runs.
    ShareLinkAndroidAdapter m_Android;
};

class IShareLinkService {
public:
    virtual ~IShareLinkService() = default;

    virtual void Init() = 0;
    virtual void ShareLink() = 0;
};

class ShareLinkService final : public IShareLinkService {
public:
    ShareLinkService(IShareLinkPlatformAdapterFactory& adapters, Kestrel::Template::Configs::IConfigService& config)
        : m_Adapters(adapters), m_Config(config)
    {
    }

    void Init() override;
    void ShareLink() override { m_Adapters.GetAdapter().ShareText(); }

private:
    IShareLinkPlatformAdapterFactory& m_Adapters;
    Kestrel::Template::Configs::IConfigService& m_Config;
};

class IShareLinkAutoDisplayService {
public:
    virtual ~IShareLinkAutoDisplayService() = default;

    virtual bool IsActivated() const = 0;
    virtual int DisplayPriority() const = 0;
    virtual std::int64_t DisplayCooldown() const = 0;
    virtual int LobbyIconPosition() const = 0;
    virtual int LobbyIconPriority() const = 0;
    virtual bool CanDisplayInPlace(const std::string& place) const = 0;
};

/// Opens the feature from its level on, for the rest of the run.
class ShareLinkAutoDisplayService final : public IShareLinkAutoDisplayService,
                                          public LiveOps::Activation::ILiveOpsActivationServiceListener,
                                          public Kestrel::Platform::Reinitialization::IReinitializationParticipant {
public:
    // Joins the activations and the reinitialization while being constructed, so making the object
    // is enough and there is no Init to call.
    ShareLinkAutoDisplayService(Kestrel::Template::Configs::IConfigService& config,
        UserProgress::IUserProgressService& progress, LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    bool IsActivated() const override { return m_IsActivated; }
    int DisplayPriority() const override;
    std::int64_t DisplayCooldown() const override;
    int LobbyIconPosition() const override { return Config().LobbyIconPosition; }
    int LobbyIconPriority() const override { return Config().LobbyIconPriority; }
    bool CanDisplayInPlace(const std::string& place) const override;

    int Priority() const override { return 0; }
    bool Activate() override;
    // Closes the feature when another state is applied, so that the next Activate judges the level
    // of the new state.
    Task<> Reinitialize(ReinitializationProgress) override
    {
        m_IsActivated = false;
        return {};
    }

private:
    // Reads the record anew at each call, so level, places, priority and cooldown follow the
    // config as it stands at that moment.
    ShareLinkRemoteConfig Config() const;

    Kestrel::Template::Configs::IConfigService& m_Config;
    UserProgress::IUserProgressService& m_Progress;
    // Set only in Activate and cleared only in Reinitialize; a FromLevel raised in between does
    // not close the feature again.
    bool m_IsActivated = false;
};

class IShareLinkAutoDisplaySystem {
public:
    virtual ~IShareLinkAutoDisplaySystem() = default;

    /// The place of the popup that raised it.
    Event<std::string> PopupOpened;
    /// The popup name given by the share button, and the place of the share-link popup open at the moment.
    Event<std::string, std::string> OnShareLinkClicked;

    virtual void Init() = 0;
    virtual void ShareLinkClicked(const std::string& popupName) = 0;
};

class ShareLinkAutoDisplaySystem final : public IShareLinkAutoDisplaySystem,
                                         public LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
                                         public LiveOps::Views::ILiveOpsViewsSystemSimpleParticipant,
                                         public Owner {
public:
    ShareLinkAutoDisplaySystem(IShareLinkAutoDisplayService& service, LiveOps::Tools::ILiveOpsServiceTools& services,
        LiveOps::Tools::ILiveOpsSystemTools& systems, Kestrel::Platform::PopupManager::IPopupManager& popups);

    void Init() override;
    void ShareLinkClicked(const std::string& popupName) override
    {
        // The place is empty while no share-link popup is open, so a share button in another popup
        // reports its popup's name with an empty place.
        OnShareLinkClicked.Invoke(popupName, m_CurrentPlace);
    }

    std::string LiveOpsId() const override { return ShareLinkConstants::LiveOpsId; }
    int DisplayPriority() const override { return m_Service.DisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.DisplayCooldown(); }
    bool HasResourcesDownloaded() const override;
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    Task<LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(std::string displayPlace) override;

    // The common condition for the popup; CanBeDisplayed adds the place to it for automatic
    // display.
    bool CanDisplayMainPopup() const override { return m_Service.IsActivated() && HasResourcesDownloaded(); }
    // Ends once the popup is disposed, or at once without showing anything if the resources are
    // not downloaded.
    Task<> DisplayMainPopup(std::string place) override;
    bool CanDisplayView(const std::string& graphics) const override;
    int GetViewPosition(const std::string& graphics) const override;
    int GetViewPriority(const std::string& graphics) const override;
    Task<Ref<LiveOps::Views::ILiveOpsView>> DisplayView(std::string graphics, SceneObject parent) override;

private:
    IShareLinkAutoDisplayService& m_Service;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    LiveOps::Tools::ILiveOpsSystemTools& m_Systems;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider m_Resources;
    // Filled while DisplayMainPopup waits for its popup and cleared after it, so it also tells
    // whether a place can be reported.
    std::string m_CurrentPlace;
};

struct ShareLinkPopupOpenedAction {
    static constexpr std::string_view EventName = "popup_opened";
    // Goes out with this default, as the subscription sets nothing but the place.
    std::string PopupName = "ShareLink";
    std::string PopupGamePlace;

    RECORD(As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

struct ShareLinkClickAction {
    static constexpr std::string_view EventName = "button_click";
    std::string ButtonName = "ShareLink";
    // Comes from the share button's component, so the same button can be told apart in different
    // popups.
    std::string PopupName;
    std::string PopupGamePlace;

    RECORD(As("button_name", ButtonName), As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

class IShareLinkAnalyticsService {
public:
    virtual ~IShareLinkAnalyticsService() = default;

    // Subscribes to the system's events; what was raised before this call is not reported.
    virtual void Init() = 0;
};

class ShareLinkAnalyticsService final : public IShareLinkAnalyticsService, public Owner {
public:
    ShareLinkAnalyticsService(
        IShareLinkAutoDisplaySystem& system, Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_System(system), m_Analytics(analytics)
    {
    }

    void Init() override;

private:
    IShareLinkAutoDisplaySystem& m_System;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

class ShareLinkInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::ShareLink
