/*
 * Runs the payment features in a container of their own, `m_Game`, on top of the one the economy
 * fixture owns. `Launch` replaces that container and starts the features again, while the store
 * settings, the economy and the recorded lists stay, so a test can play a restart. The fixture is
 * itself the store's sheet and the listener for restored rewards. A test sets up the store first,
 * then launches, then buys.
 */
#pragma once

#include "engine/core/Resources.h"
#include "hosted/store/LocalStore.h"
#include "kestrel/template/payments/PaymentCommands.h"
#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"
#include "support/EconomyTest.h"

namespace Testing {

using namespace Kestrel::Platform::Payments;
using namespace Kestrel::Template::Features::Payments;
using Hosted::Store::StoreFault;
using Hosted::Store::StoreLedger;
using Hosted::Store::StorePlatform;
using Hosted::Store::StoreSettings;

/// The payment features over the real store stand-in. Its sheet confirms unless a test holds it, and restored rewards
/// end in `m_Restored`.
class PaymentsTest : public EconomyTest,
                     public Hosted::Store::IStoreSheet,
                     public RewardsRestoration::IPaymentRewardsRestorationServiceListener {
protected:
    PaymentsTest()
    {
        // Tests begin with an empty settings object instead of the contents of the asset.
        Resources::Override("Configs/Payments/PaymentSystemSettingsAsset.json", "{}");
        Rewards().OnRewardsCollected.Subscribe(
            this, [this](const std::string& reason, const auto&, const Json&) { m_Reasons.push_back(reason); });
    }

    void TearDown() override
    {
        EconomyTest::TearDown();
        m_Game.reset();
    }

    /// Starts the features, as after a crash if they are running.
    void Launch(const std::function<void(Container&)>& bind = {})
    {
        // The new container is built before the assignment destroys the old one, and the old
        // features are gone before the new ones start.
        m_Game = std::make_unique<Container>(&m_Container);
        m_Game->Bind<IStoreSheet>().FromReference(*this).AsOverride();
        // A test's own bindings come before `Start`, so the commands already find them.
        if (bind)
            bind(*m_Game);
        Start<PaymentRewardsRestorationServiceBindCommand, PaymentServiceInitCommand,
            PaymentRewardsRestorationServiceInitCommand, SubscriptionServiceInitCommand,
            PaymentUserAnalyticsServiceInitCommand, PaymentRewardsRestorationServiceSwitchModeCommand>(*m_Game);
        // Repeated at each launch, because the service comes from the container that was just
        // replaced.
        Get<RewardsRestoration::IPaymentRewardsRestorationService>().SetListener(this);
        StepFrames(3);
    }

    template <class T>
    T& Get()
    {
        return m_Game->Resolve<T>();
    }
    IPaymentService& Payments() { return Get<IPaymentService>(); }

    // Does not wait, so a test can look at a purchase that is still pending.
    Task<std::optional<PaymentAsyncResult>> Request(const std::string& offer, PaymentExtraArgs extraArgs = {})
    {
        return Payments().PurchaseAsync(Payments().Database().GetProductForVirtualId(offer), std::move(extraArgs));
    }
    // Waits for the end of the purchase. `value()` throws if the purchase ends without a result.
    PaymentAsyncResultState Buy(const std::string& offer, PaymentExtraArgs extraArgs = {})
    {
        return Await(Request(offer, std::move(extraArgs))).value().State;
    }

    // Reads, changes one field and writes back, so settings made earlier in the test survive.
    template <class T, class Value>
    static void SetStore(T StoreSettings::* setting, Value value)
    {
        StoreSettings settings = StoreSettings::Read();
        settings.*setting = value;
        settings.Write();
    }

    Task<bool> Confirm(Hosted::Store::StoreSheetContent) override { return m_SheetAnswer; }
    Task<> WaitUntilRestorationAvailable() override { return {}; }
    void RestoreRewards(const std::string& place, const PaymentRewardsList& rewards) override
    {
        m_Restored.push_back(place + Serialize(rewards));
    }

    std::unique_ptr<Container> m_Game;
    Task<bool> m_SheetAnswer = TaskFromResult(true);
    std::vector<std::string> m_Restored;
    std::vector<std::string> m_Reasons;
};

} // namespace Testing
