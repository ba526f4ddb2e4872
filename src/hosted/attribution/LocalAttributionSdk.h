#pragma once

#include "engine/device/JsonLinesRecorder.h"
#include "hosted/attribution/IAttributionSdk.h"

namespace Hosted::Attribution {

enum class AttributionFault {
    None,
    SessionRetry, ///< The first session of a run fails and is retried, and succeeds a few seconds later.
    IdsStall, ///< The device ids are never answered.
};

/// What the attribution service says of a fresh install: "attribution.json" in the hosted folder.
struct AttributionSettings {
    std::string DeferredDeepLink;
    std::string Network = "Organic";
    std::string Campaign;
    AttributionFault Fault = AttributionFault::None;

    RECORD(DeferredDeepLink, Network, Campaign, ByName("Fault", Fault))

    static AttributionSettings Read();
    void Write() const;
};

/// Sends nothing anywhere. What the service would receive goes to "attribution.jsonl" in the hosted folder; what
/// the SDK keeps on the device (its device id, the attribution, the deduplication ids it has seen) lies in the
/// persistent data directory. As the SDK does, it reads the consent choices in the platform's preferences: without
/// consent to the first purpose it sends no device ids.
class LocalAttributionSdk final : public IAttributionSdk, public Owner {
public:
    static constexpr std::string_view RecordName = "attribution";

    void Start(SdkConfig config, SdkCallbacks callbacks) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void TrackEvent(TrackedEvent event) override;
    void TrackAdRevenue(AdRevenue revenue) override;
    void TrackPlayStoreSubscription(PlayStoreSubscription subscription) override;
    void SetPushToken(const std::string& token) override;
    void GetAdid(std::function<void(std::optional<std::string>)> callback) override;
    void GetGoogleAdId(std::function<void(std::optional<std::string>)> callback) override;
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) override;

    /// The service's record, oldest first.
    static std::vector<Json> Recorded();

private:
    struct DeviceState {
        std::string Adid;
        std::string GoogleAdId;
        std::string Network;
        std::string Campaign;
        std::vector<std::string> DeduplicationIds;

        RECORD(Adid, GoogleAdId, Network, Campaign, DeduplicationIds)
    };

    Task<> SucceedLater(std::function<void()> success);
    DeviceState& Device();
    void SaveDevice() const;
    void Record(Json entry);
    bool MaySendDeviceIds() const;

    JsonLinesRecorder m_Recorder{RecordName};
    std::optional<DeviceState> m_Device;
    bool m_IsFreshInstall = false;
    bool m_IsStarted = false;
};

} // namespace Hosted::Attribution
