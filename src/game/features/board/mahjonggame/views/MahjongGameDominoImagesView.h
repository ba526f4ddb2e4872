#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/tweens/Tween.h"

#include <QPointer>

namespace Features::MahjongGame {

/// Keeps some of a tile's pictures out of its colouring.
class IMahjongGameDominoImagesViewComponent {
public:
    virtual ~IMahjongGameDominoImagesViewComponent() = default;

    /// `IsCanChange` has new answers.
    Event<> OnUpdated;

    virtual bool IsCanChange(const Picture& image) const = 0;
};

/// Gives all pictures of a tile one colour.
class MahjongGameDominoImagesView : public Component {
    Q_OBJECT

public:
    /// Finds the pictures again, after some were added or removed; with the same items beneath, it keeps those found.
    void Refresh();

    const QColor& Color() const { return m_CurrentColor; }
    /// Also ends a running fade.
    void SetColor(const QColor& color);
    void FadeColor(const QColor& color, float seconds, Ease ease);
    void ReApplyColor();

private:
    QColor m_CurrentColor = Qt::white;
    /// The items beneath, in order, when the pictures were last found.
    std::vector<QPointer<QQuickItem>> m_Items;
    std::vector<Ref<Picture>> m_Images;
    std::vector<Ref<IMahjongGameDominoImagesViewComponent>> m_Components;
    Tween m_Fade;
};

/// Holds the pictures beneath it at a colour of its own, while a box is open.
class BoxTileImagesLockColorView : public Component, public IMahjongGameDominoImagesViewComponent {
    Q_OBJECT
    OPTIONAL_FIELD(QColor, color, m_Color, Qt::white)

public:
    void StartIgnore();
    void MakeWhite();
    void StopIgnore();
    bool IsCanChange(const Picture& image) const override;

private:
    void OnCreate() override;

    bool m_IsLockColor = false;
    std::vector<Ref<Picture>> m_Images;
};

} // namespace Features::MahjongGame
