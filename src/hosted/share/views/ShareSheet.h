#pragma once

#include "engine/scene/Button.h"
#include "hosted/share/LocalShareChooser.h"

namespace Hosted::Share {

/// The root of the chooser's template.
class ShareSheetView : public Component {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_Title NOTIFY contentChanged)
    Q_PROPERTY(QString text MEMBER m_Text NOTIFY contentChanged)
    FIELD(Ref<Button>, copyButton, m_CopyButton)
    FIELD(Ref<Button>, emailButton, m_EmailButton)
    FIELD(Ref<Button>, closeButton, m_CloseButton)

public:
    Task<std::optional<ShareTarget>> Ask(const std::string& title, const std::string& text);

signals:
    void contentChanged();

private:
    QString m_Title;
    QString m_Text;
    TaskCompletionSource<std::optional<ShareTarget>> m_Answer;
};

/// Slides the chooser up over the whole game, as the phone would.
class ShareSheet final : public IShareSheet, public Owner {
public:
    Task<std::optional<ShareTarget>> Choose(std::string title, std::string text) override;
};

} // namespace Hosted::Share
