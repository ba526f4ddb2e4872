/*
 * Checks localized texts, countdowns, amounts and pictures against the localization service,
 * through small scenes written as QML strings. The fixture puts its own text resource and the user
 * model in place, and a test calls StartService when it wants the service, so several can first
 * check what is shown without one. After that a test switches the language, adds an override or
 * loads a further asset, and finds labels by object name to see whether the views already on
 * screen have followed.
 */
#include "engine/core/Resources.h"
#include "engine/scene/pictures/Picture.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/LocalizationService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/localization/views/Texts.h"
#include "kestrel/template/localization/LocalizationInitCommands.h"
#include "kestrel/template/ui/TimeLeftText.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Localization;
using namespace Kestrel::Template::UserData;
using enum SystemLanguage;

// Loaded by the tests that need names beyond the two in Texts/Test.json, such as debuggingList and
// debuggingFlag.
constexpr auto DebuggingAsset = "Localization/Debugging/LocalizationDebuggingAsset";

class LocalizedViewsTest : public SceneTest {
protected:
    LocalizedViewsTest()
    {
        // Replaced in the constructor, ahead of each test body, so the expected texts depend on
        // nothing but these two entries.
        Resources::Override("Texts/Test.json", R"({
            "testHello": {"English": "Hello", "German": "Hallo"},
            "testFound": {"English": "{0} of {1}", "German": "{0} von {1}"}})");
        m_Container.Bind<IUserModelData>().FromInstance(UserModel::LoadModel());
    }

    // Waits for the init command to finish before it resolves the service. Anything to be checked
    // without a service has to come before this call.
    ILocalizationService& StartService()
    {
        auto& command = m_Container.Create<Kestrel::Template::Features::Localization::LocalizationInitCommand>();
        Await(command.ExecuteAsync());
        return m_Container.Resolve<ILocalizationService>();
    }
};

TEST_F(LocalizedViewsTest, BindingsFollowTheLanguageAndOverrides)
{
    Show(R"(Column {
        Label { objectName: "plain"; text: Texts.testHello }
        Label { objectName: "filled"; text: Texts.format(Texts.testFound, 0, 2.5) }
    })");
    EXPECT_EQ(TextOf("plain"), "Hello") << "before the service";

    auto& service = StartService();
    service.SetCurrentLanguage(German);
    EXPECT_EQ(TextOf("plain"), "Hallo");
    // Texts.format writes 2.5 with a dot even in German, whereas FramedAmountText further down
    // turns 1.5 into 1,5.
    EXPECT_EQ(TextOf("filled"), "0 von 2.5");
    EXPECT_EQ(Texts::Get("testFound", 1, 2), "1 von 2");

    // Replaces the German text alone, which is why the switch back to English at the end still
    // gives Hello.
    const LocalizationOverrideRemoteConfig overrides{{{service.GetId("testHello"), "German", "Servus"}}};
    service.AddNewLocalizationOverrideProcessor(
        std::make_shared<LocalizationRemoteConfigOverrideProcessor>(overrides, 1));
    EXPECT_EQ(TextOf("plain"), "Servus");

    // A name that an asset brings later is there for what is made after it, and what was made before still follows.
    Await(service.LoadLocalizationAsset(DebuggingAsset));
    Show(R"(Column {
        Label { objectName: "later"; text: Texts.debuggingList }
        Label { objectName: "missing"; text: Texts.noSuchText === undefined ? "none" : "some" }
    })");
    EXPECT_EQ(TextOf("later"), "{0} von {1} gefunden");
    EXPECT_EQ(TextOf("missing"), "none");
    // One label was made before the asset was loaded and the other after it; a single switch has
    // to reach both.
    service.SetCurrentLanguage(English);
    EXPECT_EQ(TextOf("plain"), "Hello");
    EXPECT_EQ(TextOf("later"), "Found {0} of {1}");
}

