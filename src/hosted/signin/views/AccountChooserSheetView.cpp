/*
 * Turns clicks on the account sheet into one ChooserResult. Ask hands out the task, and the
 * buttons, a picked account or the sheet's destruction complete it through Answer.
 */
#include "hosted/signin/views/AccountChooserSheetView.h"

namespace Hosted::SignIn {

REGISTER_QML_TYPE(AccountChooserSheetView)

void AccountChooserSheetView::OnStart()
{
    m_CancelButton->OnClick.Subscribe(this, [this] { Answer({ChooserAnswer::Cancel, std::nullopt}); });
    m_FailButton->OnClick.Subscribe(this, [this] { Answer({ChooserAnswer::Fail, std::nullopt}); });
}

Task<ChooserResult> AccountChooserSheetView::Ask(std::string network)
{
    m_Network = QString::fromStdString(network);
    emit networkChanged();
    return m_Answer.GetTask();
}

void AccountChooserSheetView::Choose(int number)
{
    // An unknown number is ignored, and the sheet goes on waiting.
    if (auto account = SampleAccountNumbered(number))
        Answer({ChooserAnswer::Account, std::move(account)});
}

void AccountChooserSheetView::Answer(ChooserResult result)
{
    // The first answer wins. Destroying the sheet after a pick also sends Cancel, which must not
    // complete the task a second time.
    if (!m_Answer.IsCompleted())
        m_Answer.SetResult(std::move(result));
}

QVariantList AccountChooserSheetView::Accounts() const
{
    QVariantList accounts;
    for (const SampleAccount& account : SampleAccounts()) {
        accounts.append(QVariantMap{{"number", account.Number}, {"name", QString::fromStdString(account.Name)},
            {"email", QString::fromStdString(account.Email)}, {"picture", QString::fromStdString(account.Picture)}});
    }
    return accounts;
}

} // namespace Hosted::SignIn
