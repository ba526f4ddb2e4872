#include "kestrel/template/sessions/SessionInitCommands.h"

#include "engine/scene/Input.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/sessioncounter/SessionCounterService.h"

namespace Kestrel::Template::Sessions {

using Platform::Advertising::IAdvertisingManagerCallbacks;
using namespace Platform::Analytics;
using namespace Platform::SessionCounter;

namespace {

constexpr float InteractionDataSavePeriodSeconds = 5;
constexpr std::int64_t TimeoutBetweenSessions = 1800;

class SessionInteractionMonitor final : public Owner {
public:
    explicit SessionInteractionMonitor(ISessionCounterService& sessions)
    {
        Input::Current().Released.Subscribe(this, [&sessions] { sessions.InteractionOccured(); });
    }
};

class AdvertisingSessionInteraction final : public Owner {
public:
    AdvertisingSessionInteraction(ISessionCounterService& sessions, IAdvertisingManagerCallbacks& callbacks)
    {
        const auto interact = [&sessions] { sessions.InteractionOccured(); };
        callbacks.AdUnitLoaded.Subscribe(this, interact);
        callbacks.AdUnitLoadFail.Subscribe(this, interact);
        callbacks.AdUnitHidden.Subscribe(this, interact);
    }
};

class AnalyticsSessionNumberPreprocessor final : public IAnalyticsEventPreprocessor {
public:
    static constexpr auto SessionNumberParameter = "session_num";

    explicit AnalyticsSessionNumberPreprocessor(ISessionCounterService& sessions) : m_Sessions(sessions) {}

    void Process(IAnalyticsEvent& event) override
    {
        event.AddParam(SessionNumberParameter, m_Sessions.SessionNumber());
    }

private:
    ISessionCounterService& m_Sessions;
};

} // namespace

void SessionCounterServiceInitCommand::BindDependencies()
{
    BindLogger<SessionCounterService>("SessionCounter");
    BindUserModel<SessionCounterService, SessionCounterData>();
    BindUserModel<SessionCounterService, SessionCounterInteractionData>();
    Bind<ISessionCounterService>().To<SessionCounterService>(InteractionDataSavePeriodSeconds);
}

Task<> SessionCounterServiceInitCommand::InitServices()
{
    Resolve<ISessionCounterService>().Init(TimeoutBetweenSessions);
    Create<SessionInteractionMonitor>();
    return {};
}

Task<> AnalyticsSessionNumberPreprocessorInitCommand::ExecuteInternal()
{
    Resolve<IAnalyticsManager>().AddAnalyticsPreprocessor(Create<AnalyticsSessionNumberPreprocessor>());
    return {};
}

Task<> AdvertisingSessionInteractionInitCommand::InitServices()
{
    Create<AdvertisingSessionInteraction>();
    return {};
}

} // namespace Kestrel::Template::Sessions
