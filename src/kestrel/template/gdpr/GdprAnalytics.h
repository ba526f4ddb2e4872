#pragma once

#include "hosted/analytics/IHostedAnalytics.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/gdpr/Gdpr.h"

namespace Kestrel::Template::Features::Gdpr {

struct GdprGoogleUmpStatusEvent {
    static constexpr auto EventName = "gdpr_google_status";

    int Status = 0;
    int InitErrorCode = 0;
    int RequestConsentLoadErrorCode = 0;
    int RequestConsentShowErrorCode = 0;

    RECORD(As("status", Status), As("init_code", InitErrorCode), As("request_load_code", RequestConsentLoadErrorCode),
        As("request_show_code", RequestConsentShowErrorCode))
};

class IGdprGoogleUmpAnalyticsService {
public:
    virtual ~IGdprGoogleUmpAnalyticsService() = default;

    virtual void Init() = 0;
};

/// How the consent platform fared. A flow that never ran counts as failed.
class GdprGoogleUmpAnalyticsService final : public IGdprGoogleUmpAnalyticsService {
public:
    GdprGoogleUmpAnalyticsService(Platform::Analytics::IAnalyticsManager& analytics, IGdprSystem* system,
        Platform::GoogleUserMessagingPlatform::IGoogleUmpService* ump)
        : m_Analytics(analytics), m_System(system), m_Ump(ump)
    {
    }

    void Init() override;

private:
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    IGdprSystem* m_System;
    Platform::GoogleUserMessagingPlatform::IGoogleUmpService* m_Ump;
};

class IFirebaseAnalyticsGdprService {
public:
    virtual ~IFirebaseAnalyticsGdprService() = default;

    virtual void Init() = 0;
    /// Tells the hosted analytics again what the player allows, after a change.
    virtual void Apply() = 0;
};

/// Which kinds of collection the hosted analytics may do: from the choices that the consent platform stored, else
/// from the outcome of the consent flow.
class FirebaseAnalyticsGdprService final : public IFirebaseAnalyticsGdprService {
public:
    static constexpr std::size_t IabTcfGoogleVendorId = 755;

    FirebaseAnalyticsGdprService(Logger logger, IGdprService* gdpr, Hosted::Analytics::IHostedAnalytics& hosted)
        : m_Logger(std::move(logger)), m_Gdpr(gdpr), m_Hosted(hosted)
    {
    }

    void Init() override { Apply(); }
    void Apply() override;

    /// The map from the four IAB strings.
    static Hosted::Analytics::ConsentMap FromIabStrings(const std::optional<std::string>& purposeConsents,
        const std::optional<std::string>& vendorConsents, const std::optional<std::string>& purposeInterests,
        const std::optional<std::string>& vendorInterests);

private:
    Hosted::Analytics::ConsentMap Collect();

    Logger m_Logger;
    IGdprService* m_Gdpr;
    Hosted::Analytics::IHostedAnalytics& m_Hosted;
};

/// The privacy options of the settings, while the consent platform says they must be offered.
class IGdprPrivacyOptionsSystem {
public:
    virtual ~IGdprPrivacyOptionsSystem() = default;

    virtual bool IsNeeded() = 0;
    /// Shows the form, and tells the hosted analytics what was chosen as it closes.
    virtual Task<> Show() = 0;
};

class GdprPrivacyOptionsSystem final : public IGdprPrivacyOptionsSystem, public Owner {
public:
    GdprPrivacyOptionsSystem(IGoogleUmpService& ump, IFirebaseAnalyticsGdprService& consent)
        : m_Ump(ump), m_Consent(consent)
    {
    }

    bool IsNeeded() override { return m_Ump.NeedPrivacyOptionsButton(); }
    Task<> Show() override;

private:
    IGoogleUmpService& m_Ump;
    IFirebaseAnalyticsGdprService& m_Consent;
    bool m_IsShowing = false;
};

class GdprGoogleUmpAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<IGdprGoogleUmpAnalyticsService>().To<GdprGoogleUmpAnalyticsService>(); }
    Task<> InitServices() override
    {
        Resolve<IGdprGoogleUmpAnalyticsService>().Init();
        return {};
    }
};

class FirebaseAnalyticsGdprServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        BindLogger<FirebaseAnalyticsGdprService>("FirebaseGdprService");
        Bind<IFirebaseAnalyticsGdprService>().To<FirebaseAnalyticsGdprService>();
        Bind<IGdprPrivacyOptionsSystem>().To<GdprPrivacyOptionsSystem>();
    }
    Task<> InitServices() override
    {
        Resolve<IFirebaseAnalyticsGdprService>().Init();
        return {};
    }
};

} // namespace Kestrel::Template::Features::Gdpr
