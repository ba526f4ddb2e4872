#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/conditions/ConditionsList.h"

namespace Kestrel::Template::Features::LiveOps::ConditionalProducts {

struct LiveOpsConditionalProducts {
    /// The alternative applies when any of them holds, or when there are none.
    Template::Conditions::ConditionsList Conditions;
    std::string ProductsPlace;

    RECORD(Conditions, As("Products", ProductsPlace))
};

/// In the order of preference.
using LiveOpsConditionalProductsList = std::vector<LiveOpsConditionalProducts>;

class ILiveOpsConditionalProductsService {
public:
    virtual ~ILiveOpsConditionalProductsService() = default;

    /// The shop place of the first alternative that applies.
    virtual std::optional<std::string> FindMatchedProductPlace(
        const LiveOpsConditionalProductsList& productsList) const = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::ConditionalProducts
