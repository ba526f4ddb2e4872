/*
 * Turns the offers' remote values into models of single offers. OffersConfigsContainer reads the
 * values as one all-or-nothing set, and OffersConcreteConfigCollector follows an offer id from its
 * view to its settings, launch conditions and products. Starting an offer takes two stages,
 * CollectConfigurationForOffer for the time window and then FindProductsForConfiguration for the
 * place and its products, with the same useStoredData in both. A link that can't be followed ends
 * in an empty optional. OfferData answers questions about display from the finished model.
 */
#include "kestrel/template/offers/OffersConfigs.h"

#include "kestrel/template/offers/OffersConstants.h"

namespace Kestrel::Template::Features::Offers {

namespace Remote = OffersConstants::Remote;

// Main comes first, then the additional graphics in the order of their map; a place that nothing
// lists gives an empty vector.
std::vector<std::string> OfferData::GetPopupsGraphicsToDisplayAtPlace(const std::string& place) const
{
    std::vector<std::string> graphics;
    const OfferSettingsModel& settings = m_ConfigModel.Settings;
    if (std::ranges::find(settings.DisplayPlaces, place) != settings.DisplayPlaces.end())
        graphics.emplace_back(OffersConstants::OfferMainScreen);
    for (const auto& [additional, places] : settings.AdditionalDisplayPlacesPerGraphics) {
        if (std::ranges::find(places, place) != places.end())
            graphics.push_back(additional);
    }
    return graphics;
}

// Main never looks in the per-graphics map, so an entry for it there has no effect. With a general
// cooldown of 600 and an entry of 60 for one additional graphics, that one gets 60 and the others
// 600.
std::int64_t OfferData::GetDisplayCooldown(const std::string& graphics) const
{
    const OfferSettingsModel& settings = m_ConfigModel.Settings;
    if (graphics == OffersConstants::OfferMainScreen)
        return settings.AutomaticDisplayCooldown;
    return settings.AdditionalAutomaticDisplayCooldownPerGraphics.GetOr(graphics, settings.AutomaticDisplayCooldown);
}

std::optional<std::string> OfferData::GetResourcePathForGraphics(const std::string& graphics) const
{
    const std::string* path = m_ConfigModel.View.Graphics.TryGet(graphics);
    return path ? std::optional(*path) : std::nullopt;
}

void OffersConfigsContainer::Load()
{
    // A value that does not convert must leave the game playable: offers are then unavailable, as when it is missing.
    try {
        if (TryLoad())
            return;
    } catch (const JsonException& error) {
        LoggerCreator::ForChannel(OffersConstants::ServiceLoggerChannel)
            .Error("Can't read the offers' remote values: {0}", error);
    }
    // TryLoad fills the fields as it goes, so a stop halfway leaves some of them set. Available
    // looks at the views alone, and the collector dereferences the settings without a check, so
    // the fields have to be cleared together.
    ResetFields();
}

// Stops at the first value that is absent or empty. The general settings come first, so the
// Disabled switch keeps the other four from being read.
bool OffersConfigsContainer::TryLoad()
{
    const auto read = [this]<class T>(std::optional<T>& field, const char* key) {
        try {
            field = m_ConfigService.GetDataAndConvert<T>(key);
        } catch (const JsonException& error) {
            // The rethrow adds the key, so that the log line in Load tells which value did not
            // convert.
            throw JsonException(Format("\"{0}\": {1}", key, error.what()));
        }
    };
    read(GeneralSettings, Remote::GeneralSettings);
    if (!GeneralSettings || !GeneralSettings->GeneralSettings || GeneralSettings->GeneralSettings->Disabled)
        return false;
    read(ViewsConfig, Remote::Views);
    if (!ViewsConfig || !ViewsConfig->Views)
        return false;
    read(Settings, Remote::Settings);
    if (!Settings || !Settings->Settings)
        return false;
    read(LaunchConditions, Remote::LaunchConditions);
    if (!LaunchConditions || !LaunchConditions->Conditions)
        return false;
    read(Products, Remote::ProductsMatrix);
    return Products && Products->Products;
}

void OffersConfigsContainer::ResetFields()
{
    ViewsConfig.reset();
    Settings.reset();
    LaunchConditions.reset();
    Products.reset();
    GeneralSettings.reset();
}

// The common first half of both Collect methods. The pointers lead into the container's maps and
// hold only until the next Load or ResetFields, so callers copy what they keep.
std::optional<std::pair<const OfferViewModel*, const OfferSettingsModel*>> OffersConcreteConfigCollector::
    FindViewAndSettings(const std::string& offerId, std::string_view collecting, std::string_view prefix) const
{
    if (!m_ConfigsContainer.Available())
        return std::nullopt;
    if (offerId.empty()) {
        m_Logger.Error("Empty or null offerId received while collecting {0}", collecting);
        return std::nullopt;
    }
    const auto fail = [&](std::string_view ending) {
        m_Logger.Error("{0}Offer with id {1}{2}", prefix, offerId, ending);
        return std::nullopt;
    };
    const OfferViewModel* view = m_ConfigsContainer.Views().TryGet(offerId);
    if (!view)
        return fail(" not found in views config");
    if (view->SettingsId.empty())
        return fail(" has no settings id");
    const OfferSettingsModel* settings = m_ConfigsContainer.Settings->Settings->TryGet(view->SettingsId);
    if (!settings)
        return fail(" couldn't find matching settings model");
    return std::pair{view, settings};
}

std::optional<SingleOfferInternalConfigurationModel> OffersConcreteConfigCollector::CollectConfigurationForOffer(
    const std::string& offerId, bool useStoredData) const
{
    const auto found = FindViewAndSettings(offerId, "configuration", "");
    if (!found)
        return std::nullopt;
    const auto [view, settings] = *found;
    const auto fail = [&](std::string_view ending) {
        m_Logger.Error("Offer with id {0}{1}", offerId, ending);
        return std::nullopt;
    };
    if (view->LaunchConditionsId.empty())
        return std::nullopt;
    const OfferLaunchConditionsModel* conditions =
        m_ConfigsContainer.LaunchConditions->Conditions->TryGet(view->LaunchConditionsId);
    if (!conditions)
        return fail(" couldn't find matching launch conditions model");

    const std::int64_t now = Now();
    std::optional<std::int64_t> weeklyStart;
    if (settings->StartingDayTimeWithDuration) {
        weeklyStart = ParseDayTimeModel(offerId, now, *settings->StartingDayTimeWithDuration);
        if (!weeklyStart)
            return std::nullopt;
    }

    SingleOfferInternalConfigurationModel model{.OfferId = offerId,
        .View = *view,
        .Settings = *settings,
        .LaunchConditions = *conditions,
        .PurchaseLimit = settings->PurchaseLimit,
        .CountAnyPurchase = settings->CountAnyPurchase};
    // The start of a run with a duration is the stored one, the weekly one or now. For a weekly
    // start on Monday 10:00 and a duration of 3600, a call at 10:20 gives 10:00 to 11:00, not
    // 10:20 to 11:20. A call at 11:30 gives the same window, which the caller then finds to be
    // over.
    std::int64_t start = useStoredData ? m_Storage.GetOfferStartTimestamp(offerId) : now;
    if (settings->DynamicDuration != 0) {
        if (!useStoredData && weeklyStart)
            start = *weeklyStart;
        model.StartTime = start;
        model.EndTime = start + settings->DynamicDuration;
        model.DynamicDuration = true;
        model.DynamicAndRepeatable = settings->RepeatableWithDuration;
    } else if (view->Duration && view->Duration->To != 0) {
        model.StartTime = view->Duration->From;
        model.EndTime = view->Duration->To;
    }
    if (model.EndTime == 0)
        return fail(" couldn't find appropriate end time");
    return model;
}

// Stored data keeps a running offer on the place it started with, even if the conditions would
// choose another by now.
std::optional<SingleOfferConfigurationModel> OffersConcreteConfigCollector::FindProductsForConfiguration(
    const SingleOfferInternalConfigurationModel& model, bool useStoredData) const
{
    const std::string& offerId = model.OfferId;
    std::optional<std::string> place;
    if (useStoredData) {
        place = m_Storage.GetOfferProductsPlace(offerId);
    } else {
        const std::string& productsId = model.View.ProductsWithConditionsId;
        if (productsId.empty()) {
            m_Logger.Error("Offer with id {0} has no products-with-conditions id", offerId);
            return std::nullopt;
        }
        const auto* products = m_ConfigsContainer.Products->Products->TryGet(productsId);
        if (!products) {
            m_Logger.Error("Offer with id {0} couldn't find matching products-with-conditions model", offerId);
            return std::nullopt;
        }
        place = m_ConditionalProductsService.FindMatchedProductPlace(*products);
    }
    if (!place || place->empty()) {
        m_Logger.Error("Offer with id {0} couldn't find matching products place", offerId);
        return std::nullopt;
    }
    const auto products = m_PaymentService.Database().GetProductsForPlace(*place);
    if (products.empty()) {
        m_Logger.Error("There are no products for place {0} in offer {1}", *place, offerId);
        return std::nullopt;
    }
    // A null entry is a product that could not be found. One gap rejects the whole offer, and the
    // log names the positions counted from 0: three products with the second missing give [1].
    std::vector<std::string> missing;
    for (std::size_t index = 0; index < products.size(); ++index) {
        if (!products[index])
            missing.push_back(ToText(index));
    }
    if (!missing.empty()) {
        m_Logger.Error("There are missing products for place {0} in offer {1} at positions [{2}]", *place, offerId,
            Strings::Join(",", missing));
        return std::nullopt;
    }
    SingleOfferConfigurationModel full;
    static_cast<SingleOfferInternalConfigurationModel&>(full) = model;
    full.ProductsPlace = *place;
    return full;
}

// Needs neither launch conditions nor products, so content can be prepared before the offer is
// able to start.
std::optional<SingleOfferInternalResourcesModel> OffersConcreteConfigCollector::CollectResourcesForOffer(
    const std::string& offerId) const
{
    const auto found = FindViewAndSettings(offerId, "resources", "CollectResources: ");
    if (!found)
        return std::nullopt;
    const auto [view, settings] = *found;

    SingleOfferInternalResourcesModel model{
        .SharedResources = view->SharedGraphics, .DynamicDuration = settings->DynamicDuration != 0};
    for (const auto& [graphics, path] : view->Graphics)
        model.Resources.push_back(path);
    if (!model.DynamicDuration && view->Duration) {
        model.StartTime = view->Duration->From;
        model.EndTime = view->Duration->To;
    }
    return model;
}

std::optional<std::int64_t> OffersConcreteConfigCollector::ParseDayTimeModel(
    const std::string& offerId, std::int64_t currentTime, const OfferDayTimeModel& dayTimeModel) const
{
    try {
        const auto day = TryParseEnum<DayOfWeek>(dayTimeModel.Day);
        if (!day)
            throw FormatException(Format("\"{0}\" is no day of the week", dayTimeModel.Day));
        const auto time = TimeSpan::TryParse(dayTimeModel.Time);
        // Accepts 00:00 up to but not including 24:00, and asks for a colon so that a bare number
        // does not pass as a time.
        if (!time || *time < TimeSpan() || time->Days() > 0 || dayTimeModel.Time.find(':') == std::string::npos)
            throw FormatException(Format("\"{0}\" is no time of day", dayTimeModel.Time));

        constexpr std::int64_t Day = 86400;
        const std::int64_t from = std::max(currentTime, dayTimeModel.UsableFromTimestamp);
        const DateTime fromDate = DateTime::FromUnixSeconds(static_cast<double>(from));
        // Days since the wanted weekday last came round, 0 to 6. From Wednesday (3) back to Monday
        // (1) is (3 - 1 + 7) % 7 = 2, and from Sunday (0) it is 6. Adding 7 keeps the remainder
        // from turning negative.
        int back = (static_cast<int>(fromDate.DayOfWeek()) - static_cast<int>(*day) + 7) % 7;
        const auto atTime = [&](DateTime date) {
            return static_cast<std::int64_t>((date.Date() + *time).ToUnixSeconds());
        };
        // The weekday is right but the hour is still ahead, so the latest start was a week ago.
        if (back == 0 && atTime(fromDate) > from)
            back = 7;
        std::int64_t candidate = atTime(fromDate) - back * Day;
        // The start found may precede the permitted moment. With "From" on Wednesday 12:00 and a
        // start on Monday 10:00 the gap is 180000 seconds, which rounds up to 3 days and then to 1
        // week, giving the following Monday 10:00. Such a start can lie in the future, and
        // Activate then skips the offer as not yet in time.
        if (candidate < dayTimeModel.UsableFromTimestamp) {
            const std::int64_t days = (dayTimeModel.UsableFromTimestamp - candidate + Day - 1) / Day;
            const std::int64_t weeks = (days + 6) / 7;
            candidate += weeks * 7 * Day;
        }
        return candidate;
    } catch (const std::exception& error) {
        m_Logger.Error("CollectResources: Can't parse day-time settings for offer with id {0}. Exception: {1}\n{2}",
            offerId, error.what(), Describe(error));
        return std::nullopt;
    }
}

} // namespace Kestrel::Template::Features::Offers
