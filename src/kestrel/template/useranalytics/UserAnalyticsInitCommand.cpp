/*
 * Connects the day counter to the start of the game. The bindings come first, then Init makes the
 * first count, and the debug view shows the same three numbers that are reported as user
 * properties. Two of them can be changed there, which reports and saves them at once.
 */
#include "kestrel/template/useranalytics/UserAnalyticsInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/useranalytics/UserAnalyticsService.h"

namespace Kestrel::Template::Features::UserAnalytics {
namespace {

class UserAnalyticsDebugView final : public IOptionContainer {
public:
    // Takes the service itself, because the setters are not part of IUserAnalyticsService.
    explicit UserAnalyticsDebugView(UserAnalyticsService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("User Properties");
        options.Value("day_lt", [this] { return m_Service.DaysSinceCreation(); });
        options.Number(
            "day_in", [this] { return m_Service.DaysPlaying(); },
            [this](std::int64_t days) { m_Service.SetDaysPlaying(days); });
        options.Number(
            "days_since_prev_login", [this] { return m_Service.DaysSinceLastLogin(); },
            [this](std::int64_t days) {
                // Setting the same number again would still move the stored login date to now less
                // whole days and lose its time of day.
                if (days != m_Service.DaysSinceLastLogin())
                    m_Service.SetDaysSinceLastLogin(days);
            });
    }

private:
    UserAnalyticsService& m_Service;
};

} // namespace

void UserAnalyticsInitCommand::BindDependencies()
{
    BindUserModel<UserAnalyticsService, UserAnalyticsStorage>();
    Bind<UserAnalyticsService, IUserAnalyticsService>().ToSelf();
}

Task<> UserAnalyticsInitCommand::InitServices()
{
    Resolve<IUserAnalyticsService>().Init();
    return {};
}

void UserAnalyticsInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<UserAnalyticsDebugView>());
}

} // namespace Kestrel::Template::Features::UserAnalytics
