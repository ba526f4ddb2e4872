#pragma once

#include "engine/scene/pictures/RasterItem.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>

#include <memory>
#include <optional>
#include <string>

class QTextLayout;

namespace Engine {

// Text with an outline and a drop shadow that shrinks to fit the size it is given.
// It is plain unless `rich` is set (see Markup.h), so text from outside cannot restyle it.
class TextLabel : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool rich MEMBER m_IsRich NOTIFY layoutChanged)
    Q_PROPERTY(bool wrap MEMBER m_Wraps NOTIFY layoutChanged)
    Q_PROPERTY(QString family MEMBER m_Family NOTIFY layoutChanged)
    Q_PROPERTY(bool bold MEMBER m_IsBold NOTIFY layoutChanged)
    Q_PROPERTY(int size MEMBER m_Size NOTIFY layoutChanged)
    Q_PROPERTY(int minimumSize MEMBER m_MinimumSize NOTIFY layoutChanged)
    // Both take the values of Text.Align….
    Q_PROPERTY(int horizontalAlignment MEMBER m_HorizontalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(int verticalAlignment MEMBER m_VerticalAlignment NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_OutlineColor NOTIFY lookChanged)
    Q_PROPERTY(QColor shadowColor MEMBER m_ShadowColor NOTIFY lookChanged)

public:
    explicit TextLabel(QQuickItem* parent = nullptr);
    ~TextLabel() override;

    std::string Text() const { return m_Text.toStdString(); }
    void SetText(const QString& text);
    void SetText(const std::string& text) { SetText(QString::fromStdString(text)); }
    void SetText(const char* text) { SetText(QString::fromUtf8(text)); }

    QColor Color() const { return m_Color; }
    void SetColor(const QColor& color);

    // The font size after shrinking.
    int FittedSize() const { return m_FittedSize; }

    // Where a character stands in the label. `index` counts UTF-16 units and leaves tags out.
    std::optional<QRectF> CharacterBox(int index) const;

    std::optional<std::string> LinkAt(QPointF point) const;

    // How many rasters of labels have had their letters outlined and painted, in all windows.
    static long long Painted();

signals:
    void textChanged();
    void colorChanged();
    void layoutChanged();
    void lookChanged();
    // The characters have moved.
    void laidOut();
    void linkActivated(const QString& address);

protected:
    Plan PlanRaster(qreal scale) override;
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LayOut();
    // Shows `text` without laying it out, where it only changes digits of the one that is shown and the font sets them
    // plainly, each glyph its own advance after the last, as a count does.
    bool CountTo(const QString& text);
    const QList<QGlyphRun>& Runs();
    // Breaks the text into lines at a font size and returns the room that they take.
    QSizeF BreakLines(int fontSize, qreal lineWidth);
    void ShrinkToFit(qreal lineWidth);
    void Align();

    QString m_Text;
    /// What it showed when it was first rasterised; null until then.
    std::optional<QString> m_FirstRasterisedText;
    bool m_IsRich = false;
    bool m_Wraps = false;
    QString m_Family;
    bool m_IsBold = true;
    int m_Size = 44;
    int m_MinimumSize = 28;
    int m_HorizontalAlignment = Qt::AlignHCenter;
    int m_VerticalAlignment = Qt::AlignVCenter;
    QColor m_Color = Qt::black;
    QColor m_OutlineColor = Qt::transparent;
    QColor m_ShadowColor = Qt::transparent;

    std::unique_ptr<QTextLayout> m_Layout;
    // What the layout shows, read from it as it is first asked for, with the glyphs of a count put in.
    QList<QGlyphRun> m_Runs;
    // The layout shows the text as it is, on one line at its own size, so a count may put its digits in.
    bool m_MayCount = false;
    // The runs show a count that the layout was not given: they place its glyphs.
    bool m_IsCounted = false;
    // Where the font is known to set digits plainly beside each other: beside these too.
    std::optional<QString> m_PlainNeighbours;
    int m_FittedSize = 0;
    QRectF m_TextArea;
    bool m_IsLayingOut = false;
    std::optional<std::string> m_PressedLink;
};

} // namespace Engine
