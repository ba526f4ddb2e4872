#pragma once

#include "engine/scene/pictures/PictureProvider.h"
#include "engine/scene/pictures/RasterItem.h"

#include <QColor>
#include <QQmlScriptString>

#include <algorithm>
#include <memory>

#include <string>

class QQmlExpression;

namespace Engine {

// Shows a picture source (see PictureProvider.h): tinted, partly filled or cut in nine slices.
class Picture : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER m_Source WRITE SetSource NOTIFY sourceChanged)
    // Multiplies the picture's colours; white leaves them as they are.
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool grey READ IsGrey WRITE SetGrey NOTIFY lookChanged)
    Q_PROPERTY(Fit fit MEMBER m_Fit NOTIFY lookChanged)
    // Above zero: the width of the edges that keep their size while the middle stretches.
    Q_PROPERTY(qreal border MEMBER m_Border NOTIFY lookChanged)
    // Rounds the corners, of an avatar for example.
    Q_PROPERTY(qreal radius MEMBER m_Radius NOTIFY lookChanged)
    Q_PROPERTY(FillMethod fillMethod MEMBER m_FillMethod NOTIFY lookChanged)
    Q_PROPERTY(float fillAmount READ FillAmount WRITE SetFillAmount NOTIFY fillAmountChanged)
    // The source is an SVG document of the item's size around what the item's function `elements()` returns. That is
    // called only when the item is about to be drawn, and again once something that it read has changed.
    Q_PROPERTY(bool drawsElements MEMBER m_DrawsElements NOTIFY lookChanged)
    // That document, as a template that draws elements spells it out, so that it is compiled with the template: made
    // from its text instead, it is compiled anew for each item. Read once, as the item is complete.
    Q_PROPERTY(QQmlScriptString document MEMBER m_Document)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    enum FillMethod {
        Horizontal, // uncovered from the left
        Vertical, // uncovered from the bottom
        Radial, // uncovered clockwise from the top
        Grow, // squeezed from the right; a border's round ends stay whole, and the amount fills between them
    };
    Q_ENUM(FillMethod)

    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    std::string Source() const { return m_Source.toStdString(); }
    void SetSource(const QString& source);
    void SetSource(const std::string& source) { SetSource(QString::fromStdString(source)); }
    void SetSource(const char* source) { SetSource(QString::fromUtf8(source)); }

    QColor Color() const { return m_Color; }
    void SetColor(const QColor& color);

    bool IsGrey() const { return m_IsGrey; }
    void SetGrey(bool isGrey);

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1
    // What a growing bar shows at any amount: its two round ends. The amount fills the width beyond them.
    qreal GrownEnds() const { return m_FillMethod == Grow ? std::min(2 * m_Border, width()) : 0; }

    /// Builds the document of elements that the picture's next drawing would build, if that is stale and the picture
    /// visible of its own; returns whether it did. For items made ahead, whose first layout would otherwise build
    /// them all in one frame.
    bool DrawElementsAhead();

signals:
    void sourceChanged();
    void colorChanged();
    void fillAmountChanged();
    void lookChanged();

protected:
    Plan PlanRaster(qreal scale) override;
    std::optional<Slices> SlicesNow(qreal scale) const override;
    bool IsRasterUnseen() const override { return GrowsInSlices() && m_FillAmount <= 0; }
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Measure();
    void DrawElements();
    // The part of the item that the picture covers at its amount.
    QRectF GrownArea() const;
    // A bar that grows, with edges that keep their size, is drawn from one raster at every amount.
    bool GrowsInSlices() const;
    PictureProvider::Request Ask(QSize pixels, QRect part = {}) const;
    QImage SlicedSource(QSize pixels) const;

    QString m_Source;
    QColor m_Color = Qt::white;
    bool m_IsGrey = false;
    Fit m_Fit = Contain;
    qreal m_Border = 0;
    qreal m_Radius = 0;
    FillMethod m_FillMethod = Horizontal;
    float m_FillAmount = 1;
    bool m_DrawsElements = false;
    QQmlScriptString m_Document;
    std::unique_ptr<QQmlExpression> m_Elements;
    bool m_AreElementsStale = false;
    /// The whole picture that passing rasters of a sliced one are cut from, while they pass.
    struct Passing {
        QString Source;
        QSize Pixels;
        QRgb Color = 0;
        bool IsGrey = false;
        QImage Image;
    };
    mutable Passing m_Passing;
};

} // namespace Engine
