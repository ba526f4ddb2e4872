/*
 * Turns the clicks on the consent form into the one result of a task. Ask fills in the current
 * choice and returns the task; a button, or the view's destruction, completes it through Answer.
 * The switches change only m_Choice, which counts once the player confirms.
 */
#include "hosted/consent/views/ConsentFormView.h"

#include "engine/scene/Registration.h"

namespace Hosted::Consent {

REGISTER_QML_TYPE(ConsentFormView)

void ConsentFormView::OnStart()
{
    m_ConsentButton->OnClick.Subscribe(this, [this] { AnswerAll(true); });
    m_RefuseButton->OnClick.Subscribe(this, [this] { AnswerAll(false); });
    m_ManageButton->OnClick.Subscribe(this, [this] {
        m_IsManaging = true;
        emit managingChanged();
    });
    m_ConfirmButton->OnClick.Subscribe(this, [this] { Answer(m_Choice); });
}

Task<std::optional<ConsentChoice>> ConsentFormView::Ask(bool isPrivacyOptions, ConsentChoice current)
{
    m_Choice = std::move(current);
    // Brings the list to exactly PurposeCount, with added purposes not given, so an index that
    // SetPurpose lets through is in range.
    m_Choice.Purposes.resize(PurposeCount, false);
    m_IsManaging = isPrivacyOptions;
    emit managingChanged();
    emit purposesChanged();
    return m_Answer.GetTask();
}

void ConsentFormView::SetPurpose(int index, bool isGiven)
{
    if (index < 0 || index >= PurposeCount)
        return;
    m_Choice.Purposes[static_cast<std::size_t>(index)] = isGiven;
}

QVariantList ConsentFormView::Purposes() const
{
    QVariantList purposes;
    for (std::size_t index = 0; index < m_Choice.Purposes.size(); ++index)
        purposes.append(QVariantMap{{"index", static_cast<int>(index)}, {"given", bool(m_Choice.Purposes[index])}});
    return purposes;
}

void ConsentFormView::AnswerAll(bool isGiven)
{
    ConsentChoice choice;
    std::fill(choice.Purposes.begin(), choice.Purposes.end(), isGiven);
    Answer(std::move(choice));
}

void ConsentFormView::Answer(std::optional<ConsentChoice> choice)
{
    // The first answer wins: OnDestroy also comes here after a button has answered, and a task can
    // be completed only once.
    if (!m_Answer.IsCompleted())
        m_Answer.SetResult(std::move(choice));
}

} // namespace Hosted::Consent
