/*
 * Keeps one record per started offer, keyed by id, and a separate list of ids that have passed for
 * good. A run begins with ActivateOffer, is marked by SetOfferPassed and leaves the map through
 * RemoveOffer or SetOfferEternallyPassed. For an id without a record, setters of run data do
 * nothing and getters give zero or no value. Changes stay in memory until SaveStorage is called.
 */
#include "kestrel/template/offers/OffersServiceStorage.h"

namespace Kestrel::Template::Features::Offers {

// Writes every member, then removes those at their default. A run started at 500 in place "shop"
// keeps just StartTimestamp and ProductsPlace. The key strings must match the member names in
// RECORD.
Json OfferRecord::ToJson() const
{
    Json json = RecordMapper::Write(*this);
    const OfferRecord defaults;
    if (Finished == defaults.Finished)
        json.Remove("Finished");
    if (StartTimestamp == 0)
        json.Remove("StartTimestamp");
    if (EndTimestamp == 0)
        json.Remove("EndTimestamp");
    if (!ProductsPlace)
        json.Remove("ProductsPlace");
    if (PurchaseCount == 0)
        json.Remove("PurchaseCount");
    if (NextAutoDisplayTime == 0)
        json.Remove("NextAutoDisplayTime");
    return json;
}

// Assigning a whole record resets the finished flag, end time and purchase count of an earlier
// run. The list of eternally passed ids is not consulted here.
void OffersServiceStorage::ActivateOffer(
    const std::string& offerId, std::int64_t startTimestamp, std::string productsPlace)
{
    m_ActiveOffers[offerId] = OfferRecord{.StartTimestamp = startTimestamp, .ProductsPlace = std::move(productsPlace)};
}

bool OffersServiceStorage::IsOfferActive(const std::string& offerId) const
{
    const OfferRecord* record = m_ActiveOffers.TryGet(offerId);
    return record && !record->Finished;
}

std::int64_t OffersServiceStorage::GetOfferStartTimestamp(const std::string& offerId) const
{
    const OfferRecord* record = m_ActiveOffers.TryGet(offerId);
    return record ? record->StartTimestamp : 0;
}

std::optional<std::string> OffersServiceStorage::GetOfferProductsPlace(const std::string& offerId) const
{
    const OfferRecord* record = m_ActiveOffers.TryGet(offerId);
    return record ? record->ProductsPlace : std::nullopt;
}

// The record stays, so its end time and purchase count can still be read.
void OffersServiceStorage::SetOfferPassed(const std::string& offerId, std::int64_t endTimestamp)
{
    if (OfferRecord* record = m_ActiveOffers.TryGet(offerId)) {
        record->Finished = true;
        record->EndTimestamp = endTimestamp;
    }
}

void OffersServiceStorage::SetOfferEternallyPassed(const std::string& offerId)
{
    m_ActiveOffers.erase(offerId);
    // Keeps the id single in the list when the call is repeated.
    if (std::ranges::find(m_EternallyPassedOffers, offerId) == m_EternallyPassedOffers.end())
        m_EternallyPassedOffers.push_back(offerId);
}

// A record takes precedence over the list: an unfinished one gives false whatever the list holds.
bool OffersServiceStorage::IsOfferPassed(const std::string& offerId) const
{
    if (const OfferRecord* record = m_ActiveOffers.TryGet(offerId))
        return record->Finished;
    return std::ranges::find(m_EternallyPassedOffers, offerId) != m_EternallyPassedOffers.end();
}

// Also 0 for a run that has not ended.
std::int64_t OffersServiceStorage::GetPassedOfferEndTime(const std::string& offerId) const
{
    const OfferRecord* record = m_ActiveOffers.TryGet(offerId);
    return record ? record->EndTimestamp : 0;
}

// Sets the total; it does not add to it.
void OffersServiceStorage::SetOfferPurchasesCount(const std::string& offerId, std::int64_t count)
{
    if (OfferRecord* record = m_ActiveOffers.TryGet(offerId))
        record->PurchaseCount = count;
}

std::int64_t OffersServiceStorage::GetOfferPurchasesCount(const std::string& offerId) const
{
    const OfferRecord* record = m_ActiveOffers.TryGet(offerId);
    return record ? record->PurchaseCount : 0;
}

bool OffersServiceStorage::RemoveOffer(const std::string& offerId)
{
    return m_ActiveOffers.erase(offerId) > 0;
}

// Includes finished runs, but not eternally passed ids, whose records are gone.
std::vector<std::string> OffersServiceStorage::GetAllStoredOffers() const
{
    std::vector<std::string> ids;
    for (const auto& [id, record] : m_ActiveOffers)
        ids.push_back(id);
    return ids;
}

} // namespace Kestrel::Template::Features::Offers
