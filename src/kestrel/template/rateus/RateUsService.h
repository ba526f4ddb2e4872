#pragma once

#include "hosted/store/IInAppReview.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::RateUs {

/// "Configs/RateUs/RateUsSourceAsset": the game's page in each store.
struct RateUsSourceAsset {
    static constexpr auto Path = "Configs/RateUs/RateUsSourceAsset";

    std::string m_IosStoreURL;
    std::string m_AndroidMarketURL;

    RECORD(m_IosStoreURL, m_AndroidMarketURL)
};

class IRateUsService {
public:
    virtual ~IRateUsService() = default;

    virtual Task<> Init() = 0;
    /// Starts the store's review; where it can't run, the game's page in the store opens instead.
    virtual void Open() = 0;
};

class RateUsService final : public IRateUsService, public Owner {
public:
    explicit RateUsService(Hosted::Store::IInAppReview& review) : m_Review(review) {}

    Task<> Init() override;
    void Open() override { Review(); }

    const std::string& StoreLink() const { return m_StoreLink; }

private:
    Task<> Review();

    Hosted::Store::IInAppReview& m_Review;
    std::string m_StoreLink;
};

class RateUsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override
    {
        // Not awaited: the link is needed only when a review fails.
        Resolve<IRateUsService>().Init();
        return {};
    }
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::RateUs
