/*
 * Shows the tally of collected rewards as rows, one for each type. The list view rebuilds its rows
 * only when the list of types changes, while each row listens to the same event and updates its
 * own number.
 */
#include "kestrel/template/rewardsservice/views/CollectedRewardsViews.h"

namespace Kestrel::Template::Features::RewardsService {

REGISTER_QML_TYPE(CollectedRewardsView)
REGISTER_QML_TYPE(CollectedRewardView)

void CollectedRewardsView::OnStart()
{
    m_Tally->CurrencyChangedEvent.Subscribe(this, &CollectedRewardsView::RebuildIfTypesChanged);
    RebuildIfTypesChanged();
}

void CollectedRewardsView::RebuildIfTypesChanged()
{
    std::vector<std::string> types = m_Tally->GetAllCurrencies();
    if (types == m_ShownTypes)
        return;

    m_ShownTypes = std::move(types);
    m_RowsContainer.DestroyChildren();
    for (const std::string& type : m_ShownTypes)
        Instantiate(m_RowTemplate, m_RowsContainer).Require<CollectedRewardView>()->Init(type);
}

void CollectedRewardView::Init(const std::string& type)
{
    Object().SetName("collected" + type);
    m_NameLabel->SetText(Format(m_NameLabel->Text(), type));
    m_ResetButton->OnClick.Subscribe(this, [this, type] { m_Tally->ResetCurrency(type); });
    m_DeleteButton->OnClick.Subscribe(this, [this, type] { m_Tally->RemoveCurrency(type); });

    // The format is read before the first value overwrites it in the label; the type is copied
    // because the handler outlives the parameter.
    const auto showValue = [this, type, format = m_ValueLabel->Text()] {
        m_ValueLabel->SetText(Format(format, m_Tally->GetCurrency(type)));
    };
    m_Tally->CurrencyChangedEvent.Subscribe(this, showValue);
    showValue();
}

} // namespace Kestrel::Template::Features::RewardsService
