#pragma once

#include "engine/scene/Button.h"
#include "hosted/store/LocalInAppReview.h"

namespace Hosted::Store {

/// The root of the review sheet's template.
class ReviewSheetView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, submitButton, m_SubmitButton)
    FIELD(Ref<Button>, notNowButton, m_NotNowButton)
    Q_PROPERTY(int stars MEMBER m_Stars NOTIFY starsChanged)

public:
    Task<std::optional<int>> Ask();
    Q_INVOKABLE void SetStars(int stars)
    {
        m_Stars = stars;
        emit starsChanged();
    }

signals:
    void starsChanged();

private:
    int m_Stars = 0;
    TaskCompletionSource<std::optional<int>> m_Answer;
};

/// Shows the sheet over the whole game, as the store would.
class ReviewSheet final : public IReviewSheet, public Owner {
public:
    Task<std::optional<int>> Ask() override;
};

} // namespace Hosted::Store
