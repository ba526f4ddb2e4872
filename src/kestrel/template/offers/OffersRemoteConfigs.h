#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/conditions/ConditionsList.h"
#include "kestrel/template/liveops/conditionalproducts/ILiveOpsConditionalProductsService.h"

// The five remote values from which every offer is put together. An offer is a key of "OffersViews"; its entry names
// one entry of each of the other maps, which offers may share.
namespace Kestrel::Template::Features::Offers {

struct OfferGeneralSettingsModel {
    /// Seconds before a fixed window opens at which its content starts to download.
    std::int64_t ResourcesPreloadTime = 0;
    /// Seconds that the content of an offer with a fixed window is kept after its last use.
    std::int64_t ResourcesDeletionTime = 0;
    bool Disabled = false;

    RECORD(As("PreloadTime", ResourcesPreloadTime), As("DeleteAfter", ResourcesDeletionTime), Disabled)
};

struct OffersGeneralSettingsRemoteConfig {
    std::optional<OfferGeneralSettingsModel> GeneralSettings;

    RECORD(GeneralSettings)
};

/// Unix seconds.
struct OfferDurationModel {
    std::int64_t From = 0;
    std::int64_t To = 0;

    RECORD(From, To)
};

struct OfferViewModel {
    /// Graphics -> the asset key of its popup or view. "Main" is the offer's own popup.
    OrderedMap<std::string, std::string> Graphics;
    std::optional<std::vector<std::string>> SharedGraphics;
    std::string ProductsWithConditionsId;
    std::string SettingsId;
    std::string LaunchConditionsId;
    /// The fixed window, used when the settings give no duration.
    std::optional<OfferDurationModel> Duration;

    RECORD(Graphics, SharedGraphics, As("Products", ProductsWithConditionsId), As("Settings", SettingsId),
        As("Conditions", LaunchConditionsId), As("Time", Duration))
};

struct OffersViewsRemoteConfig {
    /// In the order in which offers start and are listed.
    std::optional<OrderedMap<std::string, OfferViewModel>> Views;

    RECORD(Views)
};

/// A weekly start, in UTC.
struct OfferDayTimeModel {
    /// "Sunday" to "Saturday".
    std::string Day;
    /// hh:mm[:ss].
    std::string Time;
    /// No start earlier than this, in unix seconds.
    std::int64_t UsableFromTimestamp = 0;

    RECORD(Day, Time, As("From", UsableFromTimestamp))
};

struct OfferSettingsModel {
    /// Where the offer's own popup opens by itself.
    std::vector<std::string> DisplayPlaces;
    /// Further popups, and where each opens by itself.
    OrderedMap<std::string, std::vector<std::string>> AdditionalDisplayPlacesPerGraphics;
    /// Lower is shown first.
    OrderedMap<std::string, int> DisplayPriorityPerView;
    OrderedMap<std::string, int> DisplayPositionPerView;
    /// Seconds after an automatic display of "Main", and the default of the others.
    std::int64_t AutomaticDisplayCooldown = 0;
    OrderedMap<std::string, std::int64_t> AdditionalAutomaticDisplayCooldownPerGraphics;
    /// Seconds. Not 0: every run lasts this long from its start, and the fixed window is not used.
    std::int64_t DynamicDuration = 0;
    bool RepeatableWithDuration = false;
    std::optional<OfferDayTimeModel> StartingDayTimeWithDuration;
    /// Purchases in one run; 0 for no limit.
    std::int64_t PurchaseLimit = 0;
    /// Every purchase of the game counts, not only those made in the offer.
    bool CountAnyPurchase = false;
    /// Commands for the live operations' own variables, run at each purchase counted.
    std::vector<std::string> VariablesUpdateOnPurchase;
    std::optional<std::string> Group;

    RECORD(As("Places", DisplayPlaces), As("PlacesPerGraphics", AdditionalDisplayPlacesPerGraphics),
        As("Priority", DisplayPriorityPerView), As("Positions", DisplayPositionPerView),
        As("ShowCooldown", AutomaticDisplayCooldown),
        As("ShowCooldownPerGraphics", AdditionalAutomaticDisplayCooldownPerGraphics), As("Duration", DynamicDuration),
        As("Repeatable", RepeatableWithDuration), As("StartingDayTime", StartingDayTimeWithDuration), PurchaseLimit,
        CountAnyPurchase, As("OnPurchase", VariablesUpdateOnPurchase), Group)
};

struct OffersSettingsRemoteConfig {
    std::optional<OrderedMap<std::string, OfferSettingsModel>> Settings;

    RECORD(Settings)
};

struct OfferLaunchConditionsModel {
    /// Any of them; none always holds.
    Kestrel::Template::Conditions::ConditionsList Conditions;

    RECORD(Conditions)
};

struct OffersLaunchConditionsRemoteConfig {
    std::optional<OrderedMap<std::string, OfferLaunchConditionsModel>> Conditions;

    RECORD(Conditions)
};

struct OffersProductsWithConditionsRemoteConfig {
    std::optional<OrderedMap<std::string, LiveOps::ConditionalProducts::LiveOpsConditionalProductsList>> Products;

    RECORD(Products)
};

} // namespace Kestrel::Template::Features::Offers
