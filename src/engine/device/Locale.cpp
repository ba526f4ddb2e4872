/*
 * Works out the language, region and currency from a locale name. The setting comes before the
 * environment, and a missing, "C" or "POSIX" name gives an empty result.
 */
#include "engine/device/Locale.h"

#include "engine/core/Strings.h"
#include "engine/device/Settings.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

namespace Engine {
namespace {

/// "language_REGION.encoding@modifier", of which only the language is required.
std::string SystemLocaleName()
{
    // The first variable that is set and not empty wins, in the order of precedence that POSIX
    // gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    }
    return {};
}

} // namespace

Locale Locale::Current()
{
    const std::string name = Settings::Get("LOCALE", SystemLocaleName());
    // "de_AT.UTF-8@euro" is cut to "de_AT", then split into "de" and "AT".
    const std::string id = name.substr(0, name.find_first_of(".@"));
    if (id.empty() || id == "C" || id == "POSIX")
        return {};

    Locale locale;
    const auto parts = Strings::Split(id, "_");
    locale.LanguageId = id;
    locale.Language = parts.front();
    if (parts.size() > 1)
        locale.Region = parts[1];

    // The currency is only known for a locale that is installed.
    if (const locale_t money = newlocale(LC_MONETARY_MASK, name.c_str(), nullptr)) {
        // The C library's code ends in a separator, as in "EUR ", hence the trim. Both texts
        // belong to `money` and must be copied before it is freed.
        locale.CurrencyCode = Strings::Trim(nl_langinfo_l(INT_CURR_SYMBOL, money));
        locale.CurrencySymbol = nl_langinfo_l(CURRENCY_SYMBOL, money);
        freelocale(money);
    }
    return locale;
}

} // namespace Engine
