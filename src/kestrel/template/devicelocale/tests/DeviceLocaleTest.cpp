/*
 * Checks which region and language are read from the locale name, under five locales in turn, with
 * the feature started once before the loop.
 */
#include "kestrel/platform/localization/ApplicationSystemLanguage.h"
#include "kestrel/template/devicelocale/DeviceLocaleServiceInitCommand.h"
#include "support/FeatureTest.h"
#include "support/TestLocale.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Localization;
using namespace Kestrel::Template::Features::DeviceLocale;

using DeviceLocaleTest = FeatureTest;

TEST_F(DeviceLocaleTest, ReadsRegionAndLanguageFromTheLocaleName)
{
    using enum SystemLanguage;
    // The first entry must stay first: the metrics line is logged once, and the last check expects
    // this entry's language and region in it. Region and language are judged apart, so cy_GB gives
    // GB though its language is Unknown.
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {{"de_AT.UTF-8@euro", "AT", German},
        {"fr", "", French}, {"zh_TW", "TW", ChineseTraditional}, {"cy_GB", "GB", Unknown}, {"C.UTF-8", "", Unknown}};
    Start<DeviceLocaleServiceInitCommand>();

    for (const auto& [name, region, language] : cases) {
        const ScopedLocale locale(name);
        EXPECT_EQ(m_Container.Resolve<IDeviceLocaleService>().GetDeviceRegion(), region) << name;
        EXPECT_EQ(ApplicationSystemLanguage().Language(), language) << name;
    }
    EXPECT_EQ(m_Log.Count("AllMetrics: "), 1);
    EXPECT_TRUE(m_Log.Contains("AllMetrics: Language = de, LanguageId = de_AT, Region = AT, CurrencyCode = "));
}

} // namespace
} // namespace Testing
