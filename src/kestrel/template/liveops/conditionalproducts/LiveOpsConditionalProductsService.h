/*
 * Picks the shop place for a live operation by asking the conditions service about each
 * alternative in turn.
 */
#pragma once

#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/conditionalproducts/ILiveOpsConditionalProductsService.h"

namespace Kestrel::Template::Features::LiveOps::ConditionalProducts {

class LiveOpsConditionalProductsService final : public ILiveOpsConditionalProductsService {
public:
    explicit LiveOpsConditionalProductsService(Conditions::IConditionsService& conditions) : m_Conditions(conditions) {}

    std::optional<std::string> FindMatchedProductPlace(
        const LiveOpsConditionalProductsList& productsList) const override
    {
        // The list order decides: if the second and third alternatives both apply, the second
        // one's place is returned and the third isn't tested.
        for (const LiveOpsConditionalProducts& alternative : productsList) {
            if (m_Conditions.IsAnyConditionMet(alternative.Conditions))
                return alternative.ProductsPlace;
        }
        // Also the answer for an empty list, so callers need a fallback of their own.
        return std::nullopt;
    }

private:
    Conditions::IConditionsService& m_Conditions;
};

} // namespace Kestrel::Template::Features::LiveOps::ConditionalProducts
