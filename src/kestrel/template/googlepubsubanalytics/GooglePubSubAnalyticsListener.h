#pragma once

#include "engine/device/DeviceFacts.h"
#include "engine/device/Http.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsModels.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsRemoteConfig.h"
#include "kestrel/template/googlepubsubanalytics/PubSubRestorationStore.h"

#include <mutex>

namespace Kestrel::Platform::AppTime {
class IAppTimeService;
}

namespace Kestrel::Template::Configs {
class IConfigService;
}

namespace Kestrel::Template::Features::InternetConnection {
class IInternetConnectionService;
}

namespace Kestrel::Template::UserData {
class IUserModelData;
}

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

/// Publishes every event to the pub/sub topic, at most one batch a frame. What can't go out for want of a network
/// waits in the restoration file and is sent again later, newest first; what is under way is kept in a journal
/// beside it, so a kill loses nothing.
///
/// It takes events from its construction on and publishes them once `Init` has found its record.
class GooglePubSubAnalyticsListener : public Platform::Analytics::IAnalyticsListener, public Owner {
public:
    using Models = GooglePubSubAnalyticsModels;

    GooglePubSubAnalyticsListener(UserData::IUserModelData& userModel, Platform::AppTime::IAppTimeService& appTime);
    /// Where the two files lie; the persistent data folder in the game.
    GooglePubSubAnalyticsListener(
        UserData::IUserModelData& userModel, Platform::AppTime::IAppTimeService& appTime, std::filesystem::path folder);

    void InjectOptionalDependencies(
        InternetConnection::IInternetConnectionService& internet, Configs::IConfigService& config);
    /// Starts the loop, or without a record drops every event from now on.
    void Init();

    void Send(const std::string& name, const Platform::Analytics::AnalyticsParams& params) override;
    void AddUserProperty(const std::string& key, const std::string& value) override;

    /// The record that `Send` would queue now.
    Models::Event FillEventData(const std::string& name, const Platform::Analytics::AnalyticsParams& params) const;

    bool IsEnabled() const { return m_Enabled; }
    int ChunkSize() const { return m_ChunkSize; }
    std::size_t QueuedEvents() const;
    const PubSubRestorationStore& Store() const { return m_Store; }

private:
    struct QueuedEvent {
        std::string Name;
        std::string Line;
        /// In the journal, which marks its lines done by their count.
        bool Journaled = false;
    };
    /// The members of a record from the user's properties on, written.
    struct Tail {
        std::int64_t CreatedAt = 0;
        std::string Text;
    };

    static std::size_t JournaledCount(const std::vector<QueuedEvent>& events);
    /// The line of the record that `FillEventData` makes now.
    std::string LineOf(const std::string& name, const Platform::Analytics::AnalyticsParams& params);
    std::string EventDate() const;

    std::optional<GooglePubSubAnalyticsRemoteConfig> Config();
    bool IsFiltered(const std::string& name) const;
    bool HasInternet() const;

    Task<> SendEventsBackgroundWorker();
    Task<> SendCurrentQueue();
    Task<> RestoreChunkFromFile();
    Task<> RestoreChunk(int count);
    bool IsRestoreNotPossible();
    /// Events wait to be sent, or lines to be restored while there is a network.
    bool HasWork();
    Task<std::vector<RestorationLine>> ReadLastLines(int count);
    Task<HttpResult> SendEventToPubSub(std::vector<std::string> lines, bool restored);
    /// Logs a failure of the loop once, until a pass goes through.
    void ReportFailure(std::string_view step, const std::exception& error);

    UserData::IUserModelData& m_UserModel;
    Platform::AppTime::IAppTimeService& m_AppTimeService;
    /// Asked once: the system's files are slow to read for every event.
    DeviceFacts m_Device;
    Logger m_Logger = LoggerCreator::ForChannel(GooglePubSubAnalyticsConstants::LoggerChannel);
    std::vector<QueuedEvent> m_EventsQueue;
    mutable std::mutex m_QueueLock;
    OrderedMap<std::string, std::string> m_BaseUserProperties;
    std::optional<Tail> m_Tail;
    InternetConnection::IInternetConnectionService* m_InternetConnectionService = nullptr;
    Configs::IConfigService* m_ConfigService = nullptr;
    bool m_BackgroundWorkerRunning = false;
    int m_ChunkSize = GooglePubSubAnalyticsConstants::DefaultChunkSize;
    /// False once the restoration file was found empty, until this listener adds to it: the worker looks at the file
    /// at every frame, and a still game has nothing to restore.
    bool m_MayHaveLinesToRestore = true;
    bool m_Enabled = true;
    std::vector<std::string> m_ExcludeEvents;
    std::vector<std::string> m_IncludeOnlyEvents;
    std::optional<GooglePubSubAnalyticsRemoteConfig> m_ConfigCache;
    double m_ConfigCacheExpireTime = 0;
    PubSubRestorationStore m_Store;
    std::string m_LastFailure;
    std::string m_LastConfigError;
    bool m_JournalFailing = false;
};

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
