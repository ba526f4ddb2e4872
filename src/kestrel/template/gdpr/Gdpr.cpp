/*
 * Decides whether the player must be asked for GDPR consent, supplies the popup's content and
 * remembers the answer. The provider builds the settings from an asset, and InitAsync() combines
 * them with the device region into a decision that the other service methods rely on, so they
 * throw until it has finished. Separately, deep links can set the consent debugger's device and
 * region.
 */
#include "kestrel/template/gdpr/Gdpr.h"

#include "engine/core/Resources.h"
#include "engine/device/Settings.h"

#include <regex>

namespace Kestrel::Template::Features::Gdpr {

Task<std::optional<GdprSettings>> GdprSettingsProvider::GetSettings()
{
    const auto asset = Resources::Load<GdprSettingsAsset>(GdprSettingsAsset::AssetKey);
    // A missing asset gives an empty optional, which InitAsync() turns into an exception.
    if (!asset)
        return TaskFromResult(std::optional<GdprSettings>());
    const std::string website = Settings::Get("WEBSITE", "https://wayfarer-puzzle.com");
    GdprSettings settings{.PopupTitle = m_Texts.GetText(asset->m_PopupTitle),
        .ConsentText = m_Texts.GetText(asset->m_ConsentText),
        .ConsentLinks = {},
        .AgreeButtonText = m_Texts.GetText(asset->m_AgreeButtonText),
        .RegionsForGdprForIos = asset->m_RegionsForGdprForIos,
        .ShowGdprEverywhereForIos = asset->m_ShowGdprEverywhereForIos};
    // Links starting with a slash are relative to the website: "/terms" becomes the website
    // followed by "/terms". Others are kept unchanged.
    for (const std::string& link : asset->m_ConsentTextLinks)
        settings.ConsentLinks.push_back(link.starts_with("/") ? website + link : link);
    return TaskFromResult(std::optional<GdprSettings>(std::move(settings)));
}

Task<> GdprService::InitAsync()
{
    // The second flag rejects a call made while the first is still waiting for the settings.
    if (m_Initialized || m_Initializing)
        throw InvalidOperationException("Can't initialize service twice");
    m_Initializing = true;
    // Clears the flag on exceptions as well, so a failed initialization can be tried again.
    ScopeGuard settled([this] { m_Initializing = false; });
    m_Settings = co_await m_SettingsProvider.GetSettings();
    if (!m_Settings)
        throw InvalidOperationException("Settings provider returned null");
    const std::string region = m_LocaleService.GetDeviceRegion();
    m_Logger.Information("Device region = {0}", region);
    m_NeedAskForGdpr = m_RequestDecisionMaker.NeedToShowGdpr(*m_Settings, region);
    // Set last, so CheckInitialized() passes only when the settings and the decision are both in
    // place.
    m_Initialized = true;
}

void GdprService::CheckInitialized() const
{
    if (!m_Initialized)
        throw InvalidOperationException("Service is not initialized");
}

bool GdprService::NeedShowGdpr() const
{
    CheckInitialized();
    return m_NeedAskForGdpr && !m_GdprUserModel.GdprAccepted();
}

void GdprService::SetGdprAccepted()
{
    CheckInitialized();
    m_GdprUserModel.SetGdprAccepted(true);
}

bool GdprService::IsGdprAccepted() const
{
    CheckInitialized();
    // Where consent isn't needed it counts as given, whatever the model holds. Where it is needed,
    // this is the opposite of NeedShowGdpr().
    return m_NeedAskForGdpr ? m_GdprUserModel.GdprAccepted() : true;
}

Platform::NativePopup::NativePopupParams GdprService::GetPopupParams() const
{
    CheckInitialized();
    return {.Title = m_Settings->PopupTitle,
        .PopupText = m_Settings->ConsentText,
        .CenterPopupText = true,
        .Links = m_Settings->ConsentLinks,
        .ButtonsCount = 1,
        .ButtonTexts = {m_Settings->AgreeButtonText}};
}

void GdprGoogleUmpDeeplinkService::ReceiveEarlyDeepLinks(const std::vector<std::string>& links)
{
    // Links are handled in order, so when several are valid the last one decides the debug setup.
    for (const std::string& link : links)
        ReceiveDeepLink(link);
}

void GdprGoogleUmpDeeplinkService::ReceiveDeepLink(const std::string& link)
{
    if (!Strings::Contains(link, GdprServiceConstants::LinkKeyword) || !m_GoogleUmpServiceDebugger)
        return;
    try {
        std::smatch match;
        // Built once, at the first link that gets this far. It sits inside the try so that a
        // pattern error is caught as well.
        static const std::regex parameters(GdprServiceConstants::ParamsRegex);
        // The match also counts the whole matched text as entry 0, hence the + 1; the parameters
        // start at entry 1.
        if (!std::regex_search(link, match, parameters) || match.size() != GdprServiceConstants::ParamsCount + 1)
            return;
        const std::string hash = match[1].str();
        const std::string location = Strings::ToLower(match[2].str());
        // Checked before the debugger is touched, so a bad value changes neither hash nor zone.
        // "TRUE" passes because it was lowercased, while "1" is rejected.
        if (location != "true" && location != "false")
            throw FormatException(Format("\"{0}\" is no boolean", match[2].str()));
        const bool isEea = location == "true";
        m_GoogleUmpServiceDebugger->SetDebugDeviceHash(hash);
        if (isEea)
            m_GoogleUmpServiceDebugger->ForceGdprZone();
        else
            m_GoogleUmpServiceDebugger->ForceNonGdprZone();
        m_DebugStats = Format(GdprServiceConstants::DebugStatsStringFormat, hash, isEea);
    } catch (const std::exception&) {
        // Drops the stats of an earlier link, whereas a link that merely doesn't match returns
        // above and keeps them.
        m_DebugStats.clear();
    }
}

} // namespace Kestrel::Template::Features::Gdpr
