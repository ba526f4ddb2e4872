/*
 * Declares the two components that show reward totals: a list that makes its rows from a template,
 * and the row for one type. Both get the container through Construct(), which has to come before
 * they subscribe to it.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/advertising/debugging/AdvertisingDebuggingCurrencyContainer.h"

namespace Kestrel::Template::Advertising {

/// The total of one reward type. The texts that its labels start with are their formats.
class AdvertisingDebuggingOneCurrencyView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, nameLabel, m_NameLabel)
    FIELD(Ref<TextLabel>, valueLabel, m_ValueLabel)
    FIELD(Ref<Button>, resetButton, m_ResetButton)
    FIELD(Ref<Button>, deleteButton, m_DeleteButton)

public:
    void Construct(IAdvertisingDebuggingCurrencyContainer& currencies) { m_Currencies = &currencies; }

    // Call it after OnCreate(), which saves the formats that this fills in.
    void Init(const std::string& type);

private:
    void OnCreate() override;
    void ShowValue();

    IAdvertisingDebuggingCurrencyContainer* m_Currencies = nullptr;
    // Picks the row's own changes out of the shared event, and is what the two buttons act on.
    std::string m_Type;
    std::string m_NameTemplate;
    std::string m_ValueTemplate;
};

class AdvertisingServiceDebuggingCurrenciesView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, rowTemplate, m_RowTemplate)
    FIELD(SceneObject, rowsContainer, m_RowsContainer)

public:
    void Construct(IAdvertisingDebuggingCurrencyContainer& currencies) { m_Currencies = &currencies; }

private:
    // Clears whatever the scene put into the container before OnStart() adds the real rows.
    void OnCreate() override { m_RowsContainer.DestroyChildren(); }
    void OnStart() override;
    void RebuildIfTypesChanged();

    IAdvertisingDebuggingCurrencyContainer* m_Currencies = nullptr;
    // The types that the present rows stand for, in the container's order; a difference from it
    // triggers a rebuild.
    std::vector<std::string> m_KnownTypes;
};

} // namespace Kestrel::Template::Advertising
