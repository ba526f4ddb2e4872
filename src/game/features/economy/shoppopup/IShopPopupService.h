#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/conditions/ConditionsList.h"

namespace Features::ShopPopup {

/// One entry of the shop's list.
struct ProductPlaceData {
    /// A place of the catalogue, a name for an advertisement, or a slot of the live operations.
    std::string Place;
    std::string Type;
    /// Empty for a row of its own.
    std::string Container;
    /// The accepted variants of the products, or the ids of the ad places.
    std::vector<std::string> Variants;
    /// Shown only in the stead of an offer that has nothing to show.
    bool IsOptional = false;

    RECORD(Place, Type, Container, Variants, IsOptional)
};

struct GamePlaceData {
    std::vector<ProductPlaceData> Places;

    RECORD(Places)
};

struct ShopPopupRemoteConfig {
    struct PlaceConditionsData {
        Kestrel::Template::Conditions::ConditionsList Conditions;
        OrderedMap<std::string, GamePlaceData> PlacesData;

        RECORD(Conditions, PlacesData)
    };

    /// The first whose conditions hold applies.
    std::vector<PlaceConditionsData> GamePlaces;
    /// The names of the templates, by an entry's place and by its container.
    OrderedMap<std::string, std::string> Views;
    OrderedMap<std::string, std::string> Containers;
    float SliderAutoScrollDelay = 0;

    RECORD(GamePlaces, Views, Containers, SliderAutoScrollDelay)
};

class IShopPopupService {
public:
    virtual ~IShopPopupService() = default;

    /// Read anew each time; empty when the value is missing or damaged.
    virtual ShopPopupRemoteConfig GetConfig() const = 0;
};

} // namespace Features::ShopPopup
