/*
 * Builds a small live operation and runs it through the real conditions, timer, icons and popup
 * queue. A Fair registers itself with these systems when it is created; they then ask it whether
 * it may open, where its icon belongs and whether its popup is due. The tests create two fairs
 * with different orders and check when they open, in which sequence their popups come and when
 * they end. The last two tests cover an offer with products and a tester's button that runs the
 * queue by hand.
 */
#include "engine/core/Resources.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"
#include "kestrel/template/liveops/views/LiveOpsViewWithPayments.h"
#include "kestrel/template/tutorial/ITutorialService.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TutorialPlay.h"

namespace Testing {
namespace {

namespace LiveOps = Kestrel::Template::Features::LiveOps;
using namespace Kestrel::Platform::PopupManager;
using namespace LiveOps::AutomaticDisplay;
using namespace LiveOps::Views;
using Features::Lobby::EnterToLobbyReason;
using Kestrel::Template::Conditions::IConditionsService;

/// A whole live operation: it opens at level 3 for an hour, with an icon and a popup that is due every ten minutes.
class Fair : public LiveOps::Activation::ILiveOpsActivationServiceListener,
             public LiveOps::Timer::ILiveOpsTimerServiceObserved,
             public ILiveOpsViewsSystemSimpleParticipant,
             public ILiveOpsAutomaticDisplaySimpleParticipant,
             public Owner {
public:
    // The order serves twice, as the icon's position and as the popup's priority. The service
    // tools, conditions, time and popups are kept as references and so have to outlive the fair,
    // while the system tools are used only in here.
    Fair(std::string id, int order, LiveOps::Tools::ILiveOpsServiceTools& services,
        LiveOps::Tools::ILiveOpsSystemTools& systems, IConditionsService& conditions,
        Kestrel::Platform::AppTime::IAppTimeService& time, IPopupManager& popups)
        : m_Id(std::move(id)),
          m_Order(order),
          m_Services(services),
          m_Conditions(conditions),
          m_Time(time),
          m_Popups(popups)
    {
        // Doubled braces stand for single ones in the formatted text; only {0} is replaced, by the
        // fair's id. The file has to be in place before an icon can be created from it.
        Resources::Override(m_Id + "/Icon.qml",
            Format(R"(import QtQuick; import Wayfarer
            LobbyIcon {{
                id: root; objectName: "{0}Icon"; icon: "Gift"
                LiveOpsSimpleView {{}}
                LiveOpsMainPopupOpenButton {{ button: root }}
                LiveOpsViewTimer {{ text: root.label }}
            }})",
                m_Id));
        Resources::Override(m_Id + "/Popup.qml", Format(R"(import Wayfarer; PopupFrame {{ title: "{0}" }})", m_Id));

        services.ResourcesService().PreloadResources(
            LiveOps::Resources::Helpers::LiveOpsSimpleResourcesProvider(m_Id, false, 86400, {m_Id + "/Popup"}));
        // The fair hands itself out only after its fields and files are ready, since it may be
        // asked about its state from here on.
        services.ActivationService().AddListener(*this);
        systems.ViewsSystem().RegisterParticipant(*this);
        systems.AutomaticDisplaySystem().RegisterParticipant(*this);
    }

    std::string LiveOpsId() const override { return m_Id; }
    std::int64_t EndTime() const override { return m_EndTime; }
    int Priority() const override { return 0; }

    bool Activate() override
    {
        // An end time other than 0 means that the fair has been opened before, so one object opens
        // only once. At level 2 the condition fails and the end time stays 0, which lets a later
        // call succeed at level 3.
        if (m_EndTime != 0 || !m_Conditions.IsConditionMet("[level;>=;3]"))
            return false;
        // Set before the timer gets to know the fair, because the timer reads EndTime from it.
        m_EndTime = m_Time.GetCurrentTimestamp() + 3600;
        m_Services.TimerService().AddObserved(*this);
        return true;
    }

    bool CanDisplayView(const std::string& graphics) const override { return graphics == "LobbyLeft" && IsRunning(); }
    int GetViewPosition(const std::string&) const override { return m_Order; }
    int GetViewPriority(const std::string&) const override { return 0; }
    Task<Ref<ILiveOpsView>> DisplayView(std::string, SceneObject parent) override
    {
        return LiveOpsInstantiationHelper::InstantiateViewWithId(m_Id, m_Id + "/Icon", parent);
    }

