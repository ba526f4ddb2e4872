#pragma once

#include "hosted/store/IInAppReview.h"

namespace Hosted::Store {

/// How the review behaves: "store-review.json" in the hosted folder, read anew for every request.
struct ReviewSettings {
    enum class ReviewFault { None, ErrorRequestingFlow, ErrorLaunchingFlow, PlayStoreNotFound, ShowNothing };

    ReviewFault Fault = ReviewFault::None;

    RECORD(ByName("Fault", Fault))

    static ReviewSettings Read();
    void Write() const;
};

/// Where the review asks the player: the stars given, or none for "Not now".
class IReviewSheet {
public:
    virtual ~IReviewSheet() = default;

    virtual Task<std::optional<int>> Ask() = 0;
};

/// Keeps what the player answered in "store-reviews.jsonl"; it posts nothing anywhere. It answers the store's
/// pages under `StorePageAddress`'s host, so that they never open a browser.
class LocalInAppReview final : public IInAppReview, public Owner {
public:
    explicit LocalInAppReview(IReviewSheet& sheet);

    Task<ReviewFlowRequest> RequestReviewFlow() override;
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

    int SheetsShown() const { return m_SheetsShown; }

private:
    /// The game's page in the store, where a player can rate it too.
    Task<> ShowPage(std::string address);
    Task<std::optional<int>> Ask(std::string from);

    IReviewSheet& m_Sheet;
    int m_Requests = 0;
    int m_SheetsShown = 0;
};

} // namespace Hosted::Store
