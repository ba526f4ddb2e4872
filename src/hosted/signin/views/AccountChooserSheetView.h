#pragma once

#include "engine/scene/Button.h"
#include "hosted/signin/SignInAccounts.h"

#include <QVariantList>

namespace Hosted::SignIn {

/// The root of the account chooser's template: the sample accounts and the player's answer.
class AccountChooserSheetView : public Component {
    Q_OBJECT
    Q_PROPERTY(QString network MEMBER m_Network NOTIFY networkChanged)
    Q_PROPERTY(QVariantList accounts READ Accounts CONSTANT)
    FIELD(Ref<Button>, cancelButton, m_CancelButton)
    FIELD(Ref<Button>, failButton, m_FailButton)

public:
    /// Ends with the first answer; a sheet that goes without one counts as cancelled.
    Task<ChooserResult> Ask(std::string network);

    Q_INVOKABLE void Choose(int number);
    QVariantList Accounts() const;

signals:
    void networkChanged();

private:
    void OnStart() override;
    void OnDestroy() override { Answer({ChooserAnswer::Cancel, std::nullopt}); }
    void Answer(ChooserResult result);

    QString m_Network;
    TaskCompletionSource<ChooserResult> m_Answer;
};

} // namespace Hosted::SignIn