    bool CanDisplayMainPopup() const override { return IsRunning(); }
    Task<> DisplayMainPopup(std::string) override
    {
        // The task ends when the popup is disposed, not when it appears. Display waits for it, so
        // the next popup in the queue does not open on top of this one.
        return m_Popups.ShowPopup(m_Id + "/Popup", ShowParams::Silent(PopupLayers::Game))->WaitDisposed();
    }

    // The lower number comes first: with 10 and 20, Harvest opens before Regatta.
    int DisplayPriority() const override { return m_Order; }
    std::int64_t DisplayCooldown() const override { return 600; }
    bool HasResourcesDownloaded() const override { return m_Services.ResourcesService().IsResourcesDownloaded(m_Id); }
    // Only this place opens the popup. Entering the lobby for a reason that leads to another place
    // shows the icon alone.
    bool CanBeDisplayed(const std::string& place) const override { return place == "EnterLobby" && IsRunning(); }
    Task<LiveOpsAutomaticDisplayResult> Display(std::string place) override
    {
        co_await DisplayMainPopup(place);
        co_return LiveOpsAutomaticDisplayResult{.LiveOpsId = m_Id, .Displayed = true};
    }

private:
    // Also covers a fair that never opened, as the current time is far beyond an end time of 0.
    // The last second still counts: opened at 1000, it runs up to and including 4600.
    bool IsRunning() const { return m_Time.GetCurrentTimestamp() <= m_EndTime; }

    std::string m_Id;
    int m_Order;
    LiveOps::Tools::ILiveOpsServiceTools& m_Services;
    IConditionsService& m_Conditions;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    IPopupManager& m_Popups;
    std::int64_t m_EndTime = 0;
};

class LiveOpsJourney : public Journey {
protected:
    void AddFairs()
    {
        // Created in the opposite order to their numbers, so the tests can tell sorting by
        // priority from sorting by registration.
        Services().Create<Fair>("Regatta", 20);
        Services().Create<Fair>("Harvest", 10);
    }

    /// The fairs join while start-up is still running, as features do.
    void RestartWithFairs()
    {
        Kill();
        Launch();
        // The fairs need the tools, which are bound at some point during the launch. Waiting for
        // the lobby instead would be too late for the queue that runs on entering it.
        Until([this] { return Services().HasBinding<LiveOps::Tools::ILiveOpsSystemTools>(); });
        AddFairs();
        UntilLobbyReady(*this);
    }

    // Expects both popups to be due. The second may not be visible before the first is closed, and
    // the final wait lets the queue finish so that the next entry starts a new one.
    void CloseBothFairs()
    {
        Until("Harvest");
        EXPECT_FALSE(Sees("Regatta"));
        Tap("close");
        Until("Regatta");
        Tap("close");
        Until([this] { return !Resolve<ILiveOpsAutomaticDisplaySystem>().IsDisplaying(); });
    }
};

TEST_F(LiveOpsJourney, AnOperationOpensWithItsLevelAndEndsOnTime)
{
    StartInLobby(*this, 2);
    AddFairs();
    GoToLobby(*this);
    EXPECT_FALSE(Sees("HarvestIcon"));
    EXPECT_TRUE(Resolve<IConditionsService>().IsConditionMet("[level;=;2]&&[attempt;=;0]"));

    // Nothing enters the lobby again here: the change of level alone has to open the fairs and
    // bring up their icons.
    Resolve<Features::UserProgress::IUserProgressService>().ChangeLevel("cheats", 3);
    // The larger order puts Regatta further down, where y is greater.
    EXPECT_GT(Until("RegattaIcon").WorldPosition().y(), Until("HarvestIcon").WorldPosition().y());
    Until("00:59:58");
    Tap("RegattaIcon");
    Until("Regatta");
    Tap("close");

    // The label has shown 59:58, so at most 3598 seconds were left. Taking off 3590 and the one
    // below leaves no more than 7, which is why the icon is still there and then goes within 10.
    Skip(3590);
    Wait(1);
    EXPECT_TRUE(Sees("HarvestIcon"));
    UntilGone("HarvestIcon", 10);
    UntilGone("RegattaIcon", 1);
}

TEST_F(LiveOpsJourney, DuePopupsOpenInOrderAndKeepTheirCooldownOverARestart)
{
    StartInLobby(*this, 3);
    RestartWithFairs();
    CloseBothFairs();

    RestartWithFairs();
    Wait(1);
    // A popup would cover the icon, so being able to tap it shows that the cooldown was remembered
    // although the fairs themselves are new objects.
    EXPECT_TRUE(CanTap("HarvestIcon"));

    // Exactly the cooldown, and well within the new hour that the fairs received after the
    // restart. From here on only the reason for entering decides.
    Skip(600);
    GoToLobby(*this, EnterToLobbyReason::AfterVictory);
    EXPECT_TRUE(CanTap("HarvestIcon"));
    GoToLobby(*this, EnterToLobbyReason::AfterPaperCutApplication);
    CloseBothFairs();
}

TEST_F(LiveOpsJourney, DuePopupsStayAwayDuringATutorial)
{
    // Has to be set before the start, since the journey plays without tutorials otherwise.
    ShowsTutorials = true;
    StartInLobby(*this, 3);
    AddFairs();
    // A single stage that ends with a click on the play button, so the tutorial is over as soon as
    // the test taps it.
    const auto tutorial =
        Deserialize<Features::GameTutorial::TutorialLevelAsset>(R"({"m_Id": "Play", "m_AssignedLevelId": "[lobby]",
        "m_Stages": [{"m_Description": "Press", "m_Participants": [{"m_Id": "LobbyNextLevelButton"}],
            "m_FinishCondition": {"m_FinishEvents": ["LobbyNextLevelClicked"]}}]})");
    Resolve<Kestrel::Template::Features::Tutorial::ITutorialService>().LoadData({tutorial.GetLevelConfig()});

