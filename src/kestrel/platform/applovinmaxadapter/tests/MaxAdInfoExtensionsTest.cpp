/*
 * Pins the exact waterfall text, including its missing last bracket, and the values that stand for
 * an absent waterfall.
 */
#include "kestrel/platform/applovinmaxadapter/MaxAdInfoExtensions.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Hosted::AdMediation;
using namespace Kestrel::Platform::ApplovinMaxAdapter::MaxAdInfoExtensions;
using enum NetworkLoadState;

TEST(MaxAdInfoExtensions, AWaterfallIsWrittenAsItsReadersExpectAndMayBeAbsent)
{
    // The second response has loaded, so its "unused" error must not show up in the text. The
    // total of 47 is given here, not summed by the conversion.
    const Waterfall waterfall{"main", "B", {{FailedToLoad, "One", 40, "No fill"}, {AdLoaded, "Two", 7, "unused"}}, 47};
    const auto info = ToCallbackData({.Waterfall = waterfall});
    EXPECT_EQ(info.WaterfallInfo,
        "[MediatedNetworkInfo: name = main, testName = B, networkResponse = "
        "[NetworkResponseInfo: adLoadState = FailedToLoad, mediatedNetwork = One, latency = 40, error = No fill],"
        "[NetworkResponseInfo: adLoadState = AdLoaded, mediatedNetwork = Two, latency = 7]");
    EXPECT_EQ(info.WaterfallLatencyMillis, 47);

    // No waterfall is set, which takes the other branch of the conversion.
    const auto error = ToErrorCallbackData({.Code = 204, .Message = "No fill"});
    EXPECT_EQ(error.WaterfallInfo, "");
    EXPECT_EQ(error.WaterfallLatencyMillis, -1);
}

} // namespace
} // namespace Testing
