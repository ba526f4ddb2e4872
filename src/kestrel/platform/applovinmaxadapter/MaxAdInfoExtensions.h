#pragma once

#include "hosted/admediation/IAdMediation.h"
#include "kestrel/platform/advertising/AdvertisingModels.h"

namespace Kestrel::Platform::ApplovinMaxAdapter {

namespace AdvertisingBannerPositionExtensions {
Hosted::AdMediation::BannerPosition ToMaxPosition(Advertising::AdvertisingBannerPosition pos);
}

/// The mediation's reports as the manager's models. Without a waterfall, its text is empty and its latency -1.
namespace MaxAdInfoExtensions {

Advertising::AdvertisingCallbackInfoModel ToCallbackData(const Hosted::AdMediation::AdInfo& adInfo);
Advertising::AdvertisingCallbackErrorModel ToErrorCallbackData(const Hosted::AdMediation::AdError& errorInfo);
Advertising::AdvertisingCallbackRewardModel ToRewardData(const Hosted::AdMediation::AdReward& reward);
std::string GetWaterfallInfoString(const Hosted::AdMediation::Waterfall& waterfall);
std::string GetNetworkResponseInfoString(const Hosted::AdMediation::NetworkResponse& response);

} // namespace MaxAdInfoExtensions
} // namespace Kestrel::Platform::ApplovinMaxAdapter
