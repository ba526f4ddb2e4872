/*
 * Decides which configured notifications reach the platform's sender, and with which of their
 * texts. Init stores the settings, config and saved data, and may request the permission; that
 * request is what creates the sender. Once it has ended, notifications at a time of day are
 * scheduled at once, and those tied to an event wait for InvokeEvent. Both ways take their text
 * from NextContent, which moves through the texts and saves its place. The converter at the top
 * reads and writes schedules by a type name.
 */
#include "kestrel/platform/localnotifications/LocalNotificationsService.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::LocalNotifications {

Json NotificationScheduleConverter::Write(const std::shared_ptr<INotificationSchedule>& schedule)
{
    Json object;
    if (const auto* event = dynamic_cast<const EventNotificationSchedule*>(schedule.get())) {
        object = ToJson(*event);
        // Read chooses the class to build by this member.
        object.Members().insert(object.Members().begin(), {"$type", EventNotificationSchedule::TypeName});
    } else if (const auto* time = dynamic_cast<const TimeNotificationSchedule*>(schedule.get())) {
        object = ToJson(*time);
        object.Members().insert(object.Members().begin(), {"$type", TimeNotificationSchedule::TypeName});
    }
    return object;
}

void NotificationScheduleConverter::Read(const Json& json, std::shared_ptr<INotificationSchedule>& schedule)
{
    // Cleared first, so a null value means no schedule, and an unknown type that throws leaves no
    // old one behind.
    schedule.reset();
    if (json.IsNull())
        return;
    const Json* type = json.Find("$type");
    const std::string name = type && type->IsString() ? type->AsString() : "";
    if (name == EventNotificationSchedule::TypeName)
        schedule = std::make_shared<EventNotificationSchedule>(FromJson<EventNotificationSchedule>(json));
    else if (name == TimeNotificationSchedule::TypeName)
        schedule = std::make_shared<TimeNotificationSchedule>(FromJson<TimeNotificationSchedule>(json));
    else
        throw JsonException(Format("Unknown notification schedule \"{0}\"", name));
}

NotificationsSettingsAsset NotificationsSettingsAsset::Load()
{
    if (auto asset = Resources::Load<NotificationsSettingsAsset>(Path))
        return *asset;
    throw InvalidOperationException(Format("Can't find NotificationsSettingsAsset object at path = {0}.asset", Path));
}

AuthorizationResult LocalNotificationsService::GetAuthorizationResult() const
{
    return m_Sender ? m_Sender->GetAuthorizationResult() : AuthorizationResult::NotDetermined;
}

std::optional<LastNotification> LocalNotificationsService::DataFromOpenedNotification() const
{
    return m_Sender ? m_Sender->GetLastNotification() : std::nullopt;
}

Task<> LocalNotificationsService::Init(const ILocalNotificationsServiceSettings& settings,
    const ILocalNotificationsServiceConfig& config, ILocalNotificationsSavedData& savedData)
{
    // m_Settings is set before the wait for the player's answer and m_Initialized after it.
    // Checking both makes a second Init return at once even while the first is still waiting.
    if (m_Initialized || m_Settings)
        return {};
    m_Settings = &settings;
    m_Config = &config;
    m_SavedData = &savedData;
    return Initialize();
}

Task<> LocalNotificationsService::Initialize()
{
    // One reason is enough. A permission requested in an earlier run is requested again at each
    // start, since the sender exists only after a request. With no reason the service still
    // becomes initialized, but schedules nothing until ManualRequestPermissions.
    if (m_Settings->RequestPermissionsDuringInitialization() || m_Config->ForceRequestPermissions()
        || m_SavedData->PermissionsRequestedOnce())
        co_await RequestPermissions();
    // Set after the wait, so events invoked while the request is pending are turned away by
    // FindEvent.
    m_Initialized = true;
    SetupNotifications();
}

Task<> LocalNotificationsService::RequestPermissions()
{
    m_Sender = m_Senders.CreateSender();
    m_SenderSubscriptions = std::make_shared<Owner>();
    // Subscribed before the sender's Init, which may raise the result while it runs. Both events
    // are passed on as the service's own.
    m_Sender->OnAuthorizationResult.Subscribe(
        m_SenderSubscriptions.get(), [this](AuthorizationResult result) { OnAuthorizationResult.SafeInvoke(result); });
    m_Sender->OnNotificationScheduled.Subscribe(
        m_SenderSubscriptions.get(), [this](int id) { OnNotificationScheduled.SafeInvoke(id); });
    co_await m_Sender->Init();
    // Records that the request ended, not that it was granted: a denial sets it too.
    m_PermissionsRequested = true;
    // Saved once, on the first request; later starts find it in Initialize and request without
    // being told to.
    if (!m_SavedData->PermissionsRequestedOnce()) {
        m_SavedData->SetPermissionsRequestedOnce(true);
        m_SavedData->SaveData();
    }
}

