/*
 * Shows the collected totals as one row for each reward type. The list and its rows listen to the
 * same event: a row rewrites its own number, and the list rebuilds when the types themselves have
 * changed.
 */
#include "kestrel/template/advertising/debugging/views/AdvertisingServiceDebuggingCurrenciesView.h"

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingDebuggingOneCurrencyView)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingCurrenciesView)

void AdvertisingDebuggingOneCurrencyView::Init(const std::string& type)
{
    m_Type = type;
    m_NameLabel->SetText(Format(m_NameTemplate, type));
    ShowValue();
}

void AdvertisingDebuggingOneCurrencyView::OnCreate()
{
    // The label's first text is the format, so it has to be saved before Init() overwrites it.
    m_NameTemplate = m_NameLabel->Text();
    m_ValueTemplate = m_ValueLabel->Text();
    m_ResetButton->OnClick.Subscribe(this, [this] { m_Currencies->ResetCurrency(m_Type); });
    m_DeleteButton->OnClick.Subscribe(this, [this] { m_Currencies->RemoveCurrency(m_Type); });
    m_Currencies->CurrencyChangedEvent.Subscribe(this, [this](const std::string& type) {
        // The event reaches every row, so each picks out its own type.
        if (type == m_Type)
            ShowValue();
    });
}

void AdvertisingDebuggingOneCurrencyView::ShowValue()
{
    m_ValueLabel->SetText(Format(m_ValueTemplate, m_Currencies->GetCurrency(m_Type)));
}

void AdvertisingServiceDebuggingCurrenciesView::OnStart()
{
    m_Currencies->CurrencyChangedEvent.Subscribe(
        this, &AdvertisingServiceDebuggingCurrenciesView::RebuildIfTypesChanged);
    // Rewards may have been collected before the screen opened, and no event will come for those.
    RebuildIfTypesChanged();
}

void AdvertisingServiceDebuggingCurrenciesView::RebuildIfTypesChanged()
{
    std::vector<std::string> types = m_Currencies->GetAllCurrencies();
    // A changed amount leaves the types equal, so the rows stay and update themselves. With no
    // types yet, the list equals the initial empty one and nothing is built.
    if (types == m_KnownTypes)
        return;

    m_KnownTypes = std::move(types);
    m_RowsContainer.DestroyChildren();
    for (const std::string& type : m_KnownTypes)
        Instantiate(m_RowTemplate, m_RowsContainer).Require<AdvertisingDebuggingOneCurrencyView>()->Init(type);
}

} // namespace Kestrel::Template::Advertising
