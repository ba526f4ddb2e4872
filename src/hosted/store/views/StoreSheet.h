#pragma once

#include "engine/scene/Button.h"
#include "hosted/store/IStoreSheet.h"

namespace Hosted::Store {

/// The root of the sheet's template, which reads the content from it.
class StoreSheetView : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantMap content MEMBER m_Content NOTIFY contentChanged)
    FIELD(Ref<Button>, confirmButton, m_ConfirmButton)
    FIELD(Ref<Button>, cancelButton, m_CancelButton)

public:
    Task<bool> Ask(const StoreSheetContent& content);

signals:
    void contentChanged();

private:
    QVariantMap m_Content;
    TaskCompletionSource<bool> m_Answer;
};

/// Shows the sheet over the whole game, as the platform would.
class StoreSheet final : public IStoreSheet, public Owner {
public:
    Task<bool> Confirm(StoreSheetContent content) override;
};

} // namespace Hosted::Store
