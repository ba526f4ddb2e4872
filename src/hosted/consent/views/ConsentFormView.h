#pragma once

#include "engine/scene/Button.h"
#include "hosted/consent/IConsentSdk.h"

#include <QVariantList>

namespace Hosted::Consent {

/// The root of the consent form's template: the question, the three answers, and a switch for each purpose behind
/// "Manage options", which the privacy options open at once.
class ConsentFormView : public Component {
    Q_OBJECT
    Q_PROPERTY(bool managing MEMBER m_IsManaging NOTIFY managingChanged)
    Q_PROPERTY(QVariantList purposes READ Purposes NOTIFY purposesChanged)
    FIELD(Ref<Button>, consentButton, m_ConsentButton)
    FIELD(Ref<Button>, refuseButton, m_RefuseButton)
    FIELD(Ref<Button>, manageButton, m_ManageButton)
    FIELD(Ref<Button>, confirmButton, m_ConfirmButton)

public:
    /// Ends with the player's choice; a form that goes without one gives none.
    Task<std::optional<ConsentChoice>> Ask(bool isPrivacyOptions, ConsentChoice current);

    Q_INVOKABLE void SetPurpose(int index, bool isGiven);
    QVariantList Purposes() const;

signals:
    void managingChanged();
    void purposesChanged();

private:
    void OnStart() override;
    void OnDestroy() override { Answer(std::nullopt); }
    void Answer(std::optional<ConsentChoice> choice);
    void AnswerAll(bool isGiven);

    bool m_IsManaging = false;
    ConsentChoice m_Choice;
    TaskCompletionSource<std::optional<ConsentChoice>> m_Answer;
};

} // namespace Hosted::Consent
