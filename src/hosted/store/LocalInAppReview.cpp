/*
 * Simulates the store's review flow with a sheet of its own and records the answers locally. A
 * request yields a numbered ReviewInfo, which the launch uses to label its record. Store page
 * links reach the same sheet, so both routes share Ask, its counter and its log.
 */
#include "hosted/store/LocalInAppReview.h"

#include "engine/device/HostedFiles.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/LinkOpener.h"

namespace Hosted::Store {
namespace {

constexpr auto SettingsFile = "store-review.json";

} // namespace

ReviewSettings ReviewSettings::Read()
{
    return HostedFiles::Read<ReviewSettings>(SettingsFile, "LocalInAppReview");
}

void ReviewSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

LocalInAppReview::LocalInAppReview(IReviewSheet& sheet) : m_Sheet(sheet)
{
    LinkOpener::Current().Serve(
        *this, "https://store.invalid/", [this](const std::string& address) { ShowPage(address); });
}

// Takes the address by value because the coroutine still needs it after the link handler has
// returned.
Task<> LocalInAppReview::ShowPage(std::string address)
{
    co_await Ask(address);
}

Task<std::optional<int>> LocalInAppReview::Ask(std::string from)
{
    // Counted before the answer, so a sheet that is still open is included.
    ++m_SheetsShown;
    const std::optional<int> stars = co_await m_Sheet.Ask();
    // A declined review is recorded too, with null for its stars; four stars on the second review
    // give "review 2" and 4.
    JsonLinesRecorder("store-reviews.jsonl")
        .Record(Json::Object({{"from", from}, {"stars", stars ? Json(*stars) : Json()}}));
    co_return stars;
}

Task<ReviewFlowRequest> LocalInAppReview::RequestReviewFlow()
{
    co_await Wait::Frames(1);
    const auto fault = ReviewSettings::Read().Fault;
    if (fault == ReviewSettings::ReviewFault::ErrorRequestingFlow)
        co_return ReviewFlowRequest{.Error = ReviewErrorCode::ErrorRequestingFlow};
    if (fault == ReviewSettings::ReviewFault::PlayStoreNotFound)
        co_return ReviewFlowRequest{.Error = ReviewErrorCode::PlayStoreNotFound};
    // Failed requests use up no number; the first successful one gets 1.
    co_return ReviewFlowRequest{.Info = ReviewInfo{.Number = ++m_Requests}};
}

Task<ReviewErrorCode> LocalInAppReview::LaunchReviewFlow(ReviewInfo info)
{
    co_await Wait::Frames(1);
    const auto fault = ReviewSettings::Read().Fault;
    if (fault == ReviewSettings::ReviewFault::ErrorLaunchingFlow)
        co_return ReviewErrorCode::ErrorLaunchingFlow;
    // A store may decide to show nothing, and says so to nobody.
    if (fault == ReviewSettings::ReviewFault::ShowNothing)
        co_return ReviewErrorCode::NoError;
    // The stars are dropped here: the caller gets NoError whether or not the player rated.
    co_await Ask(Format("review {0}", info.Number));
    co_return ReviewErrorCode::NoError;
}

} // namespace Hosted::Store
