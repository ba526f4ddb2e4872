#pragma once

#include "kestrel/template/liveops/resources/ILiveOpsResourcesService.h"
#include "kestrel/template/offers/OfferData.h"

namespace Kestrel::Template::Features::Offers {

/// The remotely configured, time-limited offers that are running now. Running offers are found by id: a new
/// configuration makes new objects, and a view may still hold an earlier one.
class IOffersService {
public:
    virtual ~IOffersService() = default;

    /// After an activation that started an offer.
    Event<> NewOffersActivated;
    /// Whenever a run ends.
    Event<const std::string&> OfferFinished;

    virtual void Init() = 0;
    virtual OfferDataPtr GetOffer(const std::string& offerId) const = 0;
    /// 0 for an offer that is not running.
    virtual std::int64_t GetOfferEndTime(const std::string& offerId) const = 0;
    virtual std::int64_t GetOfferTimeLeft(const std::string& offerId) const = 0;
    /// The largest number for an offer without a limit.
    virtual std::int64_t GetOfferPurchasesLeft(const std::string& offerId) const = 0;
};

/// What the offers' screens tell the service.
class IOffersServiceInternalRoutines {
public:
    virtual ~IOffersServiceInternalRoutines() = default;

    virtual std::vector<OfferDataPtr> GetActivatedOffers() const = 0;
    virtual std::vector<std::shared_ptr<LiveOps::Resources::ILiveOpsResourcesProvider>> GetOffersResources() const = 0;
    /// A purchase was completed in a view of the offer.
    virtual void PurchaseMadeInOffer(const IOfferData& offer) = 0;
    /// The offer's own popup was closed.
    virtual void OfferWasHidden(const IOfferData& offer) = 0;
};

class IOffersServiceDebugger {
public:
    virtual ~IOffersServiceDebugger() = default;

    virtual std::vector<std::string> GetAllActiveOffersIds() const = 0;
    virtual std::optional<std::vector<std::string>> GetAllPlacesForOffer(const std::string& offerId) const = 0;
    virtual std::optional<std::vector<std::string>> GetGraphicsForOffer(const std::string& offerId) const = 0;
    virtual bool IsPopupGraphics(const std::string& offerId, const std::string& graphics) const = 0;
    /// As if its time had run out.
    virtual void ForceFinishOffer(const std::string& offerId) = 0;
};

} // namespace Kestrel::Template::Features::Offers
