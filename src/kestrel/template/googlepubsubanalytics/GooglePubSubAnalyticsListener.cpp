/*
 * Takes analytics events, keeps them on disk against loss, and posts them in batches to the topic
 * named by the remote configuration. Send writes an event's line to the journal and then queues
 * it; a background loop takes the whole queue and sends it, or moves its lines to the restoration
 * file when there is no connection. When the queue is empty, the loop sends chunks from the end of
 * that file and cuts them off. The queue is shared under m_QueueLock, which is not held across an
 * await. The services have to be injected before Init.
 */
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"

#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeviceFacts.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/userdata/UserModel.h"

#include <cmath>
#include <future>

namespace Kestrel::Template::Features::GooglePubSubAnalytics {

using Platform::Analytics::AnalyticsParams;

GooglePubSubAnalyticsListener::GooglePubSubAnalyticsListener(
    UserData::IUserModelData& userModel, Platform::AppTime::IAppTimeService& appTime)
    : GooglePubSubAnalyticsListener(userModel, appTime, DataFolder::Persistent())
{
}

// Recovery runs before this object journals anything, so the journal then holds only what an
// earlier run left. A disk error is logged and does not stop the construction.
GooglePubSubAnalyticsListener::GooglePubSubAnalyticsListener(
    UserData::IUserModelData& userModel, Platform::AppTime::IAppTimeService& appTime, std::filesystem::path folder)
    : m_UserModel(userModel), m_AppTimeService(appTime), m_Device(DeviceFacts::Current()), m_Store(std::move(folder))
{
    try {
        m_Store.Recover();
    } catch (const IOException& error) {
        m_Logger.Error("Can't move the journal's events to the restoration file: {0}", error);
    }
}

// Keeps plain pointers, so both services have to outlive the listener. Until this call there is no
// configuration, and the connection counts as down.
void GooglePubSubAnalyticsListener::InjectOptionalDependencies(
    InternetConnection::IInternetConnectionService& internet, Configs::IConfigService& config)
{
    m_InternetConnectionService = &internet;
    m_ConfigService = &config;
}

void GooglePubSubAnalyticsListener::Init()
{
    m_ChunkSize = GooglePubSubAnalyticsConstants::DefaultChunkSize;
    // Decided once, here. If the record goes missing later, the listener stays on, and its sends
    // count as connection errors, which keeps the lines in the file.
    m_Enabled = Config().has_value();
    if (m_Enabled) {
        // Not awaited: the loop goes on beside the game while Init returns.
        SendEventsBackgroundWorker();
        return;
    }

    m_Logger.Warning("Google PubSub Analytics is disabled");
    std::size_t dropped = 0;
    {
        const std::scoped_lock lock(m_QueueLock);
        // Events may have been queued before Init. Only those that reached the journal are
        // counted: of 5 queued with 2 refused by the disk, 3 are marked as done. The disk is
        // touched after the lock is released.
        dropped = JournaledCount(m_EventsQueue);
        m_EventsQueue.clear();
    }
    try {
        m_Store.MarkDone(dropped);
    } catch (const IOException& error) {
        m_Logger.Error("Can't empty the journal: {0}", error);
    }
}

void GooglePubSubAnalyticsListener::Send(const std::string& name, const AnalyticsParams& params)
{
    if (!m_Enabled || IsFiltered(name))
        return;

    QueuedEvent event{name, LineOf(name, params)};
    try {
        // Journaled before it is queued, so that the loop cannot finish an event and mark it as
        // done before the journal has it.
        m_Store.Journal(event.Line);
        event.Journaled = true;
        m_JournalFailing = false;
    } catch (const IOException& error) {
        // The event still goes out with its batch; only a kill before that would lose it.
        if (!std::exchange(m_JournalFailing, true))
            m_Logger.Warning("Events are not journaled, since the disk refuses them: {0}", error);
    }
    const std::scoped_lock lock(m_QueueLock);
    m_EventsQueue.push_back(std::move(event));
}

void GooglePubSubAnalyticsListener::AddUserProperty(const std::string& key, const std::string& value)
{
    m_BaseUserProperties[key] = value;
    // The cached tail contains the user's properties, so the next event has to build it anew.
    m_Tail.reset();
}

std::string GooglePubSubAnalyticsListener::LineOf(const std::string& name, const AnalyticsParams& params)
{
    // The line of FillEventData's record, whose members from the user's properties on are the same from event to
    // event: they are written once, until they change.
    const std::string date = EventDate();
    const auto timestamp = static_cast<std::int64_t>(m_AppTimeService.GetCurrentTimeMilliseconds());
    std::optional<std::string> userId;
    if (auto id = m_UserModel.UserId(); !id.empty())
        userId = std::move(id);
    // Built from an empty event, since the tail holds neither the name nor the parameters. A
    // changed creation time, as after a change of user data, makes it stale too.
    if (const auto createdAt = m_UserModel.CreatedAt(); !m_Tail || m_Tail->CreatedAt != createdAt)
        m_Tail = {createdAt, FillEventData({}, {}).TailText()};
    return Models::Event::ToBase64Json(date, timestamp, name, params, userId, m_Tail->Text);
}

std::string GooglePubSubAnalyticsListener::EventDate() const
{
    // Cuts the time down to whole seconds: 12.9 becomes 12.
    return DateTime::FromUnixSeconds(std::floor(m_AppTimeService.GetCurrentTime())).ToString();
}

// The members that go into the tail must not depend on the single event, because LineOf reuses
// their text for later events.
GooglePubSubAnalyticsModels::Event GooglePubSubAnalyticsListener::FillEventData(
    const std::string& name, const AnalyticsParams& params) const
{
    Models::Event event;
    event.EventDate = EventDate();
    event.EventTimestamp = static_cast<std::int64_t>(m_AppTimeService.GetCurrentTimeMilliseconds());
    event.EventName = name;
    if (auto userId = m_UserModel.UserId(); !userId.empty())
        event.UserId = std::move(userId);
    event.UserFirstTouchTimestamp = m_UserModel.CreatedAt();
    event.App = {std::string(AppInfo::Identifier), AppInfo::Version()};
    event.DeviceData = {m_Device.Maker, m_Device.Model, m_Device.System, std::string(AppInfo::PlatformKey)};
    event.Language = m_Device.LanguageName;
    event.TimeZoneOffsetSeconds = m_Device.ZoneOffsetSeconds % 60;
    event.UserProperties.reserve(m_BaseUserProperties.size());
    for (const auto& [key, value] : m_BaseUserProperties)
        event.UserProperties.push_back({key, value});
    event.EventParams.reserve(params.size());
    for (const auto& [key, value] : params)
        event.EventParams.push_back({key, value});
    return event;
}

// Counts what waits in memory only; a batch being sent has already left the queue.
std::size_t GooglePubSubAnalyticsListener::QueuedEvents() const
{
    const std::scoped_lock lock(m_QueueLock);
    return m_EventsQueue.size();
}

std::optional<GooglePubSubAnalyticsRemoteConfig> GooglePubSubAnalyticsListener::Config()
{
    // Only a record that was found is served from the cache; a lookup that found none is repeated
    // at the next call.
    if (m_ConfigCache && Time::Real() <= m_ConfigCacheExpireTime)
        return m_ConfigCache;

    m_ConfigCache.reset();
    if (m_ConfigService) {
        try {
            m_ConfigCache = m_ConfigService->GetDataAndConvert<GooglePubSubAnalyticsRemoteConfig>(
                GooglePubSubAnalyticsConstants::ConfigKey);
        } catch (const JsonException& error) {
            // Counts as none. Logged once, since a missing record is read again at every call.
            if (const std::string text = Describe(error); text != m_LastConfigError) {
                m_LastConfigError = text;
                m_Logger.Error("Can't read \"{0}\": {1}", GooglePubSubAnalyticsConstants::ConfigKey, text);
            }
        }
    }
    m_ConfigCacheExpireTime = Time::Real() + GooglePubSubAnalyticsConstants::DefaultCacheTime;

    if (m_ConfigCache) {
        m_LastConfigError.clear();
        // A record without a list leaves the earlier list in force, and so does a missing record.
        if (m_ConfigCache->Exclude)
            m_ExcludeEvents = *m_ConfigCache->Exclude;
        if (m_ConfigCache->IncludeOnly)
            m_IncludeOnlyEvents = *m_ConfigCache->IncludeOnly;
    }
    return m_ConfigCache;
}

// An empty include list lets every name through, and the exclude list has the last word. With a
// and b included and b excluded, a passes while b and c are filtered.
bool GooglePubSubAnalyticsListener::IsFiltered(const std::string& name) const
{
    return (!m_IncludeOnlyEvents.empty() && std::ranges::count(m_IncludeOnlyEvents, name) == 0)
        || std::ranges::count(m_ExcludeEvents, name) > 0;
}

bool GooglePubSubAnalyticsListener::HasInternet() const
{
    return m_InternetConnectionService && m_InternetConnectionService->HasAccessToInternet();
}

Task<> GooglePubSubAnalyticsListener::SendEventsBackgroundWorker()
{
    // A second Init must not start a second loop: two of them would read and cut the restoration
    // file at the same time.
    if (m_BackgroundWorkerRunning)
        co_return;
    m_BackgroundWorkerRunning = true;

    while (m_Enabled) {
        bool failed = false;
        try {
            co_await SendCurrentQueue();
        } catch (const std::exception& error) {
            // A full or broken disk: the lines stay where they are, and the next pass tries again.
            ReportFailure("publishing", error);
            failed = true;
        }
        // Gives the frame back between the two steps. It also paces the retries: a failed pass
        // starts over without the wait below, and would otherwise spin within one frame.
        co_await Wait::NextFrame();
        try {
            co_await RestoreChunkFromFile();
        } catch (const std::exception& error) {
            ReportFailure("restoring", error);
            failed = true;
        }
        if (failed)
            continue;
        // Forgotten after a pass without failure, so that the same trouble is logged again if it
        // comes back.
        m_LastFailure.clear();
        // Until the next event, or lines to restore once it can: a frame loop with nothing else to do may rest.
        co_await Wait::Until([this] { return !m_Enabled || HasWork(); });
    }
}

// Asked over and over while the loop rests, so it looks at the flag in memory and not at the file.
bool GooglePubSubAnalyticsListener::HasWork()
{
    {
        const std::scoped_lock lock(m_QueueLock);
        if (!m_EventsQueue.empty())
            return true;
    }
    return m_MayHaveLinesToRestore && HasInternet();
}

Task<> GooglePubSubAnalyticsListener::SendCurrentQueue()
{
    std::vector<QueuedEvent> taken;
    {
        const std::scoped_lock lock(m_QueueLock);
        // Takes the whole queue in one step, so that the lock is free during the request and new
        // events gather for the next batch.
        taken.swap(m_EventsQueue);
    }
    if (taken.empty())
        co_return;

    std::vector<std::string> lines;
    for (const auto& event : taken) {
        // Filtered again, as the lists may have changed since the event was queued. A filtered
        // event is not sent, but still counts as done below.
        if (!IsFiltered(event.Name))
            lines.push_back(event.Line);
    }

    try {
        if (!lines.empty()) {
            bool keep = !HasInternet();
            // The lines are passed as a copy, because they are needed afterwards for the file.
            // Only a connection error keeps them; after any other result the batch is finished
            // with.
            if (!keep)
                keep = co_await SendEventToPubSub(lines, false) == HttpResult::ConnectionError;
            if (keep) {
                // Set before the write, so that the file is looked at even if the write throws.
                m_MayHaveLinesToRestore = true;
                m_Store.Append(lines);
            }
        }
    } catch (const std::exception&) {
        const std::scoped_lock lock(m_QueueLock);
        // Put back at the front, which keeps them ahead of events that came in during the send.
        // They carry their Journaled marks along.
        m_EventsQueue.insert(
            m_EventsQueue.begin(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
        throw;
    }
    // Comes last, so that the journal holds the events until they are sent or in the file. If this
    // throws, they are not queued again.
    m_Store.MarkDone(JournaledCount(taken));
}

std::size_t GooglePubSubAnalyticsListener::JournaledCount(const std::vector<QueuedEvent>& events)
{
    return static_cast<std::size_t>(std::ranges::count(events, true, &QueuedEvent::Journaled));
}

// New events go first: lines are restored only while the queue is empty. A missing or empty file
// clears the flag, which spares later calls the look at the disk; the connection is tested last,
// so the flag is cleared offline too.
bool GooglePubSubAnalyticsListener::IsRestoreNotPossible()
{
    {
        const std::scoped_lock lock(m_QueueLock);
        if (!m_EventsQueue.empty())
            return true;
    }
    if (!m_MayHaveLinesToRestore)
        return true;
    if (!m_Store.Exists() || m_Store.Size() == 0) {
        m_MayHaveLinesToRestore = false;
        return true;
    }
    return !HasInternet();
}

Task<> GooglePubSubAnalyticsListener::RestoreChunkFromFile()
{
    if (IsRestoreNotPossible())
        co_return;

    std::exception_ptr failure;
    try {
        co_await RestoreChunk(m_ChunkSize);
    } catch (const std::exception&) {
        // Held back until the chunk size has been read, so that a new size takes effect even after
        // a chunk that failed.
        failure = std::current_exception();
    }
    // Without a record the chunk keeps its size, and its lines stay in the file.
    if (const auto config = Config())
        m_ChunkSize = std::max(1, config->RestoreChuckSize);
    if (failure)
        std::rethrow_exception(failure);
}

Task<> GooglePubSubAnalyticsListener::RestoreChunk(int count)
{
    // Noted before the reading and the request, both of which let other code run, and compared
    // before the cut.
    const std::uintmax_t size = m_Store.Size();
    const std::vector<RestorationLine> chunk = co_await ReadLastLines(count);
    if (chunk.empty())
        co_return;

    // A line that is no whole event, as one that a kill cut short, would make the topic refuse the whole batch: it
    // is left out, and goes from the file with the chunk.
    std::vector<std::string> lines;
    for (const auto& line : chunk) {
        if (Models::FromBase64Line(line.Text))
            lines.push_back(line.Text);
    }
    // Counted before the lines are moved away. When all of them are damaged, the send has nothing
    // to do and reports success, and the chunk is cut off all the same.
    const std::size_t damaged = chunk.size() - lines.size();

    if (co_await SendEventToPubSub(std::move(lines), true) == HttpResult::ConnectionError)
        co_return;
    // The cut drops everything from the chunk's start. With a file of 1000 bytes and a chunk from
    // 700 on, it leaves 700; had the file grown to 1100 meanwhile, the 100 new bytes would be
    // lost, so nothing is cut and the chunk is tried again.
    if (m_Store.Size() != size)
        throw IOException("The restoration file changed while its lines were sent");
    if (damaged == 1)
        m_Logger.Warning("A line of the restoration file is no whole event, and is left out");
    else if (damaged > 1)
        m_Logger.Warning("{0} lines of the restoration file are no whole events, and are left out", damaged);
    m_Store.Truncate(chunk.front().Offset);
}

Task<std::vector<RestorationLine>> GooglePubSubAnalyticsListener::ReadLastLines(int count)
{
    // The file can hold the events of weeks offline: it is read beside the frame loop.
    auto lines =
        std::async(std::launch::async, &PubSubRestorationStore::ReadLastLines, m_Store.RestorationFile(), count);
    // Asks once a frame without blocking. The future lives in this coroutine, and get passes on an
    // exception from the reading thread.
    co_await Wait::Until([&lines] { return lines.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return lines.get();
}

// Leaves it to the caller to keep the lines: each result but a connection error means that it may
// let go of them.
Task<HttpResult> GooglePubSubAnalyticsListener::SendEventToPubSub(std::vector<std::string> lines, bool restored)
{
    if (lines.empty())
        co_return HttpResult::Success;

    HttpRequest request;
    bool logErrors = false;
    try {
        const auto config = Config();
        // Thrown only to reach the catch below, so that a missing record and a message that cannot
        // be built end the same way.
        if (!config)
            throw Exception("There is no record");
        request = {
            .Method = HttpMethod::Post,
            .Url = config->PubSubUrl,
            .Headers = {{"X-goog-api-key", config->PubSubApiKey}, {"Content-Type", "application/json"}},
            .Body = Models::Message::FromLines(lines, restored).ToJsonText(),
            .Timeout = static_cast<double>(config->RequestTimeout),
        };
        logErrors = config->ErrorTypeLogging;
    } catch (const std::exception&) {
        // Kept as if the network had failed.
        co_return HttpResult::ConnectionError;
    }

    const HttpResponse response = co_await Http::Send(std::move(request));
    // Logged only when the record asks for it, and only for answers that were refused or
    // unreadable; a lost connection is expected and stays silent.
    if (logErrors
        && (response.Result == HttpResult::ProtocolError || response.Result == HttpResult::DataProcessingError))
        m_Logger.Error("Request Error: {0}", response.Error);
    co_return response.Result;
}

void GooglePubSubAnalyticsListener::ReportFailure(std::string_view step, const std::exception& error)
{
    // The step is part of the text, so the same disk error in publishing and in restoring counts
    // as two. A failure that repeats frame after frame is logged once.
    const std::string text = Format("{0}: {1}", step, Describe(error));
    if (text == m_LastFailure)
        return;
    m_LastFailure = text;
    // The player has been told of a full disk already.
    m_Logger.Warning("The disk refused the events, which wait in memory: {0}", text);
}

} // namespace Kestrel::Template::Features::GooglePubSubAnalytics
