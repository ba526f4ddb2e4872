/*
 * Declares what is needed to get the player's consent and keep it. GdprService joins the popup's
 * settings, the device's region, a decision maker and the stored answer in GdprUserModel, and
 * tells whether to ask and with which dialog. GdprSystem drives the flow: it turns to the consent
 * platform, and falls back on the service's popup when that fails. The service's InitAsync has to
 * complete before the system's InitAsync, as the tests do it. Beside this flow, debug deep links
 * reach the consent platform through its debugger interface.
 */
#pragma once

#include "kestrel/platform/googleusermessagingplatform/GoogleUmpService.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/deeplinking/IDeepLinkService.h"
#include "kestrel/template/devicelocale/IDeviceLocaleService.h"

namespace Kestrel::Template::Features::Gdpr {

using Platform::GoogleUserMessagingPlatform::IGoogleUmpService;
using Platform::GoogleUserMessagingPlatform::IGoogleUmpServiceDebugger;

namespace GdprServiceConstants {
inline constexpr auto DebugViewGroup = "Gdpr";
inline constexpr auto LinkKeyword = "GdprDebug?";
// Two groups, the hash first: "hash=AB12CD&loc=TRUE" gives "AB12CD" and "TRUE". Both parameters
// have to be there in this order, so a text with only loc does not match.
inline constexpr auto ParamsRegex = "hash=(.*)&loc=(.*)$";
// The number of groups in ParamsRegex; the two have to change together.
inline constexpr std::size_t ParamsCount = 2;
// With the hash AB12CD and a forced location this gives "Hash=AB12CD, ForcedLocation=True".
inline constexpr auto DebugStatsStringFormat = "Hash={0}, ForcedLocation={1}";
} // namespace GdprServiceConstants

/// The settings asset "Configs/Gdpr/GdprSettings"; its texts are the names of localised texts, its links paths on the
/// game's website.
struct GdprSettingsAsset {
    static constexpr auto AssetKey = "Configs/Gdpr/GdprSettings";

    std::string m_PopupTitle;
    std::string m_ConsentText;
    std::vector<std::string> m_ConsentTextLinks;
    std::string m_AgreeButtonText;
    std::vector<std::string> m_RegionsForGdprForIos;
    bool m_ShowGdprEverywhereForIos = false;

    RECORD(m_PopupTitle, m_ConsentText, m_ConsentTextLinks, m_AgreeButtonText, m_RegionsForGdprForIos,
        m_ShowGdprEverywhereForIos)
};

/// The settings as the player reads them.
struct GdprSettings {
    std::string PopupTitle;
    std::string ConsentText;
    std::vector<std::string> ConsentLinks;
    std::string AgreeButtonText;
    std::vector<std::string> RegionsForGdprForIos;
    bool ShowGdprEverywhereForIos = false;
};

class IGdprSettingsProvider {
public:
    virtual ~IGdprSettingsProvider() = default;

    // The result can be empty, so a caller has to check it before reading a text.
    virtual Task<std::optional<GdprSettings>> GetSettings() = 0;
};

class GdprSettingsProvider final : public IGdprSettingsProvider {
public:
    // Keeps a reference to the localisation service, which therefore has to outlive the provider.
    explicit GdprSettingsProvider(Platform::Localization::ILocalizationService& texts) : m_Texts(texts) {}

    Task<std::optional<GdprSettings>> GetSettings() override;

private:
    Platform::Localization::ILocalizationService& m_Texts;
};

// The rule for asking stands behind an interface of its own, so that another rule can be bound
// without a change to GdprService.
class IGdprRequestDecisionMaker {
public:
    virtual ~IGdprRequestDecisionMaker() = default;

    virtual bool NeedToShowGdpr(const GdprSettings& settings, const std::string& currentRegion) = 0;
};

/// Asks in every region.
class GdprRequestDecisionMaker final : public IGdprRequestDecisionMaker {
public:
    // Neither the settings nor the region counts here, so the region list and
    // ShowGdprEverywhereForIos do not change the answer of this class.
    bool NeedToShowGdpr(const GdprSettings&, const std::string&) override { return true; }
};

class IGdprUserModel {
public:
    virtual ~IGdprUserModel() = default;

    virtual bool GdprAccepted() const = 0;
    virtual void SetGdprAccepted(bool isAccepted) = 0;
};

class GdprUserModel final : public BaseSaveModel<GdprUserModel>, public IGdprUserModel {
public:
    bool GdprAccepted() const override { return m_GdprAccepted; }
    // Saves at each call, also when the value stays the same, so that an agreement survives a kill
    // right after it and the next start need not ask again.
    void SetGdprAccepted(bool isAccepted) override
    {
        m_GdprAccepted = isAccepted;
        Save();
    }

    // The stored key is fixed here, apart from the field's name: an accepted save reads
    // {"GdprAccepted":true}. Under another key, the answers that players already gave would not be
    // found.
    RECORD(As("GdprAccepted", m_GdprAccepted))

private:
    bool m_GdprAccepted = false;
};

class IGdprService {
public:
    virtual ~IGdprService() = default;

