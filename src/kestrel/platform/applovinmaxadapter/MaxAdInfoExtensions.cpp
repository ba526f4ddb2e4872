/*
 * Converts the mediation service's values to the advertising manager's: banner positions, ad
 * details, errors and rewards. Both callback models flatten an optional waterfall into one line of
 * text and a latency, using the two string builders at the end, where the waterfall's text embeds
 * that of its network responses.
 */
#include "kestrel/platform/applovinmaxadapter/MaxAdInfoExtensions.h"

namespace Kestrel::Platform::ApplovinMaxAdapter {

using namespace Advertising;
using namespace Hosted::AdMediation;

BannerPosition AdvertisingBannerPositionExtensions::ToMaxPosition(AdvertisingBannerPosition pos)
{
    // The cast below relies on both enumerations giving the same number to the same position, with
    // TopLeft lowest and BottomRight highest. A position added to one must be added at the same
    // place in the other.
    if (pos < AdvertisingBannerPosition::TopLeft || pos > AdvertisingBannerPosition::BottomRight)
        throw ArgumentOutOfRangeException("pos");
    return static_cast<BannerPosition>(pos);
}

namespace MaxAdInfoExtensions {

AdvertisingCallbackInfoModel ToCallbackData(const AdInfo& adInfo)
{
    // The -1 keeps a missing waterfall apart from one that took 0 ms.
    return {.AdUnitIdentifier = adInfo.UnitId,
        .AdFormat = adInfo.Format,
        .NetworkName = adInfo.Network,
        .NetworkPlacement = adInfo.NetworkPlacement,
        .Placement = adInfo.Placement,
        .CreativeIdentifier = adInfo.Creative,
        .Revenue = adInfo.Revenue,
        .RevenuePrecision = adInfo.RevenuePrecision,
        .WaterfallInfo = adInfo.Waterfall ? GetWaterfallInfoString(*adInfo.Waterfall) : "",
        .WaterfallLatencyMillis = adInfo.Waterfall ? adInfo.Waterfall->LatencyMillis : -1,
        .DspName = adInfo.DspName};
}

AdvertisingCallbackErrorModel ToErrorCallbackData(const AdError& errorInfo)
{
    return {.Code = errorInfo.Code,
        .Message = errorInfo.Message,
        .MediatedNetworkErrorCode = errorInfo.NetworkCode,
        .MediatedNetworkErrorMessage = errorInfo.NetworkMessage,
        .AdLoadFailureInfo = errorInfo.LoadFailureInfo,
        .WaterfallInfo = errorInfo.Waterfall ? GetWaterfallInfoString(*errorInfo.Waterfall) : "",
        .WaterfallLatencyMillis = errorInfo.Waterfall ? errorInfo.Waterfall->LatencyMillis : -1};
}

AdvertisingCallbackRewardModel ToRewardData(const AdReward& reward)
{
    return {reward.Label, reward.Amount};
}

std::string GetWaterfallInfoString(const Waterfall& waterfall)
{
    // The responses keep their order and are joined by commas without spaces; with none, the text
    // ends right after "networkResponse = ".
    std::vector<std::string> responses;
    for (const NetworkResponse& response : waterfall.Responses)
        responses.push_back(GetNetworkResponseInfoString(response));
    // Reports are parsed as they are, without a closing bracket.
    return Format("[MediatedNetworkInfo: name = {0}, testName = {1}, networkResponse = {2}", waterfall.Name,
        waterfall.TestName, Strings::Join(",", responses));
}

std::string GetNetworkResponseInfoString(const NetworkResponse& response)
{
    // The error brings its own leading comma, so the last placeholder vanishes cleanly for other
    // states, even if their Error field holds text.
    const std::string error = response.State == NetworkLoadState::FailedToLoad ? ", error = " + response.Error : "";
    return Format("[NetworkResponseInfo: adLoadState = {0}, mediatedNetwork = {1}, latency = {2}{3}]", response.State,
        response.Network, response.LatencyMillis, error);
}

} // namespace MaxAdInfoExtensions
} // namespace Kestrel::Platform::ApplovinMaxAdapter
