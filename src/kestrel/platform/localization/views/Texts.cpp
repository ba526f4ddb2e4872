#include "kestrel/platform/localization/views/Texts.h"

#include "engine/scene/Registration.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/ModuleTexts.h"

#include <private/qmetaobject_p.h>
#include <private/qobject_p.h>
#include <private/qqmldata_p.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace Kestrel::Platform::Localization {
namespace {

struct TextsSource : Owner {
    std::weak_ptr<ILocalizationService> Service;
    Event<> Changed;
};

std::string EnglishOf(const LocalizationObject& text)
{
    const LocalizationRecord* record = text.Find(SystemLanguage::English);
    return record ? record->Text : std::string();
}

FormatArgument ToArgument(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::Double: return value.toDouble();
    default: return value.toString();
    }
}

/// The description of a class of texts with these names, written as Qt's builder of classes writes it in the tenth
/// revision of its form: the class's name, the signal, then each name a read-only string that the signal announces.
/// The builder took 4,000 instructions a name, some seven hundred at every start. Like the builder's, it is never
/// freed.
QAbstractDynamicMetaObject* Describe(const std::vector<QByteArray>& names)
{
    static_assert(QMetaObjectPrivate::OutputRevision == 10, "the description is written in the tenth revision");

    // The strings: their offsets from the table's start and their lengths, then their letters, each ended by a zero.
    std::vector<QByteArrayView> strings{Texts::staticMetaObject.className(), "textsChanged", ""};
    strings.insert(strings.end(), names.begin(), names.end());
    const std::size_t tableBytes = strings.size() * 2 * sizeof(uint);
    std::size_t bytes = tableBytes;
    for (const QByteArrayView string : strings)
        bytes += static_cast<std::size_t>(string.size()) + 1;
    auto* table = new uint[(bytes + sizeof(uint) - 1) / sizeof(uint)];
    std::size_t offset = tableBytes;
    for (std::size_t index = 0; index < strings.size(); ++index) {
        const auto length = static_cast<std::size_t>(strings[index].size());
        table[2 * index] = static_cast<uint>(offset);
        table[2 * index + 1] = static_cast<uint>(length);
        char* letters = reinterpret_cast<char*>(table) + offset;
        std::memcpy(letters, strings[index].data(), length);
        letters[length] = '\0';
        offset += length + 1;
    }

    // The header, the signal, its return type, the properties and the end.
    constexpr uint HeaderInts = 14;
    constexpr uint Parameters = HeaderInts + QMetaObjectPrivate::IntsPerMethod;
    constexpr uint Properties = Parameters + 1;
    const auto count = static_cast<uint>(names.size());
    const uint end = Properties + count * QMetaObjectPrivate::IntsPerProperty;
    auto* data = new uint[end + 1];
    const uint header[HeaderInts] = {QMetaObjectPrivate::OutputRevision, 0, 0, HeaderInts, 1, HeaderInts, count,
        Properties, 0, end, 0, end, DynamicMetaObject, 1};
    std::copy(std::begin(header), std::end(header), data);
    // Named 1, without arguments, their types at `Parameters`, the empty tag, a public signal, and its types' place
    // among the metatypes after the properties' and the class's own.
    const uint signal[] = {1, 0, Parameters, 2, AccessPublic | MethodSignal, count + 1};
    std::copy(std::begin(signal), std::end(signal), data + HeaderInts);
    data[Parameters] = QMetaType::Void;
    for (uint property = 0; property < count; ++property) {
        const uint described[] = {3 + property, QMetaType::QString, Readable | Scriptable, 0, 0};
        std::copy(std::begin(described), std::end(described), data + Properties + property * 5);
    }
    data[end] = 0;

    auto* types = new const QtPrivate::QMetaTypeInterface*[count + 2];
    std::fill_n(types, count, QMetaType::fromType<QString>().iface());
    types[count] = nullptr;
    types[count + 1] = QMetaType::fromType<void>().iface();

    auto* description = new QAbstractDynamicMetaObject;
    QMetaObject& meta = *description;
    meta.d.superdata = &Texts::staticMetaObject;
    meta.d.stringdata = table;
    meta.d.data = data;
    meta.d.static_metacall = nullptr;
    meta.d.relatedMetaObjects = nullptr;
    meta.d.metaTypes = types;
    meta.d.extradata = nullptr;
    return description;
}

