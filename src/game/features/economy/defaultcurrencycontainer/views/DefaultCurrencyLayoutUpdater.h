#pragma once

#include "engine/scene/Component.h"

namespace Features::DefaultCurrencyContainer {

/// Lays out the row that a reward view has joined, so that it never shows out of place.
class DefaultCurrencyLayoutUpdater : public Component {
    Q_OBJECT
    /// In how many frames running.
    OPTIONAL_FIELD(int, updateCount, m_UpdateCount, 1)
    OPTIONAL_FIELD(bool, automatic, m_Automatic)
    OPTIONAL_FIELD(bool, selfIsRoot, m_SelfIsRoot)

public:
    void UpdateLayout();

private:
    void OnStart() override;
    Task<> AutomaticUpdate();
};

} // namespace Features::DefaultCurrencyContainer