    GoToLobby(*this, EnterToLobbyReason::Preloader);
    UntilTutorialStage(*this, "Play", "Press");
    EXPECT_FALSE(Resolve<IPopupManager>().HasPopups());
    Tap("play");
    UntilGone("lobby");

    // With the tutorial finished, the same kind of entry now opens the popups, so they were held
    // back and not lost.
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    CloseBothFairs();
}

TEST_F(LiveOpsJourney, AnOffersPopupGetsItsProductsAndClosesByItsKey)
{
    struct Offer : ILiveOpsViewData, ILiveOpsViewDataItemWithGraphics, ILiveOpsViewDataItemWithPayments {
        // The offer is its own only item, which also carries the graphics and the product, so one
        // object answers for the view and for the payment.
        std::vector<const ILiveOpsViewDataItem*> Items() const override { return {this}; }
        std::string Graphics() const override { return "Popup"; }
        std::string ResourcePath() const override { return "Offer/Popup"; }
        std::string ProductsPlace() const override { return "coins_1"; }
    };
    StartInLobby(*this);
    Resources::Override("Offer/Popup.qml", R"(import QtQuick; import Wayfarer
        PopupFrame {
            Item {
                objectName: "offer"; width: 560; height: 160
                LiveOpsSimpleView {}
                LiveOpsAbstractViewWithPayments {}
                LiveOpsPaymentItems { paymentItems: [first, spare] }
                LiveOpsPopupCloseButton { button: later }
                Item { PaymentItemComponent { id: first } }
                Item { PaymentItemComponent { id: spare } }
                TextButton { id: later; text: "Later" }
            }
        })");
    Resolve<IPopupManager>().ShowPopup("Offer/Popup", ShowParams::Silent(PopupLayers::Game));
    const SceneObject view = Until("offer");

    const auto offer = std::make_shared<Offer>();
    const auto selling = view.Require<LiveOpsAbstractViewWithPayments>();
    std::vector<std::string> places;
    // Subscribed before the items are initialized, because the events are raised during that call
    // and checked right after it.
    selling->PaymentItemSetupFinished.Subscribe(
        this, [&](const auto& item, const LiveOpsViewDataPtr&) { places.push_back(item.Product()->Place); });
    selling->InitializePaymentItems(offer);
    // The popup has two slots but the offer has one item: the first slot gets the product and the
    // spare one raises no event.
    EXPECT_THAT(places, testing::ElementsAre("coins_1"));

    // The view has to know the offer before the close button is used, since the test closes the
    // popup through that button.
    Await(view.Require<LiveOpsSimpleView>()->InitAsync(offer));
    Tap("Later");
    UntilGone("offer");
}

TEST_F(LiveOpsJourney, ATestersButtonRunsAPlaceAndLogsWhoAnswered)
{
    StartInLobby(*this, 3);
    AddFairs();
    GoToLobby(*this);
    Resources::Override("Test/Button.qml", R"(import Wayfarer
        TextButton { y: 700; text: "Try"; LiveOpsAutomaticDisplayDebuggingButton { place: "EnterLobby" } })");
    Instantiate("Test/Button", Find("lobby"));
    Tap("Try");
    CloseBothFairs();
    // The log names the fairs in the order in which they were displayed, not in the order in which
    // they were created.
    EXPECT_TRUE(m_Log.Contains("LiveOpsAutomaticDisplayDebuggingButton: Harvest,Regatta for EnterLobby"));
}

} // namespace
} // namespace Testing
