#pragma once

namespace Kestrel::Template::Features::PermanentNoAds {

class IPermanentNoAdsUserAnalytics {
public:
    virtual ~IPermanentNoAdsUserAnalytics() = default;

    virtual bool IsPermanentNoAds() const = 0;
};

class EmptyPermanentNoAdsUserAnalytics final : public IPermanentNoAdsUserAnalytics {
public:
    bool IsPermanentNoAds() const override { return false; }
};

} // namespace Kestrel::Template::Features::PermanentNoAds
