/*
 * Loads the store link at start-up and runs the review in two steps, a request and then a launch
 * with the info it returned. A failure in either step opens the link instead.
 */
#include "kestrel/template/rateus/RateUsService.h"

#include "engine/core/Resources.h"
#include "engine/device/LinkOpener.h"

namespace Kestrel::Template::Features::RateUs {

using Hosted::Store::ReviewErrorCode;

Task<> RateUsService::Init()
{
    co_await Wait::Frames(1);
    // The game counts as Android.
    const auto asset = Resources::Load<RateUsSourceAsset>(RateUsSourceAsset::Path);
    m_StoreLink = asset ? asset->m_AndroidMarketURL : "";
}

Task<> RateUsService::Review()
{
    const auto request = co_await m_Review.RequestReviewFlow();
    // The info is checked even without an error, because the launch dereferences it.
    if (request.Error != ReviewErrorCode::NoError || !request.Info) {
        LinkOpener::Current().Open(m_StoreLink);
        co_return;
    }
    if (co_await m_Review.LaunchReviewFlow(*request.Info) != ReviewErrorCode::NoError)
        LinkOpener::Current().Open(m_StoreLink);
}

} // namespace Kestrel::Template::Features::RateUs
