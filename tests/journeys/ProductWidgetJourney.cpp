/*
 * Puts a single payment widget on a canvas of its own and checks the prices, limits, countdown and
 * purchase events it shows or raises. Show builds a fresh canvas and widget for an offer, so after
 * a Restart it has to be called again before the widget is used. The count of sold-out events
 * belongs to the fixture and runs on from one widget to the next.
 */
#include "engine/scene/Scenes.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"
#include "support/Journey.h"
#include "support/StorePlay.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::Payments;
using namespace Kestrel::Template::Features::Payments;

class ProductWidgetJourney : public Journey {
protected:
    /// The test screen's widget with a shipped offer, whose info is replaced if one is given.
    void Show(const std::string& offer, std::optional<PaymentInfo> info = {})
    {
        // The product is copied out of the database, so replacing its info changes this widget's
        // offer and leaves the catalogue as shipped. The offer must be an id that the database
        // knows.
        auto product = *Resolve<IPaymentService>().Database().GetProductForVirtualId(offer);
        if (info)
            product.Info = std::move(info);
        m_Canvas.Destroy();
        m_Canvas = Scenes::CreateCanvas("widget", 500);
        m_Widget = Instantiate("Payments/Debugging/ProductWidget", m_Canvas).Require<PaymentItemComponent>();
        // Subscribed before SetProduct, so that an offer already sold out when it is shown is
        // counted too.
        m_Widget->OnTimerOrLimitTriggered.Subscribe(this, [this] { ++m_SoldOutCount; });
        m_Widget->SetProduct(std::make_shared<PaymentProductForPlace>(product));
        Frames();
    }

    std::int64_t Now() { return Resolve<Kestrel::Platform::AppTime::IAppTimeService>().GetCurrentTimestamp(); }

    SceneObject m_Canvas;
    Ref<PaymentItemComponent> m_Widget;
    int m_SoldOutCount = 0;
};

TEST_F(ProductWidgetJourney, ShowsTheStoresPriceOrElseTheCatalogues)
{
    Start();
    Hosted::Store::StoreSettings settings;
    settings.PriceFormat = "{0:0.00} kr";
    settings.CurrencyPerDollar = 10;
    settings.Write();
    Restart();

    Show("explorer_pack");
    EXPECT_TRUE(Sees("-40%"));
    // Ten kroner to the dollar turn the catalogue's $14.99 and $8.99 into 149.90 and 89.90; 8.99 /
    // 14.99 is about 0.60, hence the "-40%".
    EXPECT_EQ(TextOf("oldPrice") + ", now " + TextOf("widget > buy"), "149.90 kr, now 89.90 kr");
    m_Widget->SetPriceDisplayFormat(PaymentItemComponentPriceDisplayFormat::NonLocalized);
    m_Widget->UpdateView();
    EXPECT_EQ(TextOf("oldPrice") + ", now " + TextOf("widget > buy"), "$14.99, now $8.99");

    // A price format that the store's own file holds damaged gives way to the store's default, and sales go on.
    settings.PriceFormat = "{5}";
    settings.CurrencyPerDollar = 1;
    settings.Write();
    Restart();
    Show("explorer_pack");
    EXPECT_EQ(TextOf("widget > buy"), "$8.99");
    Tap("widget > buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(Analytics("payment_completed").size(), 1U);

    // The connection goes before the restart, so this run has no store prices from an earlier
    // online moment to show.
    SetOnline(false);
    Restart();
    Show("coins_3");
    EXPECT_EQ(TextOf("widget"), "Pile of Coins 3,000 was 2,500 $4.99");
}

TEST_F(ProductWidgetJourney, CountsDownPurchasesAndTime)
{
    Start();
    PaymentInfo limited;
    // With room for two purchases, the cancelled one must leave "2 left" and the confirmed one "1
    // left".
    limited.PurchaseLimit = 2;
    Show("starter_pack", limited);
    m_Widget->UpdateProductExtraArgs({{"source", "widget"}});
    Tap("widget > buy");
    CancelPurchase(*this);
    EXPECT_EQ(TextOf("limit"), "2 left");
    Tap("widget > buy");
    ConfirmPurchase(*this);
    EXPECT_EQ(TextOf("limit"), "1 left");
    EXPECT_EQ(Analytics("payment_completed").back().at("source"), "widget");
    EXPECT_FALSE(m_Widget->ProductExtraArgs().contains("transaction_Id"));
    Show("starter_pack");
    // The shipped info is back, and under it the one purchase made above already uses up the
    // offer.
    EXPECT_EQ(m_SoldOutCount, 1);
    EXPECT_FALSE(Sees("widget > buy"));

    PaymentInfo timed;
    timed.AvailableUntil = Now() + 3;
    Show("coins_1", timed);
    EXPECT_EQ(TextOf("widget > timer"), "00:00:02");
    Wait(4);
    EXPECT_TRUE(m_Widget->IsDisabledByLimits());
    EXPECT_FALSE(Sees("widget > buy"));
    // Still the one event of the starter pack: the end of the time hides the button and disables
    // the offer without raising another.
    EXPECT_EQ(m_SoldOutCount, 1);

    // From one day up only whole days are told: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second, and read "1 day left".
    for (const auto& [seconds, text] : {std::pair{90061, "1 day left"}, {3 * 86400, "3 days left"}, {3661, "01:01:01"}})
        EXPECT_EQ(m_Widget->TimerToText(seconds, 0), text);
}

TEST_F(ProductWidgetJourney, ItsProcessorSeesTheAnswerFirstAndAPurchaseOutlivesTheWidget)
{
    struct Processor : IPaymentItemPurchaseProcessor {
        Task<> ProcessPurchase(PaymentProductForPlacePtr, std::optional<PaymentAsyncResult>) override
        {
            // The task stays open until the test completes Done, which gives it a moment between
            // the store's answer and the widget's report.
            return Done.GetTask();
        }
        TaskCompletionSource<> Done;
    };
    Start();
    Show("coins_1");
    const auto processor = std::make_shared<Processor>();
    std::optional<PaymentAsyncResult> reported;
    m_Widget->SetPurchaseProcessor(processor);
    m_Widget->OnPaymentFinished.Subscribe(this, [&](auto&, const auto&, const auto& result) { reported = result; });

    Tap("widget > buy");
    ConfirmPurchase(*this);
    EXPECT_FALSE(reported);
    processor->Done.SetResult();
    EXPECT_EQ(reported.value().State, PaymentAsyncResultState::Purchased);

    Tap("widget > buy");
    // The widget goes while the purchase is still unconfirmed; the second completed event shows
    // that the purchase does not depend on it.
    m_Canvas.Destroy();
    ConfirmPurchase(*this);
    EXPECT_EQ(Analytics("payment_completed").size(), 2u);
}

} // namespace
} // namespace Testing
