#include "kestrel/platform/applovinmaxadapter/MaxAdInfoExtensions.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Hosted::AdMediation;
using namespace Kestrel::Platform::ApplovinMaxAdapter;

TEST(AdvertisingAdapterTest, DescribesTheWaterfall)
{
    const Waterfall waterfall{"Main", "B",
        {{NetworkLoadState::FailedToLoad, "One", 12, "no fill"}, {NetworkLoadState::AdLoaded, "Two", 30, "unused"}},
        42};
    const auto info = MaxAdInfoExtensions::ToCallbackData({.Waterfall = waterfall});
    EXPECT_EQ(info.WaterfallLatencyMillis, 42);
    EXPECT_EQ(info.WaterfallInfo,
        "[MediatedNetworkInfo: name = Main, testName = B, networkResponse = "
        "[NetworkResponseInfo: adLoadState = FailedToLoad, mediatedNetwork = One, latency = 12, error = no fill],"
        "[NetworkResponseInfo: adLoadState = AdLoaded, mediatedNetwork = Two, latency = 30]");

    const auto error = MaxAdInfoExtensions::ToErrorCallbackData({.Code = 7});
    EXPECT_EQ(error.WaterfallLatencyMillis, -1);
    EXPECT_EQ(error.WaterfallInfo, "");
}

} // namespace
} // namespace Testing
