/*
 * Reads the label slots of the product widget from template values and writes text through them.
 * Both readers pass the value through one helper, so a bare label and a full map take the same
 * path.
 */
#include "kestrel/template/payments/views/TextWithFormat.h"

#include "engine/scene/Field.h"

#include <QJSValue>

namespace Kestrel::Template::Features::Payments {
namespace {

QVariantMap MembersOf(const QVariant& given)
{
    // A value that arrives as a script object is unwrapped first; a value that is no map then
    // becomes the "text" member.
    const bool isScript = given.metaType() == QMetaType::fromType<QJSValue>();
    const QVariant value = isScript ? given.value<QJSValue>().toVariant() : given;
    return value.typeId() == QMetaType::QVariantMap ? value.toMap() : QVariantMap{{"text", value}};
}

} // namespace

void TextWithFormat::WriteWith(const std::string& format, const std::string& value, bool visible) const
{
    if (Text)
        SceneObject(Text.Get()).SetActive(visible);
    for (const SceneObject& object : RelatedObjects) {
        if (object)
            object.SetActive(visible);
    }
    if (Text && visible)
        Text->SetText(format.empty() ? value : Engine::Format(format, value));
}

void ReadField(const QVariant& value, TextWithFormat& slot)
{
    const QVariantMap members = MembersOf(value);
    // Emptied first, so a key missing from the new value leaves nothing of an earlier one.
    slot = {};
    slot.Format = members.value("format").toString().toStdString();
    if (members.contains("text"))
        Detail::ReadField(members["text"], slot.Text);
    if (members.contains("relatedObjects"))
        Detail::ReadField(members["relatedObjects"], slot.RelatedObjects);
}

void ReadField(const QVariant& value, TextWithLocalFormat& slot)
{
    // The cast picks the base overload; without it this function would call itself forever.
    ReadField(value, static_cast<TextWithFormat&>(slot));
    slot.LocalCurrencyFormat = MembersOf(value).value("localCurrencyFormat").toString().toStdString();
}

} // namespace Kestrel::Template::Features::Payments
