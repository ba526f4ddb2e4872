#include "engine/scene/QmlTypes.h"

#include "engine/core/Core.h"
#include "engine/core/Resources.h"
#include "engine/scene/Stage.h"

#include <QQmlEngine>

#include <mutex>
#include <ranges>

namespace Engine {

using Detail::QmlType;

namespace {

constexpr const char* Module = "Wayfarer";

struct Singleton {
    const char* Name;
    const QMetaObject* Meta;
    QMetaType Pointer;
    QObject* (*Create)(Container&);
};

/// Filled while the program loads, before Qt may be used.
struct Registry {
    std::unordered_map<const QMetaObject*, QmlType> Types;
    std::vector<Singleton> Singletons;
    std::vector<void (*)(QQmlEngine&)> Hooks;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

std::string NameOf(const char* given, const QMetaObject& meta)
{
    return std::string(given ? given : WithoutNamespace(meta.className()));
}

// qmlRegisterType would do the same as a template, at a cost to the compile time of every view.
void Register(const QmlType& type)
{
    const std::string name = NameOf(type.Name, *type.Meta);
    QQmlPrivate::RegisterType entry{};
    entry.typeId = type.Pointer;
    entry.objectSize = type.Size;
    entry.create = type.CreateAt;
    entry.noCreationReason = QStringLiteral("It is abstract");
    entry.uri = Module;
    entry.version = QTypeRevision::fromVersion(1, 0);
    entry.elementName = name.c_str();
    entry.metaObject = type.Meta;
    entry.parserStatusCast = type.ParserStatusOffset;
    entry.valueSourceCast = -1;
    entry.valueInterceptorCast = -1;
    entry.revision = QTypeRevision::zero();
    entry.finalizerCast = -1;
    QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &entry);
}

void Register(const Singleton& singleton)
{
    const std::string name = NameOf(singleton.Name, *singleton.Meta);
    QQmlPrivate::RegisterSingletonType entry{};
    entry.uri = Module;
    entry.version = QTypeRevision::fromVersion(1, 0);
    entry.typeName = name.c_str();
    entry.qObjectApi = [create = singleton.Create](QQmlEngine*, QJSEngine*) -> QObject* {
        try {
            return create(Stage::Current().Services());
        } catch (...) {
            LogUnhandled(std::current_exception());
            return nullptr;
        }
    };
    entry.instanceMetaObject = singleton.Meta;
    entry.typeId = singleton.Pointer;
    entry.revision = QTypeRevision::zero();
    QQmlPrivate::qmlregister(QQmlPrivate::SingletonRegistration, &entry);
}

/// The name of a template in a folder named "Kit" or "Controls"; empty for any other file. Of the two thousand
/// resources, few are such templates, so no path is made for the others.
std::string_view ControlName(std::string_view path)
{
    constexpr std::string_view extension = ".qml";
    if (!path.ends_with(extension))
        return {};
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string_view folders = path.substr(0, nameStart == 0 ? 0 : nameStart - 1);
    const std::string_view folder = folders.substr(folders.rfind('/') + 1);
    if (nameStart == 0 || (folder != "Kit" && folder != "Controls"))
        return {};
    return path.substr(nameStart, path.size() - nameStart - extension.size());
}

void RegisterControl(const std::string& name, const std::string& path)
{
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(Resources::Root().string() + '/' + path));
    if (Strings::Contains(Resources::ReadText(path).value_or(""), "pragma Singleton"))
        qmlRegisterSingletonType(url, Module, 1, 0, name.c_str());
    else
        qmlRegisterType(url, Module, 1, 0, name.c_str());
}

/// What a template may name, each told to Qt as a template first names it: of the 760 classes and controls, the title
/// and the first board name some 180. Telling Qt of all of them at the start took 12 million instructions, and made
/// its own registrations dearer, as Qt looks for a free place in its list of every type at each one.
struct Names {
    struct Entry {
        std::vector<const QmlType*> Types;
        std::vector<const Singleton*> Singletons;
        /// The control of that name, if any.
        std::string Control;
        /// Every template file of that name, wherever it is.
        std::vector<std::string> Files;
        bool IsKnown = false;
    };

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    Names()
    {
        for (const QmlType& type : TheRegistry().Types | std::views::values)
            ByName[NameOf(type.Name, *type.Meta)].Types.push_back(&type);
        for (const Singleton& singleton : TheRegistry().Singletons)
            ByName[NameOf(singleton.Name, *singleton.Meta)].Singletons.push_back(&singleton);
        constexpr std::string_view extension = ".qml";
        for (std::string& path : Resources::List("")) {
            if (!path.ends_with(extension))
                continue;
            const std::size_t nameStart = path.rfind('/') + 1;
            Entry& entry = ByName[path.substr(nameStart, path.size() - nameStart - extension.size())];
            if (!ControlName(path).empty())
                entry.Control = path;
            entry.Files.push_back(std::move(path));
        }
    }

    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> ByName;
};

Names& TheNames()
{
    static Names names;
    return names;
}

/// The registered classes of the object, most derived first.
std::vector<const QmlType*> TypesOf(const QObject& object)
{
    std::vector<const QmlType*> types;
    for (const QMetaObject* meta = object.metaObject(); meta; meta = meta->superClass()) {
        if (const QmlType* type = QmlTypes::Find(meta))
            types.push_back(type);
    }
    return types;
}

} // namespace

