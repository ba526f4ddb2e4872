/*
 * Keeps the payment catalogue in memory and, on each lookup, joins offers to the products they
 * name by link id. A newly loaded catalogue replaces the current one only after it has passed
 * validation. Offer and product queries go through Catalogue(), which throws until a catalogue is
 * stored, while the price format has a default instead. There is no index: lookups scan the places
 * in their stored order.
 */
#include "kestrel/platform/payments/PaymentDatabase.h"

#include <set>

namespace Kestrel::Platform::Payments {
namespace {

void Validate(const PaymentDatabaseLoaderResult& catalogue)
{
    // One set spans all places, so an id used once in "a" and again in "b" is refused as well.
    std::set<std::string> ids;
    for (const auto& [place, offers] : catalogue.Places) {
        for (const auto& offer : offers) {
            if (!offer.VirtualId)
                throw ArgumentException("VirtualId is null for metadata: linkId = " + offer.LinkId);
            if (!ids.insert(*offer.VirtualId).second)
                throw ArgumentException("VirtualId = " + *offer.VirtualId + " is not unique");
        }
    }
}

} // namespace

void PaymentDatabase::Init(IPaymentDatabaseLoader& loader)
{
    // An empty catalogue goes in first, so if the load throws, later queries run against an empty
    // catalogue instead of throwing.
    m_LoaderResult = PaymentDatabaseLoaderResult();
    UpdateConfigs(loader);
}

void PaymentDatabase::UpdateConfigs(IPaymentDatabaseLoader& loader)
{
    PaymentDatabaseLoaderResult loaded = loader.Load();
    // Checked before the move, so a throw here leaves the previous catalogue in use.
    Validate(loaded);
    m_LoaderResult = std::move(loaded);
}

std::vector<PaymentProductForPlacePtr> PaymentDatabase::GetProductsForPlace(const std::string& place) const
{
    std::vector<PaymentProductForPlacePtr> products;
    // An unknown place or a missing product list gives an empty result, but an offer whose product
    // is not found stays in the result as a null entry.
    if (const auto* offers = Catalogue().Places.TryGet(place); offers && Catalogue().Products) {
        for (const Offer& offer : *offers)
            products.push_back(Build(place, offer));
    }
    return products;
}

PaymentProductForPlacePtr PaymentDatabase::GetProductForVirtualId(const std::string& virtualId) const
{
    return FirstOffer([&](const Offer& offer) { return offer.VirtualId == virtualId; });
}

PaymentProductForPlacePtr PaymentDatabase::GetAnyProductForStoreId(const std::string& storeId) const
{
    const auto& products = Catalogue().Products;
    if (!products)
        return nullptr;
    const auto product = std::ranges::find(*products, storeId, &PaymentProduct::StoreId);
    if (product == products->end())
        return nullptr;
    return FirstOffer([&](const Offer& offer) { return offer.LinkId == product->LinkId; });
}

PaymentPriceDisplayFormat PaymentDatabase::GetPriceDisplayFormat() const
{
    return m_LoaderResult ? m_LoaderResult->PriceDisplayFormat : PaymentPriceDisplayFormat::Localized;
}

const PaymentDatabaseLoaderResult& PaymentDatabase::Catalogue() const
{
    if (!m_LoaderResult)
        throw ArgumentNullException("m_LoaderResult");
    return *m_LoaderResult;
}

PaymentProductForPlacePtr PaymentDatabase::Build(const std::string& place, const Offer& offer) const
{
    const auto& products = Catalogue().Products;
    if (!products)
        return nullptr;
    const auto product = std::ranges::find(*products, offer.LinkId, &PaymentProduct::LinkId);
    if (product == products->end())
        return nullptr;
    // The dereference relies on Validate, which refuses a catalogue with an offer that has no
    // virtual id.
    return std::make_shared<PaymentProductForPlace>(*offer.VirtualId, place, *product, offer.Rewards, offer.Info);
}

PaymentProductForPlacePtr PaymentDatabase::FirstOffer(const std::function<bool(const Offer&)>& matches) const
{
    for (const auto& [place, offers] : Catalogue().Places) {
        if (const auto offer = std::ranges::find_if(offers, matches); offer != offers.end())
            return Build(place, *offer);
    }
    return nullptr;
}

} // namespace Kestrel::Platform::Payments
