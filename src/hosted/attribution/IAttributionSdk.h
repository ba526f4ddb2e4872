/*
 * Defines the boundary between the game and an attribution SDK. Start hands over the configuration
 * together with the callbacks for session, attribution and deep link news; the tracking calls then
 * pass self-contained payloads by value and return nothing, so a caller learns of no failure from
 * them. The getters answer through the callback they are given. Optional fields keep "not given"
 * apart from zero.
 */
#pragma once

#include "engine/core/Core.h"

namespace Hosted::Attribution {

enum class Environment { Sandbox = 0, Production = 1 };
enum class LogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

/// What the SDK is started with.
struct SdkConfig {
    std::string AppToken;
    // The type is qualified because the member bears the same name, which would otherwise change
    // its meaning within the struct.
    Attribution::Environment Environment = Environment::Sandbox;
    Attribution::LogLevel LogLevel = LogLevel::Info;
    // AttributionSdkComponent sets this exactly when LogLevel is Suppress.
    bool AllowSuppressLogLevel = false;
    bool SendInBackground = false;
    // When false, LocalAttributionSdk never calls DeferredDeepLink.
    bool LaunchDeferredDeeplink = true;
    std::string DefaultTracker;
    bool CoppaCompliant = false;
    bool CostDataInAttribution = false;
    bool PreinstallTracking = false;
    std::string PreinstallFilePath;
    bool AdServices = true;
    bool IdfaReading = true;
    bool LinkMe = false;
    bool SkanAttribution = true;
};

/// Where an install came from.
struct AttributionRecord {
    std::string TrackerToken;
    std::string Network;
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
};

struct SessionFailure {
    std::string Message;
    // True announces another attempt, so SessionSuccess can still follow this failure.
    bool WillRetry = false;
};

/// The SDK calls these on a thread of its own.
struct SdkCallbacks {
    std::function<void(const std::string& deepLink)> DeferredDeepLink;
    std::function<void(const std::optional<AttributionRecord>&)> AttributionChanged;
    std::function<void()> SessionSuccess;
    std::function<void(const std::optional<SessionFailure>&)> SessionFailed;
};

using Parameters = std::vector<std::pair<std::string, std::string>>;

struct TrackedEvent {
    std::string Token;
    std::optional<double> Revenue;
    // Counts only together with Revenue; LocalAttributionSdk leaves both out of its record when
    // Revenue is empty.
    std::string Currency;
    Parameters CallbackParameters;
    Parameters PartnerParameters;
    // Empty means that the event is not checked for duplicates.
    std::string DeduplicationId;
    std::string CallbackId;
};

struct AdRevenue {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::optional<int> ImpressionsCount;
    std::string Network;
    std::string Unit;
    std::string Placement;
    Parameters CallbackParameters;
    Parameters PartnerParameters;
};

struct PlayStoreSubscription {
    // Text, unlike the numeric Revenue of the other payloads; LocalAttributionSdk records it as it
    // is.
    std::string Price;
    std::string Currency;
    std::string Sku;
    std::string OrderId;
    std::string Signature;
    std::string PurchaseToken;
    std::string PurchaseTime;
    Parameters CallbackParameters;
    Parameters PartnerParameters;
};

/// The part of an attribution SDK that the game uses. Requests are answered through their callbacks, on any thread.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(SdkConfig config, SdkCallbacks callbacks) = 0;
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void TrackEvent(TrackedEvent event) = 0;
    virtual void TrackAdRevenue(AdRevenue revenue) = 0;
    virtual void TrackPlayStoreSubscription(PlayStoreSubscription subscription) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    /// The SDK's device id; null while it has none.
    virtual void GetAdid(std::function<void(std::optional<std::string>)> callback) = 0;
    // Callers must not wait for the answer without a limit: LocalAttributionSdk drops the callback
    // while its IdsStall fault is set.
    virtual void GetGoogleAdId(std::function<void(std::optional<std::string>)> callback) = 0;
    virtual void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) = 0;
};

} // namespace Hosted::Attribution