/// The class of texts with these names. Qt keeps what it learns of a class by the address of its description for as
/// long as the process runs, so every set of texts with the same names shares one. Qt asks a class made while the
/// program runs for a name that it lacks, which this one answers with none.
const QMetaObject* DescriptionOf(const std::vector<QByteArray>& names)
{
    static std::mutex guard;
    static auto& known = *new std::map<std::vector<QByteArray>, QAbstractDynamicMetaObject*>();
    const std::scoped_lock lock(guard);
    QAbstractDynamicMetaObject*& description = known[names];
    if (!description)
        description = Describe(names);
    return description;
}

/// What the class has already: a text of that name would hide it.
bool IsTaken(const QByteArray& name)
{
    // Gathered once: some seven hundred names are asked about at every start.
    static const std::set<QByteArray> taken = [] {
        std::set<QByteArray> names;
        const QMetaObject& meta = Texts::staticMetaObject;
        for (int property = 0; property < meta.propertyCount(); ++property)
            names.insert(meta.property(property).name());
        for (int method = 0; method < meta.methodCount(); ++method)
            names.insert(meta.method(method).name());
        return names;
    }();
    return taken.contains(name);
}

} // namespace

/// The texts as properties of the object. QML's general map of values builds a class with a signal and a property for
/// each name, 20,000 instructions a text at every start; this one has one signal for all, as they change together.
class Texts::Properties final : public QDynamicMetaObjectData {
public:
    Properties() : m_Description(DescriptionOf({})) {}

    /// Announces the change when any text is new, or any that was read is different. Without `values` a text is read
    /// from the service as it is first asked for: a start's templates ask for a few dozen of some seven hundred.
    void Update(Texts& texts, std::vector<std::string> names, const std::vector<std::string>* values)
    {
        bool isChanged = false;
        const std::size_t known = m_Names.size();
        for (std::size_t index = 0; index < names.size(); ++index) {
            std::string& name = names[index];
            std::optional<QString> shown;
            if (values)
                shown = QString::fromStdString((*values)[index]);
            if (const auto found = m_Places.find(name); found != m_Places.end()) {
                std::optional<QString>& value = m_Values[found->second];
                // What nobody has read yet nobody shows.
                if (value && !shown)
                    shown = QString::fromStdString(GetTemplate(name));
                isChanged |= value && shown && *value != *shown;
                value = std::move(shown);
            } else if (QByteArray key = QByteArray::fromStdString(name); !IsTaken(key)) {
                m_Places.emplace(name, m_Values.size());
                m_Names.push_back(std::move(key));
                m_Keys.push_back(std::move(name));
                m_Values.push_back(std::move(shown));
                isChanged = true;
            }
        }
        if (m_Names.size() != known) {
            // Those who knew the object look it up anew; the names known before keep their places.
            m_Description = DescriptionOf(m_Names);
            if (QQmlData* data = QQmlData::get(&texts))
                data->propertyCache.reset();
        }
        if (isChanged)
            QMetaObject::activate(&texts, m_Description, 0, nullptr);
    }

    QMetaObject* toDynamicMetaObject(QObject*) override { return const_cast<QMetaObject*>(m_Description); }