void Detail::AddQmlType(QmlType type)
{
    TheRegistry().Types.emplace(type.Meta, type);
}

void Detail::AddQmlSingleton(
    const char* name, const QMetaObject& meta, QMetaType pointer, QObject* (*create)(Container&))
{
    TheRegistry().Singletons.push_back({name, &meta, pointer, create});
}

void Detail::AddQmlEngineHook(void (*hook)(QQmlEngine&))
{
    TheRegistry().Hooks.push_back(hook);
}

void QmlTypes::Install(QQmlEngine& engine)
{
    static std::once_flag once;
    std::call_once(once, [] {
        // A template may import the module before it names anything of it.
        qmlRegisterModule(Module, 1, 0);
        TheNames();
    });
    for (const auto hook : TheRegistry().Hooks)
        hook(engine);
}

const std::vector<std::string>& QmlTypes::Introduce(std::string_view name)
{
    static const std::vector<std::string> none;
    auto& names = TheNames().ByName;
    const auto found = names.find(name);
    if (found == names.end())
        return none;
    Names::Entry& entry = found->second;
    if (!std::exchange(entry.IsKnown, true)) {
        for (const QmlType* type : entry.Types)
            Register(*type);
        for (const Singleton* singleton : entry.Singletons)
            Register(*singleton);
        if (!entry.Control.empty())
            RegisterControl(found->first, entry.Control);
    }
    return entry.Files;
}

bool QmlTypes::IsControl(std::string_view path)
{
    return !ControlName(path).empty();
}

const QmlType* QmlTypes::Find(const QMetaObject* meta)
{
    const auto found = TheRegistry().Types.find(meta);
    return found == TheRegistry().Types.end() ? nullptr : &found->second;
}

const QmlType* QmlTypes::Find(const std::type_info& type)
{
    for (const QmlType& candidate : TheRegistry().Types | std::views::values) {
        if (*candidate.Type == type)
            return &candidate;
    }
    return nullptr;
}

void QmlTypes::Inject(QObject& object, Container& container)
{
    auto types = TypesOf(object);
    std::erase_if(types, [](const QmlType* type) { return !type->Inject; });
    const auto inherited = std::ranges::unique(types,
        [](const QmlType* derived, const QmlType* base) { return *derived->ConstructType == *base->ConstructType; });
    types.erase(inherited.begin(), inherited.end());
    for (const QmlType* type : types | std::views::reverse)
        type->Inject(object, container);
}

bool QmlTypes::HasUpdate(const QObject& component)
{
    const auto types = TypesOf(component);
    return types.empty() || types.front()->HasUpdate;
}

} // namespace Engine
