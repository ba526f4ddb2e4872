#pragma once

#include "engine/core/Core.h"

namespace Hosted::Store {

struct StoreSheetContent {
    /// The name of a text.
    std::string Title;
    std::string Icon;
    std::string Price;
    /// 0 unless it is a subscription.
    int Days = 0;
};

/// Where the stand-in asks the player. True when they confirm.
class IStoreSheet {
public:
    virtual ~IStoreSheet() = default;

    virtual Task<bool> Confirm(StoreSheetContent content) = 0;
};

} // namespace Hosted::Store
