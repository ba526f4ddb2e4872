/*
 * Wires session counting into the application through three init commands. The first binds the
 * counter and feeds it input releases, the second stamps the session number on analytics events,
 * and the third reports ad events as interactions. They all meet in ISessionCounterService, which
 * the first command binds, so that one has to run before the other two.
 */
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
// In seconds: half an hour without an interaction ends a session.
constexpr std::int64_t TimeoutBetweenSessions = 1800;

// The handler holds a reference to the counter, which therefore has to outlive the subscription.
class SessionInteractionMonitor final : public Owner {
public:
    explicit SessionInteractionMonitor(ISessionCounterService& sessions)
    {
        // Released, not pressed: a long touch counts at the moment it ends.
        Input::Current().Released.Subscribe(this, [&sessions] { sessions.InteractionOccured(); });
    }
};

/// Counts the loads and the closing of ads as the player's doing, so that a session does not end during them.
class IAdvertisingSessionInteraction {
public:
    virtual ~IAdvertisingSessionInteraction() = default;

    virtual void Init() = 0;
};

class AdvertisingSessionInteraction final : public Owner, public IAdvertisingSessionInteraction {
public:
    AdvertisingSessionInteraction(ISessionCounterService& sessions, IAdvertisingManagerCallbacks& callbacks)
        : m_Sessions(sessions), m_Callbacks(callbacks)
    {
    }

    void Init() override
    {
        const auto interact = [this] { m_Sessions.InteractionOccured(); };
        m_Callbacks.AdUnitLoaded.Subscribe(this, interact);
        // A failed load counts just like a successful one.
        m_Callbacks.AdUnitLoadFail.Subscribe(this, interact);
        m_Callbacks.AdUnitHidden.Subscribe(this, interact);
    }

private:
    ISessionCounterService& m_Sessions;
    IAdvertisingManagerCallbacks& m_Callbacks;
};

// Reads the number anew for each event instead of keeping it. Asking can itself open the next
// session once the idle time has passed, so the first event after a long pause already carries the
// new number.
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
    // The save period goes to the service's constructor, while the session timeout follows later
    // through Init.
    Bind<ISessionCounterService>().To<SessionCounterService>(InteractionDataSavePeriodSeconds);
}

Task<> SessionCounterServiceInitCommand::InitServices()
{
    Resolve<ISessionCounterService>().Init(TimeoutBetweenSessions);
    // Created after Init, so that no input reaches a counter that has no timeout yet.
    Create<SessionInteractionMonitor>();
    return {};
}

Task<> AnalyticsSessionNumberPreprocessorInitCommand::ExecuteInternal()
{
    Resolve<IAnalyticsManager>().AddAnalyticsPreprocessor(Create<AnalyticsSessionNumberPreprocessor>());
    return {};
}

void AdvertisingSessionInteractionInitCommand::BindDependencies()
{
    Bind<IAdvertisingSessionInteraction>().To<AdvertisingSessionInteraction>();
}

Task<> AdvertisingSessionInteractionInitCommand::InitServices()
{
    Resolve<IAdvertisingSessionInteraction>().Init();
    return {};
}

} // namespace Kestrel::Template::Sessions
