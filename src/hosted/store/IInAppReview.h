#pragma once

#include "engine/core/Core.h"

namespace Hosted::Store {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

/// What one review flow carries from its request to its launch.
struct ReviewInfo {
    int Number = 0;
};

struct ReviewFlowRequest {
    std::optional<ReviewInfo> Info;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
};

/// The store's in-app review: a sheet over the game, or nothing, as the store decides.
class IInAppReview {
public:
    virtual ~IInAppReview() = default;

    virtual Task<ReviewFlowRequest> RequestReviewFlow() = 0;
    virtual Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

/// The store's page of the game: an address under the stand-in's host, which opens its sheet and no browser.
inline constexpr auto StorePageAddress = "https://store.invalid/apps/details?id=com.wayfarer.game";

} // namespace Hosted::Store
