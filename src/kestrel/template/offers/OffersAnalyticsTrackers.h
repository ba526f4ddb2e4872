#pragma once

#include "engine/core/Core.h"

/// What is reported about a popup that sells something, and attached to the purchases made in it.
namespace Kestrel::Template::Features::Offers::OffersAnalyticsTrackers {

struct BaseTimeData {
    std::int64_t TimeLeft = 0;

    RECORD(As("timer_left", TimeLeft))
};

struct BaseData : BaseTimeData {
    std::string OfferGroup;
    std::string OfferId;
    std::string OfferPlace;
    std::optional<std::string> ResourcePath;

    RECORD(As("popup_type", OfferGroup), As("popup_name", OfferId), As("popup_game_place", OfferPlace),
        OmitNull("graphics_name", ResourcePath), Base<BaseTimeData>(this))

    OrderedMap<std::string, std::string> ToDictionary() const
    {
        return FromJson<OrderedMap<std::string, std::string>>(ToJson(*this));
    }
};

struct PopupOpened : BaseData {
    static constexpr std::string_view TrackerName = "payment_popup_opened";
};

} // namespace Kestrel::Template::Features::Offers::OffersAnalyticsTrackers
