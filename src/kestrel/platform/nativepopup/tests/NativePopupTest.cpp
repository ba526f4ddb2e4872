/*
 * Checks the link markers, the order of dialogs and the handover from platform to game. Most tests
 * use m_Dialogs, which has no adapter and so shows each request in the scene; the last one builds
 * its own system around PlatformDialog. Answers and failures are collected in m_Answers in the
 * order they arrive.
 */
#include "engine/device/LinkOpener.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/nativepopup/NativePopupLinks.h"
#include "kestrel/platform/nativepopup/NativePopupSystem.h"
#include "kestrel/platform/popupmanager/PopupManager.h"
#include "support/SceneTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::NativePopup;
using namespace Kestrel::Platform::PopupManager;
using testing::ElementsAre;

// Keeps each request without answering, so the test decides when and how the platform replies.
struct PlatformDialog : INativePopupAdapter {
    void Show(NativePopupParams popupParams) override { Shown.push_back(std::move(popupParams)); }

    std::deque<NativePopupParams> Shown;
};

class NativePopupTest : public SceneTest {
protected:
    NativePopupTest()
    {
        m_Container.Bind<IPopupManager>().FromReference(m_Popups);
        m_Popups.AddLayer("System", 1000);
    }

    NativePopupParams Question(std::string title)
    {
        // The third text lies beyond ButtonsCount, so "Hidden" must never be seen.
        return {.Title = title,
            .PopupText = "Sure?",
            .ButtonsCount = 2,
            .ButtonTexts = {"Yes", "No", "Hidden"},
            .ButtonClickedAction = [this, title](int index) { m_Answers.push_back(Format("{0} {1}", title, index)); },
            .ExceptionOccurredAction = [this](const std::string& message, int) { m_Answers.push_back(message); }};
    }

    PopupManager m_Popups;
    NativePopupSystem m_Dialogs{nullptr, m_Popups, Logger()};
    std::vector<std::string> m_Answers;
};

TEST_F(NativePopupTest, MarkersBecomeLinks)
{
    const LinkedText two = SearchForLinks("Read <a>terms</a> and <a>privacy</a>.");
    EXPECT_EQ(two.Text, "Read terms and privacy.");
    // The second span starts at 15 because the first link's seven marker characters no longer
    // count.
    EXPECT_THAT(two.Bounds, ElementsAre(LinkBounds{5, 10}, LinkBounds{15, 22}));
    // Only the closed link is converted; the unclosed marker stays and needs no address.
    EXPECT_EQ(AddLinksToMessage({.PopupText = "Für <a>dich</a>, <a>offen", .Links = {"https://a"}}),
        "Für <link=https://a><u><color=blue>dich</color></u></link>, <a>offen");
    EXPECT_THROW(
        m_Dialogs.Show({.PopupText = "<a>one</a> <a>two</a>", .Links = {"https://a"}}), ArgumentOutOfRangeException);
}

TEST_F(NativePopupTest, EachRequestWaitsForItsOwnAnswer)
{
    m_Dialogs.Show(Question("First"));
    m_Dialogs.ShowEnginePopup(Question("Second"));
    Wait(2);
    EXPECT_TRUE(m_Answers.empty());
    EXPECT_FALSE(Sees("Hidden") || Sees("Second"));

    const QPointF no = Find("No").WorldPosition();
    // Two taps on the same spot: the second must neither answer "First" again nor fall through to
    // "Second".
    TapAt(no);
    TapAt(no);
    Until("Second");
    Tap("Yes");
    UntilGone("Second");
    EXPECT_THAT(m_Answers, ElementsAre("First 1", "Second 0"));
}

TEST_F(NativePopupTest, ATappedLinkOpensAndTheDialogStays)
{
    m_Dialogs.Show({.PopupText = "Read the <a>terms</a>.",
        .PopupTextHeight = 900,
        .Links = {"https://example.org/terms"},
        .ButtonTexts = {"OK"}});
    Wait(1);
    const SceneObject message = Find("dialogMessage");
    EXPECT_EQ(message.Parent().Parent().Size().height(), 900);

    // Counting from 0, character 11 of "Read the terms." is the "r" in "terms", so the tap lands
    // inside the link.
    TapAt(message.ToWorld(message.Require<TextLabel>()->CharacterBox(11).value().center()));
    Wait(1);
    EXPECT_EQ(LinkOpener::Current().LastOpened(), "https://example.org/terms");
    EXPECT_TRUE(Sees("OK"));
}

TEST_F(NativePopupTest, APlatformDialogAnswersOnceOrHandsOverToTheGame)
{
    PlatformDialog platform;
    NativePopupSystem dialogs(&platform, m_Popups, Logger());
    dialogs.Show(Question("First"));
    dialogs.Show(Question("Second"));
    // The second request has not reached the platform, as the first is still unanswered.
    ASSERT_EQ(platform.Shown.size(), 1);

    platform.Shown[0].ButtonClickedAction(1);
    // A late second press is ignored: only "First 1" is recorded.
    platform.Shown[0].ButtonClickedAction(0);
    // Answering the first has already brought up the second. Its failure is reported first, then
    // the game asks the same question and "Yes" answers it.
    platform.Shown.at(1).ExceptionOccurredAction("No window", 3);
    Tap("Yes");
    UntilGone("Second");
    EXPECT_THAT(m_Answers, ElementsAre("First 1", "No window", "Second 0"));
}

} // namespace
} // namespace Testing
