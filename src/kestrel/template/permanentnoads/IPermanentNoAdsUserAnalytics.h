#pragma once

namespace Kestrel::Template::Features::PermanentNoAds {

namespace PermanentNoAdsUserAnalyticsConstants {
inline constexpr auto PropIsPermanentNoAds = "is_no_ads_forever";
} // namespace PermanentNoAdsUserAnalyticsConstants

/// Remembers that the player has bought the removal of ads. Conditions read it as "is_no_ads_forever".
class IPermanentNoAdsUserAnalytics {
public:
    virtual ~IPermanentNoAdsUserAnalytics() = default;

    virtual void Init() = 0;
    virtual bool IsPermanentNoAds() const = 0;
};

class IPermanentNoAdsUserAnalyticsDebugger {
public:
    virtual ~IPermanentNoAdsUserAnalyticsDebugger() = default;

    virtual void SetIsPermanentNoAds(bool value) = 0;
};

} // namespace Kestrel::Template::Features::PermanentNoAds
