/*
 * Translates the device's locale into a SystemLanguage. Chinese is decided by region; every other
 * language is looked up by its code alone, so "de" gives German in any region.
 */
#include "kestrel/platform/localization/ApplicationSystemLanguage.h"

#include "engine/device/Locale.h"

#include <string_view>
#include <utility>

namespace Kestrel::Platform::Localization {
namespace {

using enum SystemLanguage;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> LanguageCodes[] = {
    {"af", Afrikaans}, {"ar", Arabic}, {"eu", Basque}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan},
    {"cs", Czech}, {"da", Danish}, {"nl", Dutch}, {"en", English}, {"et", Estonian}, {"fo", Faroese},
    {"fi", Finnish}, {"fr", French}, {"de", German}, {"el", Greek}, {"he", Hebrew}, {"hu", Hungarian},
    {"is", Icelandic}, {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lv", Latvian},
    {"lt", Lithuanian}, {"nb", Norwegian}, {"nn", Norwegian}, {"no", Norwegian}, {"pl", Polish}, {"pt", Portuguese},
    {"ro", Romanian}, {"ru", Russian}, {"hr", SerboCroatian}, {"sr", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian}, {"es", Spanish}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian},
    {"vi", Vietnamese}, {"hi", Hindi}};
// clang-format on

SystemLanguage ChineseOf(std::string_view region)
{
    // Without a region the script can't be told, so the general value is returned. "TW", "HK" and
    // "MO" give the traditional form, and any other region, "SG" for example, the simplified one.
    if (region.empty())
        return Chinese;
    return region == "TW" || region == "HK" || region == "MO" ? ChineseTraditional : ChineseSimplified;
}

} // namespace

SystemLanguage ApplicationSystemLanguage::Language() const
{
    const auto locale = Engine::Locale::Current();
    // Handled before the table, which has no entry for "zh" and would end in Unknown.
    if (locale.Language == "zh")
        return ChineseOf(locale.Region);

    // Several codes may share one language: "nb", "nn" and "no" all give Norwegian.
    for (const auto& [code, language] : LanguageCodes) {
        if (code == locale.Language)
            return language;
    }
    return Unknown;
}

} // namespace Kestrel::Platform::Localization
