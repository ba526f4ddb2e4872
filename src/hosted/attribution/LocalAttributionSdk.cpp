/*
 * Plays the attribution service on the device: each call becomes a JSON entry in a recorder, and
 * answers go back through the SDK thread. Device state is loaded or created at its first use, by
 * whichever method needs it first, and that step also decides whether this run counts as a fresh
 * install. Start turns this into the attribution and deep link callbacks. The settings file is
 * read again where it is needed, so its faults can be switched during a run.
 */
#include "hosted/attribution/LocalAttributionSdk.h"

#include "engine/device/DataFolder.h"
#include "engine/device/DefaultPreferences.h"
#include "engine/device/Digests.h"
#include "engine/device/HostedFiles.h"
#include "hosted/sdkthread/SdkThread.h"

namespace Hosted::Attribution {
namespace {

constexpr auto SettingsFile = "attribution.json";
constexpr auto Channel = "AttributionSdk";
constexpr std::size_t KeptDeduplicationIds = 100;
constexpr double RetrySeconds = 3;

std::filesystem::path DeviceFile()
{
    return DataFolder::Persistent() / "attribution-sdk.json";
}

/// As the SDK answers: on the next frame, from a thread of its own.
void Answer(std::function<void()> answer)
{
    AnswerFromSdkThread(std::move(answer));
}

// The pairs collapse into an object, so a key that occurs twice keeps its later value.
Json ToJson(const Parameters& parameters)
{
    Json object = Json::Object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

// A GUID in its usual 36-character form shrinks to 32 characters.
std::string WithoutDashes(std::string guid)
{
    std::erase(guid, '-');
    return guid;
}

} // namespace

AttributionSettings AttributionSettings::Read()
{
    return HostedFiles::Read<AttributionSettings>(SettingsFile, Channel);
}

void AttributionSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

void LocalAttributionSdk::Start(SdkConfig config, SdkCallbacks callbacks)
{
    // A second call does nothing: its configuration and callbacks are dropped.
    if (std::exchange(m_IsStarted, true))
        return;
    // This has to come before m_IsFreshInstall is read below, since creating the device state is
    // what sets the flag.
    DeviceState& device = Device();
    const AttributionSettings settings = AttributionSettings::Read();
    Json start = Json::Object({{"start", config.AppToken}, {"environment", EnumName(config.Environment)},
        {"logLevel", EnumName(config.LogLevel)}, {"freshInstall", m_IsFreshInstall}});
    Record(std::move(start));

    if (settings.Fault == AttributionFault::SessionRetry) {
        // The callback is copied into the lambda because Start, and its parameters with it, is
        // gone by the time the answer runs.
        Answer([failed = callbacks.SessionFailed] {
            failed(SessionFailure{.Message = "The simulated service is unavailable", .WillRetry = true});
        });
        // Not awaited, so Start returns at once; the success follows about RetrySeconds after the
        // failure was queued.
        SucceedLater(callbacks.SessionSuccess);
    } else {
        Answer(callbacks.SessionSuccess);
    }
    if (m_IsFreshInstall) {
        // Only a fresh install hears of its attribution here; on later runs the game has to ask
        // through GetAttribution.
        const AttributionRecord attribution{.Network = device.Network, .Campaign = device.Campaign};
        Answer([changed = callbacks.AttributionChanged, attribution] { changed(attribution); });
        if (!settings.DeferredDeepLink.empty() && config.LaunchDeferredDeeplink)
            Answer([link = settings.DeferredDeepLink, opened = callbacks.DeferredDeepLink] { opened(link); });
    }
}

void LocalAttributionSdk::AddGlobalCallbackParameter(const std::string& key, const std::string& value)
{
    Record(Json::Object({{"globalCallbackParameter", key}, {"value", value}}));
}

void LocalAttributionSdk::TrackEvent(TrackedEvent event)
{
    DeviceState& device = Device();
    if (!event.DeduplicationId.empty()) {
        // The ids are saved with the device state, so a duplicate is recognised across runs too.
        // It leaves no entry in the record.
        if (std::ranges::find(device.DeduplicationIds, event.DeduplicationId) != device.DeduplicationIds.end()) {
            LoggerCreator::ForChannel(Channel).Information(
                "An event with the deduplication id {0} was tracked already", event.DeduplicationId);
            return;
        }
        // New ids go to the back and the oldest leaves from the front: the 101st id pushes out the
        // first, which would then be accepted again.
        device.DeduplicationIds.push_back(event.DeduplicationId);
        if (device.DeduplicationIds.size() > KeptDeduplicationIds)
            device.DeduplicationIds.erase(device.DeduplicationIds.begin());
        SaveDevice();
    }
    Json entry = Json::Object({{"event", event.Token}});
    // A revenue of 0 is still recorded; only an absent one leaves out both the amount and the
    // currency.
    if (event.Revenue) {
        entry["revenue"] = *event.Revenue;
        entry["currency"] = event.Currency;
    }
    entry["callbackParameters"] = ToJson(event.CallbackParameters);
    entry["partnerParameters"] = ToJson(event.PartnerParameters);
    if (!event.DeduplicationId.empty())
        entry["deduplicationId"] = event.DeduplicationId;
    if (!event.CallbackId.empty())
        entry["callbackId"] = event.CallbackId;
    Record(std::move(entry));
}

void LocalAttributionSdk::TrackAdRevenue(AdRevenue revenue)
{
    Json entry = Json::Object({{"adRevenue", revenue.Source}});
    if (revenue.Revenue) {
        entry["revenue"] = *revenue.Revenue;
        entry["currency"] = revenue.Currency;
    }
    if (revenue.ImpressionsCount)
        entry["impressions"] = *revenue.ImpressionsCount;
    entry["network"] = revenue.Network;
    entry["unit"] = revenue.Unit;
    entry["placement"] = revenue.Placement;
    entry["callbackParameters"] = ToJson(revenue.CallbackParameters);
    entry["partnerParameters"] = ToJson(revenue.PartnerParameters);
    Record(std::move(entry));
}

void LocalAttributionSdk::TrackPlayStoreSubscription(PlayStoreSubscription subscription)
{
    // Signature and PurchaseToken are not part of the entry.
    Record(Json::Object({{"subscription", subscription.Sku}, {"price", subscription.Price},
        {"currency", subscription.Currency}, {"orderId", subscription.OrderId},
        {"purchaseTime", subscription.PurchaseTime}, {"callbackParameters", ToJson(subscription.CallbackParameters)},
        {"partnerParameters", ToJson(subscription.PartnerParameters)}}));
}

void LocalAttributionSdk::SetPushToken(const std::string& token)
{
    Record(Json::Object({{"pushToken", token}}));
}

void LocalAttributionSdk::GetAdid(std::function<void(std::optional<std::string>)> callback)
{
    // Under this fault the callback is dropped without a call, so a caller can be tested for how
    // it copes with silence.
    if (AttributionSettings::Read().Fault == AttributionFault::IdsStall)
        return;
    // The id is copied into the lambda here, so the answering thread does not touch the device
    // state.
    Answer([callback = std::move(callback), id = Device().Adid] { callback(id); });
}

void LocalAttributionSdk::GetGoogleAdId(std::function<void(std::optional<std::string>)> callback)
{
    if (AttributionSettings::Read().Fault == AttributionFault::IdsStall)
        return;
    Answer([callback = std::move(callback), id = Device().GoogleAdId] { callback(id); });
}

void LocalAttributionSdk::GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback)
{
    // Always answers with a record, even for an organic install, whose Network is "Organic" by
    // default and whose Campaign is empty.
    const DeviceState& device = Device();
    Answer([callback = std::move(callback), network = device.Network, campaign = device.Campaign] {
        callback(AttributionRecord{.Network = network, .Campaign = campaign});
    });
}

// Goes through Answer after the wait, so the late success arrives on the SDK thread like the other
// callbacks.
Task<> LocalAttributionSdk::SucceedLater(std::function<void()> success)
{
    co_await Wait::Seconds(RetrySeconds);
    Answer(std::move(success));
}

// Opens its own reader on the shared record name, so it needs no instance and also sees what an
// earlier one recorded.
std::vector<Json> LocalAttributionSdk::Recorded()
{
    return JsonLinesRecorder(RecordName).ReadAll();
}

LocalAttributionSdk::DeviceState& LocalAttributionSdk::Device()
{
    if (m_Device)
        return *m_Device;
    // A missing file, a damaged one and one without an Adid all end in the same place: a new
    // install with new ids.
    try {
        if (const auto stored = Files::Read(DeviceFile()))
            m_Device = Deserialize<DeviceState>(*stored);
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel(Channel).Warning("The device's state is damaged, it starts anew: {0}", error);
    }
    if (!m_Device || m_Device->Adid.empty()) {
        // An install's id is made once; the service tells where the install came from.
        const AttributionSettings settings = AttributionSettings::Read();
        m_Device = DeviceState{.Adid = WithoutDashes(NewGuid()),
            .GoogleAdId = NewGuid(),
            .Network = settings.Network,
            .Campaign = settings.Campaign};
        // Stays set for the rest of the run, so Start still sees it when another call created the
        // state earlier.
        m_IsFreshInstall = true;
        // The next run finds this file and is no longer fresh.
        SaveDevice();
    }
    return *m_Device;
}

// Needs m_Device to be set. A failed write is only logged: the state in memory stays in use, and
// the next save writes all of it again.
void LocalAttributionSdk::SaveDevice() const
{
    try {
        // Qualified because this namespace's own ToJson for Parameters hides the engine's from a
        // plain call.
        Files::WriteWithoutWaiting(DeviceFile(), ::Engine::ToJson(*m_Device).Dump(true));
    } catch (const IOException& error) {
        LoggerCreator::ForChannel(Channel).Warning("The device's state waits: {0}", error);
    }
}

// Consent is checked for each entry, not once at Start. With consent, Device() may create the
// install as a side effect of the first entry.
void LocalAttributionSdk::Record(Json entry)
{
    if (MaySendDeviceIds()) {
        entry["adid"] = Device().Adid;
        entry["gps_adid"] = Device().GoogleAdId;
    }
    m_Recorder.Record(std::move(entry));
}

bool LocalAttributionSdk::MaySendDeviceIds() const
{
    // The string holds one digit per purpose, the first purpose in front: "101" permits the ids,
    // "011" does not. An absent preference permits them, while an empty one refuses.
    const auto purposes = DefaultPreferences::GetString("IABTCF_PurposeConsents");
    return !purposes || (!purposes->empty() && purposes->front() == '1');
}

} // namespace Hosted::Attribution