TEST_F(LocalizedViewsTest, CountdownsSpeakThePlayersLanguage)
{
    using Kestrel::Template::UI::TimeLeftText;
    EXPECT_EQ(TimeLeftText(2 * 86400), "2 days left") << "before the service";

    StartService().SetCurrentLanguage(German);
    // From one day up only whole days count, with singular and plural: 90061 s is 1 day, 1 h, 1
    // min and 1 s and gives 1 Tag. Below a day the clock form takes over: 3725 = 3600 + 2 * 60 + 5
    // gives 01:02:05.
    const std::pair<double, const char*> cases[] = {{90061, "1 Tag"}, {3 * 86400 + 5, "3 Tage"}, {3725, "01:02:05"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeLeftText(seconds), text) << seconds;
}

TEST_F(LocalizedViewsTest, PercentagesProgressAndFramedPricesSpeakThePlayersLanguage)
{
    EXPECT_EQ(PercentText(81), "81%") << "before the service";
    auto& service = StartService();
    service.SetCurrentLanguage(German);
    // The space before the sign is a no-break one; an ordinary space in the expected text would
    // fail.
    EXPECT_EQ(PercentText(81), "81\u00a0%");
    // The format has no decimals, so 99.6 is rounded up and not cut to 99.
    EXPECT_EQ(PercentText(99.6f, "###"), "100\u00a0%");
    EXPECT_EQ(ProgressText(1200, 5000), "1.200/5.000");
    EXPECT_EQ(FramedAmountText("{0} Münzen", 1500), "1.500 Münzen");
    EXPECT_EQ(FramedAmountText("", 1500), "1.500") << "without a frame the amount stands alone";
    EXPECT_EQ(FramedAmountText("x{0}", 1.5f, "0.#"), "x1,5") << "a multiplier's decimal mark";
    // The # drops a decimal of zero, so 2.0 gives x2 and not x2,0.
    EXPECT_EQ(FramedAmountText("x{0}", 2.0f, "0.#"), "x2");
    service.SetCurrentLanguage(English);
    EXPECT_EQ(PercentText(6), "6%");
}

TEST_F(LocalizedViewsTest, ATextViewRedrawsWhenToldToAndWithTheLanguage)
{
    auto& service = StartService();
    const auto view = Show(R"(Label { objectName: "label"; LocalizationTextView { localizationId: "testFound" } })")
                          .Get<LocalizationTextView>();

    // Both calls only store: 3 becomes {0} and the appended 10 becomes {1}, but the label keeps
    // its bare placeholders until UpdateView.
    view->SetArgs(3);
    view->AddArgs(std::vector{10});
    EXPECT_EQ(TextOf("label"), "{0} of {1}");
    view->UpdateView();
    EXPECT_EQ(TextOf("label"), "3 of 10");
    // A change of language redraws without UpdateView and reuses the stored 3 and 10.
    service.SetCurrentLanguage(German);
    EXPECT_EQ(TextOf("label"), "3 von 10");

    // An id without a text is shown as the id itself. Loading the asset that brings it redraws the
    // view, still with the earlier arguments.
    view->SetNewLocalizationId("debuggingList");
    view->UpdateView();
    EXPECT_EQ(TextOf("label"), "debuggingList");
    Await(service.LoadLocalizationAsset(DebuggingAsset));
    EXPECT_EQ(TextOf("label"), "3 von 10 gefunden");
}

TEST_F(LocalizedViewsTest, APictureIsHeldUntilItsLastViewOrItsLanguageGoes)
{
    auto& service = StartService();
    Await(service.LoadLocalizationAsset(DebuggingAsset));
    // Gives the number of views holding the picture, or nullopt once it is let go, so the checks
    // for release look for nullopt and not for 0.
    const auto uses = [&](SystemLanguage language) {
        return m_Container.Resolve<LocalizationDataProvider>().SpriteUses(service.GetId("debuggingFlag"), language);
    };
    constexpr auto flag = R"(Picture { LocalizationImageView { localizationId: "debuggingFlag" } })";
    const SceneObject first = Show(flag);
    const SceneObject second = Show(flag);
    EXPECT_EQ(uses(English), 2);

    service.SetCurrentLanguage(German);
    Frames(2);
    EXPECT_EQ(first.Get<Picture>()->Source(), "Localization/Flags/German");
    EXPECT_EQ(uses(English), std::nullopt);

    // With one of the two views gone the German picture must stay; only the second Destroy may
    // release it.
    first.Destroy();
    Frames();
    EXPECT_EQ(uses(German), 1);
    second.Destroy();
    Frames();
    EXPECT_EQ(uses(German), std::nullopt);
}

TEST_F(LocalizedViewsTest, APreloaderTextIsHiddenUntilTheServiceIsReady)
{
    Show(R"(Label {
        objectName: "label"; width: 300
        LocalizationTextView { localizationId: "testHello" }
        PreloaderLocalizationViewComponentInitializer {}
    })");
    // Spans several of the initializer's polls, so a label shown too early would be seen.
    Wait(1);
    EXPECT_FALSE(Sees("label"));

    auto& service = StartService();
    // 0.15 is a little more than the 0.1-second poll, so the text has to appear at the first poll
    // after the service is ready.
    Until("Hello", 0.15);
    Frames();
    // The view got its service long after it was made and must still follow the language.
    service.SetCurrentLanguage(German);
    EXPECT_EQ(TextOf("label"), "Hallo");
}

} // namespace
} // namespace Testing
