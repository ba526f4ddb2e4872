#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace Engine {

// A text with its tags taken out: <b>, <i>, <u>, <color=name or #rrggbb> and <link=address>.
// Anything else between angle brackets is text, and a tag left open lasts to the end.
struct Markup {
    QString Text;
    QList<QTextLayout::FormatRange> Formats; // a link's address is its format's anchorHref

    static Markup Parse(const QString& source);
};

} // namespace Engine
