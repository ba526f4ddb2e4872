#include "kestrel/platform/localization/views/Texts.h"

#include "engine/scene/Registration.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/platform/localization/ModuleTexts.h"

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

} // namespace

REGISTER_QML_SINGLETON(Texts)

Texts::Texts() : QQmlPropertyMap(this, nullptr)
{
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
    // Set all at once: the map rebuilds its properties at every insertion of a new name.
    QVariantHash changes;
    const auto add = [&](const std::string& name, const std::string& text) {
        const QString key = QString::fromStdString(name);
        if (const QVariant shown = QString::fromStdString(text); value(key) != shown)
            changes.insert(key, shown);
    };

    if (const auto service = Static<TextsSource>().Service.lock()) {
        for (const std::string& name : service->AllNames())
            add(name, GetTemplate(name));
    } else {
        for (const LocalizationObject& text : ModuleTexts::All())
            add(text.Key, EnglishOf(text));
    }
    insert(changes);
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