Task<> LocalNotificationsService::ManualRequestPermissions()
{
    if (!m_Initialized) {
        m_Logger.Error("ManualRequestPermissions: Service is not initialized");
        co_return;
    }
    if (m_PermissionsRequested) {
        m_Logger.Warning("ManualRequestPermissions: Permissions are already requested");
        co_return;
    }
    co_await RequestPermissions();
    SetupNotifications();
}

void LocalNotificationsService::SetupNotifications()
{
    if (!m_PermissionsRequested) {
        m_Logger.Information("SetupNotifications: Permissions are not requested");
        return;
    }
    const auto& configs = m_Config->NotificationConfigs();
    // All removals come before the additions. If two configs for different platforms share an id,
    // a removal in the second loop could cancel what had just been scheduled under it.
    for (const NotificationConfig& config : configs) {
        if (!IsForThisPlatform(config.Platform))
            m_Sender->RemoveNotification(config.Id);
    }
    // Event schedules are passed over here, as their delay starts when the event is invoked.
    for (const NotificationConfig& config : configs) {
        if (!IsForThisPlatform(config.Platform)
            || !dynamic_cast<const TimeNotificationSchedule*>(config.NotificationSchedule.get()))
            continue;
        if (const NotificationContent* content = NextContent(config))
            m_Sender->AddNotification(
                config.Id, config.Channel.value_or(""), *content, config.NotificationSchedule.get());
    }
}

const NotificationConfig* LocalNotificationsService::FindEvent(
    const std::string& eventName, std::string_view operation) const
{
    if (!m_Initialized) {
        m_Logger.Error(Format("{0}: Service is not initialized", operation));
        return nullptr;
    }
    if (!m_PermissionsRequested) {
        m_Logger.Information(Format("{0}: Permissions are not requested", operation));
        return nullptr;
    }
    // The first config with this event name wins; a later one with the same name is not reached.
    for (const NotificationConfig& config : m_Config->NotificationConfigs()) {
        const auto* event = dynamic_cast<const EventNotificationSchedule*>(config.NotificationSchedule.get());
        if (event && event->EventName == eventName)
            return &config;
    }
    m_Logger.Warning(Format("No notification config found for event {0}", eventName));
    return nullptr;
}

void LocalNotificationsService::InvokeEvent(const std::string& eventName)
{
    if (const NotificationConfig* config = FindEvent(eventName, "InvokeEvent")) {
        if (const NotificationContent* content = NextContent(*config))
            m_Sender->AddNotification(
                config->Id, config->Channel.value_or(""), *content, config->NotificationSchedule.get());
    }
}

void LocalNotificationsService::CancelEvent(const std::string& eventName)
{
    // Goes by the id alone and leaves the text's place untouched, so cancelling skips no text.
    if (const NotificationConfig* config = FindEvent(eventName, "CancelEvent"))
        m_Sender->RemoveNotification(config->Id);
}

const NotificationContent* LocalNotificationsService::NextContent(const NotificationConfig& config)
{
    // A notification without texts has nothing to show; the others are scheduled all the same.
    if (config.NotificationContents.empty())
        return nullptr;
    // The place of the text last used, kept by the notification's id. With three texts, a stored 0
    // gives 1, 1 gives 2, and 2 starts over at 0. No entry, a negative one, or one past the end
    // after texts were removed also gives 0.
    auto& progress = m_SavedData->NotificationContentProgress();
    const std::string key = ToText(config.Id);
    const int count = static_cast<int>(config.NotificationContents.size());
    int index = 0;
    if (const auto found = progress.find(key);
        found != progress.end() && found->second < count - 1 && found->second >= 0)
        index = found->second + 1;
    // Saved as the text is handed out, before the sender gets it. SetupNotifications comes through
    // here as well, so each start that sets up notifications moves the daily ones on by one text.
    progress[key] = index;
    m_SavedData->SaveData();
    return &config.NotificationContents[static_cast<std::size_t>(index)];
}

} // namespace Kestrel::Platform::LocalNotifications
