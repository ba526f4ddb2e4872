/*
 * Builds the container that rule tests share and reads back the analytics they caused. The
 * constructor first subscribes to model creation, then binds the clock, analytics and user, and
 * lastly runs the start-up commands. `Reinitialize` goes through the models remembered since then
 * before it runs the service. The recorder's queries read one list, kept in sending order.
 */
#include "support/FeatureTest.h"

#include "kestrel/platform/backgroundstate/BackgroundStateMonitorInitCommand.h"
#include "kestrel/platform/reinitialization/ReinitializationInitCommand.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "kestrel/template/analytics/AnalyticsGameModeManager.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Testing {

using namespace Kestrel::Platform;
using namespace Kestrel::Template::Analytics;
using namespace Kestrel::Template::UserData;

std::vector<std::string> RecordedAnalytics::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, params] : m_Events)
        names.push_back(name);
    return names;
}

std::vector<RecordedAnalytics::Params> RecordedAnalytics::Events(std::string_view name) const
{
    std::vector<Params> events;
    for (const auto& [eventName, params] : m_Events) {
        if (eventName == name)
            events.push_back(params);
    }
    return events;
}

RecordedAnalytics::Params RecordedAnalytics::Last(std::string_view name) const
{
    const auto events = Events(name);
    // The message names every recorded event, so a misspelt name shows in the failure itself.
    if (events.empty())
        throw KeyNotFoundException(Format("No event \"{0}\" among: {1}", name, Strings::Join(", ", Names())));
    return events.back();
}

FeatureTest::FeatureTest()
{
    // This comes ahead of the bindings and commands, because a model created earlier would be
    // missing from the list that `Reinitialize` reloads.
    SerializableUserModel::UserModelEvents::Current().ModelCreated.Subscribe(this,
        [this](const std::shared_ptr<SerializableUserModel::IUserModel>& model) { m_LoadedModels.push_back(model); });

    m_Container.Bind<AppTime::IAppTimeService>().FromReference(m_AppTime);
    m_Container.Bind<Kestrel::Platform::Analytics::IAnalyticsManager>().FromReference(m_Analytics);
    m_Container.Bind<IAnalyticsGameModeManager>().To<AnalyticsGameModeManager>();
    m_Container.Create<BalanceChangeTracker>();
    m_Container.Bind<IUserModelData, UserModel>().FromMethod([this](Container&) {
        const auto user = UserModel::LoadModel();
        // A stored user is kept as it is; only one without an id becomes "test-user", stamped with
        // the test's clock.
        if (user->UserId().empty())
            user->SetNewUser("test-user", m_AppTime.GetCurrentTimestamp());
        return user;
    });
    Start<Reinitialization::ReinitializationInitCommand, BackgroundState::BackgroundStateMonitorInitCommand>();
}

void FeatureTest::Reinitialize()
{
    // The pointers are weak, so a model dropped since its creation is skipped.
    for (const auto& loaded : m_LoadedModels) {
        if (const auto model = loaded.lock(); model && model->CanBeSynced())
            model->Reload();
    }
    Await(m_Container.Resolve<Reinitialization::IReinitializationService>().Reinitialize());
}

} // namespace Testing
