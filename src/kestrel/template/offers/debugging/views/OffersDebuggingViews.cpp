/*
 * Drives the offers' test scene, which has two independent halves. One lists the active offers and
 * rebuilds all its rows when offers start or finish; a row's buttons go to the views system or to
 * the service's debugger. The other lets the tester set variables that conditions can read: its
 * rows write to one shared container, which registers with the conditions service and answers
 * lookups from its map.
 */
#include "kestrel/template/offers/debugging/views/OffersDebuggingViews.h"

#include "kestrel/template/offers/OffersConstants.h"
#include "kestrel/template/offers/debugging/OffersDebuggingInitCommand.h"
#include "kestrel/template/payments/PaymentRewardsExtension.h"

#include <charconv>

namespace Kestrel::Template::Features::Offers::Debugging {

REGISTER_QML_TYPE(SingleOfferDebuggingViewShowButton)
REGISTER_QML_TYPE(SingleOfferDebuggingView)
REGISTER_QML_TYPE(OffersDebuggingView)
REGISTER_QML_TYPE(SingleOfferDebuggingRewardsSpawner)
REGISTER_QML_TYPE(OffersDebuggingTestConditionsContainer)
REGISTER_QML_TYPE(SingleOffersDebuggingTestConditionView)
REGISTER_QML_TYPE(OffersDebuggingTestConditionsView)
REGISTER_QML_TYPE(LiveOpsActivationDebuggingButton)

namespace {

constexpr auto DebugPlace = OffersDebuggingConstants::DebugPlaceName;

// A snapshot of one variable: it keeps copies of the name and value, so it needs nothing from the
// container after it is made.
class ValueProvider final : public Conditions::IConditionVariableProvider {
public:
    ValueProvider(std::string name, std::int64_t value) : m_Name(std::move(name)), m_Value(value) {}

