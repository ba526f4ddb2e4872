#include "kestrel/template/payments/debugging/PaymentsDebuggingInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/payments/debugging/PaymentDebuggingCurrencies.h"

namespace Kestrel::Template::Features::Payments::Debugging {

namespace DebugScene = PaymentDebuggingConstants::DebugScene;

namespace {

class PaymentsDebugOptions final : public IOptionContainer {
public:
    PaymentsDebugOptions(Container& container, IDebugService& debug) : m_Container(container), m_Debug(debug) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Utilities");
        options.Action("Test payments", [this] {
            m_Debug.SetPanelVisible(false);
            PaymentsDebuggingInitCommand::OpenScreen(&m_Container);
        });
    }

private:
    Container& m_Container;
    IDebugService& m_Debug;
};

} // namespace

Task<> PaymentsDebuggingInitCommand::OpenScreen(Container* container)
{
    if (!container->HasBinding<IPaymentDebuggingCurrencies>()) {
        const auto executor = MakeShared<Platform::Initialization::InitializationCommandExecutor>(*container);
        executor->Add<PaymentsDebuggingInitCommand>();
        co_await executor->ExecuteAsync();
    }

    auto& navigator = container->Resolve<INavigator>();
    if (const std::string current = navigator.CurrentState()->Name(); current != DebugScene::Name)
        navigator.Navigate(DebugScene::Name, {{DebugScene::ParamPreviousSceneName, current}});
}

void PaymentsDebuggingInitCommand::BindDependencies()
{
    Bind<IPaymentDebuggingCurrencies>().To<PaymentDebuggingCurrencies>();
}

void PaymentsDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void PaymentsDebuggingInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PaymentsDebugOptions>());
}

} // namespace Kestrel::Template::Features::Payments::Debugging
