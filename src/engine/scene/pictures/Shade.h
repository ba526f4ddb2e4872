#pragma once

#include <QColor>
#include <QQuickItem>

namespace Engine {

// A rectangle of one colour, most often see-through, that darkens what lies behind a popup. It looks like a Rectangle,
// but the software renderer fills it without handing the work to other threads, however much of the screen it covers.
//
//     Shade { anchors.fill: parent; color: Theme.dim }
class Shade : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)

public:
    explicit Shade(QQuickItem* parent = nullptr);

    QColor Color() const { return m_Color; }
    void SetColor(const QColor& color);

signals:
    void colorChanged();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    QColor m_Color = Qt::black;
};

} // namespace Engine
