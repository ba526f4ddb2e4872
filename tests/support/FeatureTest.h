#pragma once

#include "engine/device/Preferences.h"
#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "kestrel/platform/serializableusermodel/IUserModel.h"
#include "support/RuleTest.h"

namespace Testing {

/// The application clock without a server: it reads the test's clock.
class TestAppTime : public Kestrel::Platform::AppTime::IAppTimeService {
public:
    Task<> Init(float, float) override { return {}; }
    float GetPlayTime() const override { return static_cast<float>(Time::Real()); }
    double GetCurrentTime() const override { return Time::UtcNow().ToUnixSeconds(); }
    double GetCurrentTimeMilliseconds() const override { return GetCurrentTime() * 1000; }
};

/// The real analytics manager, with a listener that remembers everything.
class RecordedAnalytics : public Kestrel::Platform::Analytics::AnalyticsManager,
                          private Kestrel::Platform::Analytics::IAnalyticsListener {
public:
    using Params = Kestrel::Platform::Analytics::AnalyticsParams;
    using AnalyticsManager::Send;

    RecordedAnalytics() { AddListener(*this); }

    std::vector<std::string> Names() const;
    /// The parameters of each event of this name.
    std::vector<Params> Events(std::string_view name) const;
    /// Throws when there was none.
    Params Last(std::string_view name) const;
    void Clear() { m_Events.clear(); }

    Params UserProperties;

private:
    void Send(const std::string& name, const Params& params) override { m_Events.emplace_back(name, params); }
    void AddUserProperty(const std::string& key, const std::string& value) override { UserProperties[key] = value; }

    std::vector<std::pair<std::string, Params>> m_Events;
};

/// The base of a feature's rule tests. Preferences are in memory, and the container already has the application
/// clock, analytics with balance changes and game modes, reinitialisation, the background monitor and a user.
///
///     Store<LivesUserModel>(R"({"LivesCount":2})");
///     Start<LivesInitCommand>();
///     Skip(30 * 60);
///     EXPECT_EQ(m_Container.Resolve<ILivesService>().LivesCount(), 3);
///     EXPECT_EQ(m_Analytics.Last("balance_changed").at("reason"), "Timer_reward");
class FeatureTest : public RuleTest {
protected:
    FeatureTest();

    /// Runs start-up commands to their end.
    template <class... Commands>
    void Start()
    {
        Start<Commands...>(m_Container);
    }

    /// The same in another container. A child of `m_Container` can be dropped and made anew, like a restart.
    template <class... Commands>
    void Start(Container& container)
    {
        Kestrel::Platform::Initialization::InitializationCommandExecutor executor(container);
        (executor.Add<Commands>(), ...);
        Await(executor.ExecuteAsync());
    }

    /// Puts a model's saved text in place.
    template <class Model>
    static void Store(std::string text)
    {
        Preferences::SetString(
            Kestrel::Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey<Model>(), std::move(text));
    }

    template <class Model>
    static std::string Stored()
    {
        return Preferences::GetString(
            Kestrel::Platform::SerializableUserModel::UserModelSaveDataKeyUtils::GetSaveKey<Model>());
    }

    /// What follows the loading of another state: synchronised models are read again, then the participants run.
    void Reinitialize();

    // The container owns these, so they outlive every service.
    TestAppTime& m_AppTime = m_Container.Create<TestAppTime>();
    RecordedAnalytics& m_Analytics = m_Container.Create<RecordedAnalytics>();

private:
    std::vector<std::weak_ptr<Kestrel::Platform::SerializableUserModel::IUserModel>> m_LoadedModels;
};

} // namespace Testing
