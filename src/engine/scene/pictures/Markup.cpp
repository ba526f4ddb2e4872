/*
 * Splits marked-up text into plain text and format ranges in one pass over its tags. An opening
 * tag appends a range of no length; its closing tag, or the end of the source, sets the length.
 * Positions count in the plain text.
 */
#include "engine/scene/pictures/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace Engine {

namespace {

// A colour that Qt can't read gives an empty format: its tag leaves the text without effect.
QTextCharFormat FormatOf(const QString& tag, QString value)
{
    value.remove(u'"');
    QTextCharFormat format;
    if (tag == u"b")
        format.setFontWeight(QFont::Bold);
    else if (tag == u"i")
        format.setFontItalic(true);
    else if (tag == u"u")
        format.setFontUnderline(true);
    else if (tag == u"link")
        format.setAnchorHref(value);
    else if (const QColor color(value); color.isValid())
        format.setForeground(color);
    return format;
}

} // namespace

Markup Markup::Parse(const QString& source)
{
    static const QRegularExpression tagPattern(QStringLiteral("<(/?)(b|i|u|color|link)(?:=([^<>]*))?>"));

    struct OpenTag {
        QString Name;
        // An index, since appending to the formats may move them.
        qsizetype Format;
    };
    std::vector<OpenTag> open;
    Markup markup;
    const auto close = [&markup](const OpenTag& tag) {
        auto& range = markup.Formats[tag.Format];
        range.length = static_cast<int>(markup.Text.size()) - range.start;
    };

    qsizetype cursor = 0;
    for (const QRegularExpressionMatch& match : tagPattern.globalMatch(source)) {
        markup.Text += QStringView(source).sliced(cursor, match.capturedStart() - cursor);
        cursor = match.capturedEnd();

        const QString name = match.captured(2);
        if (match.capturedLength(1) == 0) {
            open.push_back({name, markup.Formats.size()});
            markup.Formats.append({static_cast<int>(markup.Text.size()), 0, FormatOf(name, match.captured(3))});
            continue;
        }
        // Tags may overlap: only the innermost of this name closes, and with none open the closing
        // tag is just dropped.
        const auto innermost = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::Name);
        if (innermost != open.rend()) {
            close(*innermost);
            // A reverse iterator's base lies one element further on, hence the step.
            open.erase(std::next(innermost).base());
        }
    }
    markup.Text += QStringView(source).sliced(cursor);
    std::ranges::for_each(open, close);
    return markup;
}

} // namespace Engine
