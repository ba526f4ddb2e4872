/*
 * Turns the entries of a game place into a flat list of shop items, in the order of the entries.
 * Extract first counts the slots left open by required entries that cannot be shown, then walks
 * the entries again and lets optional ones fill those slots. CanShow decides on both passes, and
 * AppendItems expands an entry by its type.
 */
#include "game/features/economy/shoppopup/ShopPopupItemsExtractor.h"

#include "game/features/economy/shoppopup/ShopPopupConstants.h"

namespace Features::ShopPopup {

namespace {

using namespace ShopPopupConstants;

bool IsAmongVariants(
    const Kestrel::Platform::Payments::PaymentProductForPlace& product, const std::vector<std::string>& variants)
{
    // A product without info, without the variant key or with a value that is not a string matches
    // no variant.
    const Json* variant = product.Info ? product.Info->InfoFields.TryGet(ProductInfoVariantKey) : nullptr;
    return variant && variant->IsString() && std::ranges::count(variants, variant->AsString()) > 0;
}

} // namespace

std::vector<ShopPopupItem> ShopPopupItemsExtractor::Extract(const GamePlaceData& gamePlaceData) const
{
    // Only a required entry outside a container frees a slot. With two such entries hidden and
    // three optional ones that can be shown, the first two optional ones appear and the third is
    // left out.
    auto freeSlots = std::ranges::count_if(gamePlaceData.Places, [this](const ProductPlaceData& entry) {
        return !entry.IsOptional && entry.Container.empty() && !CanShow(entry);
    });

    std::vector<ShopPopupItem> items;
    for (const auto& entry : gamePlaceData.Places) {
        if (!CanShow(entry) || (entry.IsOptional && freeSlots == 0))
            continue;
        if (entry.IsOptional)
            --freeSlots;
        AppendItems(entry, items);
    }
    return items;
}

bool ShopPopupItemsExtractor::CanShow(const ProductPlaceData& entry) const
{
    // Only an offer can be held back, and only while no live operation has graphics for its place.
    return entry.Type != PlaceTypes::Offer || !m_LiveOpsViews.LiveOpsForViewGraphics(entry.Place).empty();
}

void ShopPopupItemsExtractor::AppendItems(const ProductPlaceData& entry, std::vector<ShopPopupItem>& items) const
{
    if (entry.Type.empty()) {
        // An empty type means products, and an empty variant list lets through each product of the
        // place.
        for (const auto& product : m_Payments.Database().GetProductsForPlace(entry.Place)) {
            if (product && (entry.Variants.empty() || IsAmongVariants(*product, entry.Variants)))
                items.push_back({entry.Place, entry.Container, product});
        }
    } else if (entry.Type == PlaceTypes::Ads) {
        // Each variant is an ad place of its own, so an entry with two variants gives two items
        // and one without variants gives none.
        for (const auto& adPlace : entry.Variants)
            items.push_back({.PlaceName = entry.Place, .Container = entry.Container, .AdPlaceId = adPlace});
    } else if (entry.Type == PlaceTypes::LiveOps) {
        items.push_back({entry.Place});
    } else if (entry.Type == PlaceTypes::Offer) {
        items.push_back({entry.Place, entry.Container});
    }
}

} // namespace Features::ShopPopup