    std::string Name() const override { return m_Name; }
    Conditions::ConditionVariableTypes VariableType() const override
    {
        return Conditions::ConditionVariableTypes::Long;
    }
    Conditions::ConditionValue Value() const override { return m_Value; }

private:
    std::string m_Name;
    std::int64_t m_Value;
};

} // namespace

void SingleOfferDebuggingViewShowButton::Setup(const std::string& graphics, std::function<void()> onClick)
{
    m_Text->SetText(graphics);
    // Dropping the earlier handler first means that a repeated Setup leaves one handler, the one
    // for the latest graphics.
    m_Button->OnClick.Unsubscribe(this);
    m_Button->OnClick.Subscribe(this, std::move(onClick));
}

void SingleOfferDebuggingView::SetupView(const std::string& offerId, SceneObject viewsSpawnContainer)
{
    m_OfferId = offerId;
    m_ViewsSpawnContainer = std::move(viewsSpawnContainer);
    m_ForceFinishButton->OnClick.Unsubscribe(this);
    // The id is read from the member at the click, so the button ends whichever offer the last
    // SetupView named.
    m_ForceFinishButton->OnClick.Subscribe(this, [this] { m_ServiceDebugger->ForceFinishOffer(m_OfferId); });
    m_IdLabel->SetText(offerId);
    m_PlacesLabel->SetText(
        Strings::Join(",", m_ServiceDebugger->GetAllPlacesForOffer(offerId).value_or(std::vector<std::string>{})));
    // When the service has no graphics for the id, the list is empty: the label is blank and no
    // buttons are made.
    const auto graphics = m_ServiceDebugger->GetGraphicsForOffer(offerId).value_or(std::vector<std::string>{});
    m_GraphicsLabel->SetText(Strings::Join(",", graphics));
    m_ButtonsContainer.DestroyChildren();
    for (const std::string& name : graphics) {
        const SceneObject button = Instantiate(m_ShowButtonTemplate, m_ButtonsContainer);
        // The name is captured by value because the list it comes from is local and gone by the
        // time of a click.
        button.Require<SingleOfferDebuggingViewShowButton>()->Setup(name, [this, name] { Show(name); });
    }
}

void SingleOfferDebuggingView::Show(const std::string& graphics)
{
    // Until SetupView has run there is no offer to show.
    if (m_OfferId.empty())
        return;
    // The main screen is tested first because it has its own call; of the rest, popup graphics
    // open as popups and the others are placed in the spawn container.
    if (graphics == OffersConstants::OfferMainScreen)
        m_ViewsSystem->DisplayMainPopup(m_OfferId, DebugPlace);
    else if (m_ServiceDebugger->IsPopupGraphics(m_OfferId, graphics))
        m_ViewsSystem->DisplayPopup(m_OfferId, graphics, DebugPlace);
    else
        m_ViewsSystem->DisplayView(m_OfferId, graphics, m_ViewsSpawnContainer);
}

void OffersDebuggingView::OnCreate()
{
    m_Service->NewOffersActivated.Subscribe(this, &OffersDebuggingView::BuildList);
    // The finished offer's id isn't needed, as the whole list is built anew.
    m_Service->OfferFinished.Subscribe(this, [this](const std::string&) { BuildList(); });
    m_OffersRoot.DestroyChildren();
}

void OffersDebuggingView::OnStart()
{
    m_ClearViewsButton->OnClick.Subscribe(this, [this] { m_SpawnedViewsRoot.DestroyChildren(); });
    BuildList();
    m_Scroll.Item()->setProperty("contentY", 0);
}

void OffersDebuggingView::BuildList()
{
    // Rows are never updated in place; clearing them first keeps offers that still run from
    // appearing twice.
    m_OffersRoot.DestroyChildren();
    for (const std::string& offerId : m_ServiceDebugger->GetAllActiveOffersIds()) {
        const SceneObject item = Instantiate(m_ItemTemplate, m_OffersRoot);
        item.SetName(offerId);
        item.Require<SingleOfferDebuggingView>()->SetupView(offerId, m_SpawnedViewsRoot);
    }
}

void SingleOfferDebuggingRewardsSpawner::SetRewards(const Payments::PaymentProductForPlacePtr& product)
{
    // A missing product, or one without rewards, writes nothing to the log.
    if (product && product->Rewards)
        EngineLog::Information(
            "Offer payment product rewards: " + Serialize(Payments::ToRewardService(*product->Rewards)));
}

void OffersDebuggingTestConditionsContainer::OnCreate()
{
    // The values are filled before registration, so a lookup through the service finds each listed
    // variable from the start, at 0. A name listed twice shares one entry.
    for (const std::string& name : m_Variables)
        m_Values[name] = 0;
    m_ConditionsService->RegisterVariablesContainer(*this);
}

void OffersDebuggingTestConditionsContainer::OnDestroy()
{
    // The service was handed a reference to this component, which must be withdrawn before the
    // component is gone.
    m_ConditionsService->UnregisterVariablesContainer(*this);
}

void OffersDebuggingTestConditionsContainer::SetValue(const std::string& name, std::int64_t value)
{
    // An unknown name is ignored rather than added, so the map's names stay those listed in the
    // scene.
    if (const auto found = m_Values.find(name); found != m_Values.end())
        found->second = value;
}

std::int64_t OffersDebuggingTestConditionsContainer::GetValue(const std::string& name) const
{
    const auto found = m_Values.find(name);
    // An unknown name reads as 0, the same as a variable set to 0; SearchForVariableProvider tells
    // the two apart by returning null.
    return found == m_Values.end() ? 0 : found->second;
}

std::shared_ptr<Conditions::IConditionVariableProvider> OffersDebuggingTestConditionsContainer::
    SearchForVariableProvider(const std::string& variableName)
{
    const auto found = m_Values.find(variableName);
    if (found == m_Values.end())
        return nullptr;
    // The provider carries the value of this moment. After a later SetValue, a new search is
    // needed to see the change.
    return std::make_shared<ValueProvider>(found->first, found->second);
}

void SingleOffersDebuggingTestConditionView::Setup(
    std::string variableName, Ref<OffersDebuggingTestConditionsContainer> container)
{
    m_VariableName = std::move(variableName);
    m_ConditionsContainer = std::move(container);
    m_NameLabel->SetText(m_VariableName);
    m_PlusButton->OnClick.Subscribe(this, [this] { Change(1); });
    m_MinusButton->OnClick.Subscribe(this, [this] { Change(-1); });
    m_InputField->OnEndEdit.Subscribe(this, &SingleOffersDebuggingTestConditionView::Submit);
    Refresh();
}

void SingleOffersDebuggingTestConditionView::Change(std::int64_t by)
{
    // The step starts from the stored value, not from the field's text: with 4 stored, the minus
    // button stores 3 whatever is half typed.
    m_ConditionsContainer->SetValue(m_VariableName, m_ConditionsContainer->GetValue(m_VariableName) + by);
    Refresh();
}

void SingleOffersDebuggingTestConditionView::Submit(const std::string& text)
{
    const std::string typed = Strings::Trim(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // Parsing must use up the whole text. "12a" parses as 12 but stops before the end, so it is
    // refused, as is a number too large for 64 bits; " -3 " is trimmed and accepted.
    if (!typed.empty() && error == std::errc() && end == typed.data() + typed.size())
        m_ConditionsContainer->SetValue(m_VariableName, value);
    Refresh();
}

void SingleOffersDebuggingTestConditionView::Refresh()
{
    m_InputField->SetTextWithoutNotify(ToText(m_ConditionsContainer->GetValue(m_VariableName)));
}

void OffersDebuggingTestConditionsView::OnStart()
{
    for (const std::string& name : m_ConditionsContainer->Variables()) {
        const SceneObject row = Instantiate(m_RowTemplate, m_Root);
        row.SetName(name);
        // Each row gets the same container, so the value shown and the value that conditions read
        // come from one place.
        row.Require<SingleOffersDebuggingTestConditionView>()->Setup(name, m_ConditionsContainer);
    }
}

} // namespace Kestrel::Template::Features::Offers::Debugging
