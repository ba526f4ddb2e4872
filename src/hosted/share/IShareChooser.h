#pragma once

#include "engine/core/Core.h"

namespace Hosted::Share {

enum class ShareResult { Shared, Cancelled, Refused };

/// The phone's share sheet: the player picks where a text goes.
class IShareChooser {
public:
    virtual ~IShareChooser() = default;

    virtual Task<ShareResult> Share(std::string title, std::string text) = 0;
};

} // namespace Hosted::Share