    virtual Task<> InitAsync() = 0;
    virtual bool NeedShowGdpr() const = 0;
    // Can only accept. Taking the answer back goes through IGdprServiceDebugger, so that code
    // holding just this interface cannot undo a consent.
    virtual void SetGdprAccepted() = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual Platform::NativePopup::NativePopupParams GetPopupParams() const = 0;
};

// Kept apart from IGdprService; the debug view gets here by a dynamic_cast of the service, and
// does without the reset if the cast fails.
class IGdprServiceDebugger {
public:
    virtual ~IGdprServiceDebugger() = default;

    virtual void ResetAcceptedState() = 0;
};

// Owns none of the four objects it is given: the model, the locale service, the settings provider
// and the decision maker are held by reference and have to outlive it.
class GdprService final : public IGdprService, public IGdprServiceDebugger, public Owner {
public:
    GdprService(Logger logger, IGdprUserModel& model, DeviceLocale::IDeviceLocaleService& locale,
        IGdprSettingsProvider& settings, IGdprRequestDecisionMaker& decisionMaker)
        : m_Logger(std::move(logger)),
          m_GdprUserModel(model),
          m_LocaleService(locale),
          m_SettingsProvider(settings),
          m_RequestDecisionMaker(decisionMaker)
    {
    }

    Task<> InitAsync() override;
    bool NeedShowGdpr() const override;
    void SetGdprAccepted() override;
    bool IsGdprAccepted() const override;
    Platform::NativePopup::NativePopupParams GetPopupParams() const override;
    // Goes through the model, so the reset is saved at once. It changes the stored answer only,
    // and leaves m_NeedAskForGdpr and the settings as they are.
    void ResetAcceptedState() override { m_GdprUserModel.SetGdprAccepted(false); }

private:
    void CheckInitialized() const;

    Logger m_Logger;
    IGdprUserModel& m_GdprUserModel;
    DeviceLocale::IDeviceLocaleService& m_LocaleService;
    IGdprSettingsProvider& m_SettingsProvider;
    IGdprRequestDecisionMaker& m_RequestDecisionMaker;
    std::optional<GdprSettings> m_Settings;
    bool m_NeedAskForGdpr = false;
    bool m_Initialized = false;
    bool m_Initializing = false;
};

class IGdprSystem {
public:
    virtual ~IGdprSystem() = default;

    virtual Task<> InitAsync() = 0;
    // Also false before the flow has run, so it tells of success only together with HasFinished.
    virtual bool HasGoogleUmpError() const = 0;
    /// Whether the consent flow ran to its end in this run.
    virtual bool HasFinished() const = 0;
};

/// Asks the consent platform first; only when it fails, the game's own dialog, which holds the start until agreed.
class GdprSystem final : public IGdprSystem, public Owner {
public:
    GdprSystem(IGdprService& service, Platform::NativePopup::INativePopupSystem& dialogs, IGoogleUmpService& ump)
        : m_GdprService(service), m_NativePopupSystem(dialogs), m_UmpService(ump)
    {
    }

    Task<> InitAsync() override;
    bool HasGoogleUmpError() const override { return m_HasGoogleUmpError; }
    bool HasFinished() const override { return m_HasFinished; }

private:
    // Completes only when the service reports consent as accepted; InitAsync awaits it, which is
    // what holds the start.
    Task<> ShowGdprPopup();

    IGdprService& m_GdprService;
    Platform::NativePopup::INativePopupSystem& m_NativePopupSystem;
    IGoogleUmpService& m_UmpService;
    bool m_HasGoogleUmpError = false;
    bool m_HasFinished = false;
};

class IGdprGoogleUmpDeeplinkService {
public:
    virtual ~IGdprGoogleUmpDeeplinkService() = default;

    virtual void Init() = 0;
    virtual std::string GetDebugStats() const = 0;
};

/// Debug links "…GdprDebug?hash=HASH&loc=true" give the consent update a test device and a geography.
class GdprGoogleUmpDeeplinkService final : public IGdprGoogleUmpDeeplinkService, public DeepLinking::IDeepLinkReceiver {
public:
    // The debugger is found by a cast from the same object, so the links act on the very service
    // that later requests consent.
    GdprGoogleUmpDeeplinkService(DeepLinking::IDeepLinkService& deepLinks, IGoogleUmpService& ump)
        : m_DeepLinkService(deepLinks), m_GoogleUmpServiceDebugger(dynamic_cast<IGoogleUmpServiceDebugger*>(&ump))
    {
    }

    // Hands out a reference to this object, which has to live for as long as the link service may
    // deliver links.
    void Init() override { m_DeepLinkService.AddDeepLinkReceiver(*this); }
    std::string GetDebugStats() const override { return m_DebugStats; }
    void ReceiveEarlyDeepLinks(const std::vector<std::string>& links) override;
    void ReceiveDeepLink(const std::string& link) override;

private:
    DeepLinking::IDeepLinkService& m_DeepLinkService;
    // Null when the consent service does not implement the debugger interface, so it has to be
    // checked before use.
    IGoogleUmpServiceDebugger* m_GoogleUmpServiceDebugger;
    // Empty stands for no debug settings in force; the debug view shows that as not enabled.
    std::string m_DebugStats;
};

} // namespace Kestrel::Template::Features::Gdpr