    int metaCall(QObject* object, QMetaObject::Call call, int id, void** arguments) override
    {
        const int property = id - m_Description->propertyOffset();
        const bool isText = property >= 0 && property < static_cast<int>(m_Values.size());
        if (call == QMetaObject::ReadProperty && isText) {
            std::optional<QString>& value = m_Values[static_cast<std::size_t>(property)];
            if (!value)
                value = QString::fromStdString(GetTemplate(m_Keys[static_cast<std::size_t>(property)]));
            *static_cast<QString*>(arguments[0]) = *value;
            return -1;
        }
        if (isText && call != QMetaObject::InvokeMetaMethod)
            return -1;
        if (call == QMetaObject::InvokeMetaMethod && id >= m_Description->methodOffset()) {
            QMetaObject::activate(object, m_Description, id - m_Description->methodOffset(), arguments);
            return -1;
        }
        return object->qt_metacall(call, id, arguments);
    }

private:
    const QMetaObject* m_Description;
    std::vector<QByteArray> m_Names;
    std::vector<std::string> m_Keys;
    std::vector<std::optional<QString>> m_Values;
    std::unordered_map<std::string, std::size_t> m_Places;
};

REGISTER_QML_SINGLETON(Texts)

Texts::Texts() : m_Properties(new Properties)
{
    // The object's data owns it from here on, and deletes it with the object.
    d_ptr->metaObject = m_Properties;
    Static<TextsSource>().Changed.Subscribe(this, &Texts::Refresh);
    Refresh();
}

void Texts::Follow(const std::shared_ptr<ILocalizationService>& service)
{
    auto& source = Static<TextsSource>();
    const auto raiseChanged = [&source] { source.Changed.SafeInvoke(); };

    source.Service = service;
    service->OnSystemLanguageChanged.Subscribe(&source, raiseChanged);
    service->OnLocalizationConfigAssetAdded.Subscribe(&source, raiseChanged);
    service->OnOverrideProcessorsChanged.Subscribe(&source, raiseChanged);
    raiseChanged();
}

std::string Texts::GetTemplate(const std::string& name)
{
    std::string text;
    if (const auto service = Static<TextsSource>().Service.lock()) {
        text = service->GetTextTemplate(name);
    } else {
        const auto& all = ModuleTexts::All();
        if (const auto found = std::ranges::find(all, name, &LocalizationObject::Key); found != all.end())
            text = EnglishOf(*found);
    }
    return text.empty() ? name : text;
}

// It follows the same service as the texts.
std::string AmountText(const FormatArgument& amount, std::string_view format)
{
    const auto service = Static<TextsSource>().Service.lock();
    return AmountText(amount, service ? service->CurrentLanguage() : SystemLanguage::English, format);
}

std::string FramedAmountText(std::string_view frame, const FormatArgument& amount, std::string_view format)
{
    const std::string text = AmountText(amount, format);
    return frame.empty() ? text : Format(frame, text);
}

std::string ProgressText(const FormatArgument& count, const FormatArgument& of)
{
    const auto service = Static<TextsSource>().Service.lock();
    return ProgressText(count, of, service ? service->CurrentLanguage() : SystemLanguage::English);
}

std::string PercentText(const FormatArgument& percent, std::string_view format)
{
    return Texts::Get("percent", AmountText(percent, format));
}

void Texts::Refresh()
{
    if (const auto service = Static<TextsSource>().Service.lock()) {
        m_Properties->Update(*this, service->AllNames(), nullptr);
        return;
    }
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const LocalizationObject& text : ModuleTexts::All()) {
        names.push_back(text.Key);
        values.push_back(EnglishOf(text));
    }
    m_Properties->Update(*this, std::move(names), &values);
}

QString Texts::format(const QString& text, const QVariant& first, const QVariant& second, const QVariant& third,
    const QVariant& fourth) const
{
    std::vector<FormatArgument> arguments;
    for (const QVariant& argument : {first, second, third, fourth}) {
        if (argument.isValid())
            arguments.push_back(ToArgument(argument));
    }
    return QString::fromStdString(StringParamsUtility::ApplyParamsToString(text.toStdString(), arguments));
}

} // namespace Kestrel::Platform::Localization
