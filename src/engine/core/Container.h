#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Owner.h"
#include "engine/core/TypeName.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

class Container;

/// A binding is missing or ambiguous, or objects need each other. The message names the chain.
struct ResolutionException : Exception {
    using Exception::Exception;
};

/// A parameter that is resolved when first used: for a service that is bound later, or to break a cycle.
template <class T>
class Lazy {
public:
    Lazy() = default;
    explicit Lazy(Container& container) : m_Container(&container) {}

    T& operator*() const;
    T* operator->() const { return &**this; }
    /// Null while nothing is bound.
    T* TryGet() const;

private:
    Container* m_Container = nullptr;
    mutable T* m_Value = nullptr;
};

template <std::size_t Size>
struct BindingId {
    constexpr BindingId(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
    char Text[Size]{};
};

/// A parameter that asks for the binding made `WithId`: `Named<"fallback", IConfigSource> source`.
template <BindingId Id, class T>
struct Named {
    T& Value;
};

namespace Detail {

/// An object together with the type it was asked for or given as.
struct Instance {
    TypeId Type = nullptr;
    std::shared_ptr<void> Object;
};

struct Provider {
    std::function<std::shared_ptr<void>(Container&)> Create;
    std::shared_ptr<void> Single;
    Container* Home = nullptr;
    std::vector<TypeId> Contracts;
    TypeId Consumer = nullptr;
    std::string Id;
    bool Transient = false;
    bool Overrides = false;
};

struct Binding {
    std::shared_ptr<Provider> Source;
    void* (*ToContract)(void*);
};

template <class Concrete, class Contract>
void* Upcast(void* object)
{
    return static_cast<Contract*>(static_cast<Concrete*>(object));
}

template <class T>
Instance MakeArgument(T&& value);

} // namespace Detail

/// Refines the binding that was just made.
class BindingOptions {
public:
    explicit BindingOptions(Detail::Provider& provider) : m_Provider(provider) {}

    /// A new object for every request, instead of one for all.
    BindingOptions& AsTransient()
    {
        m_Provider.Transient = true;
        return *this;
    }
    /// Only for this class, for which it beats a general binding.
    template <class Consumer>
    BindingOptions& WhenInjectedInto()
    {
        m_Provider.Consumer = TypeIdOf<Consumer>();
        return *this;
    }
    BindingOptions& WithId(std::string id)
    {
        m_Provider.Id = std::move(id);
        return *this;
    }
    /// For tests: hides every other binding of these contracts, earlier or later.
    BindingOptions& AsOverride()
    {
        m_Provider.Overrides = true;
        return *this;
    }

private:
    Detail::Provider& m_Provider;
};

template <class... Contracts>
class Binder;

/// Builds objects and hands them what they ask for.
///
///     container.Bind<ILivesSystem, IParticipant>().To<LivesSystem>();
///     container.Bind<Logger>().FromValue(logger).WhenInjectedInto<LivesSystem>();
///
/// The parameters of a class's constructor, and of its `Construct` method if it has one, are resolved by type:
///
///     T&, std::shared_ptr<T>   required        T*               optional
///     T (by value)             a copy          std::vector<T*>  every binding, in binding order
///     Container&               the container   Lazy<T>, Named<"id", T>
///
/// Extra arguments come before bindings, each used once, matched by exact type: an lvalue that can't be copied
/// or is polymorphic is passed by reference, anything else is copied. Everything the container made lives
/// until the container dies, and dies in reverse order of creation.
class Container {
public:
    /// A child sees its parent's bindings and must die first.
    explicit Container(Container* parent = nullptr);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    template <class... Contracts>
    [[nodiscard]] Binder<Contracts...> Bind()
    {
        return Binder<Contracts...>(*this);
    }

    template <class T>
    T& Resolve(std::string_view id = {})
    {
        return *ResolveShared<T>(id);
    }
    template <class T>
    std::shared_ptr<T> ResolveShared(std::string_view id = {})
    {
        return std::static_pointer_cast<T>(ResolveOne(TypeIdOf<T>(), nullptr, id, true));
    }
    template <class T>
    T* TryResolve(std::string_view id = {})
    {
        return static_cast<T*>(ResolveOne(TypeIdOf<T>(), nullptr, id, false).get());
    }
    template <class T>
    std::vector<T*> ResolveAll(TypeId consumer = nullptr)
    {
        std::vector<T*> objects;
        for (void* object : ResolveMany(TypeIdOf<T>(), consumer))
            objects.push_back(static_cast<T*>(object));
        return objects;
    }
    template <class T>
    bool HasBinding() const
    {
        return !Candidates(TypeIdOf<T>(), nullptr, {}).empty();
    }

    /// Builds a T that belongs to the caller.
    template <class T, class... Extra>
    [[nodiscard]] std::shared_ptr<T> Instantiate(Extra&&... extra)
    {
        return Build<T>({Detail::MakeArgument(std::forward<Extra>(extra))...});
    }
    /// Builds a T that the container keeps.
    template <class T, class... Extra>
    T& Create(Extra&&... extra)
    {
        const auto object = Instantiate<T>(std::forward<Extra>(extra)...);
        m_Objects.push_back(object);
        return *object;
    }
    /// Calls the object's `Construct`, if it has one.
    template <class T, class... Extra>
    void Inject(T& object, Extra&&... extra);

private:
    template <class...>
    friend class Binder;
    class Request;
    template <class Self>
    struct Parameter;

    template <class T>
    std::shared_ptr<T> Build(std::vector<Detail::Instance> extra);
    template <class T, std::size_t... Index>
    static T* New(Request& request, std::index_sequence<Index...>);
    template <class T, class Result, class Declaring, class... Args>
    static void CallConstruct(Request& request, T& object, Result (Declaring::*method)(Args...));

    Detail::Provider& AddProvider(std::function<std::shared_ptr<void>(Container&)> create, std::shared_ptr<void> single,
        std::initializer_list<std::pair<TypeId, void* (*)(void*)>> contracts);
    std::vector<Detail::Binding> Candidates(TypeId contract, TypeId consumer, std::string_view id) const;
    std::shared_ptr<void> ResolveOne(TypeId contract, TypeId consumer, std::string_view id, bool required);
    std::vector<void*> ResolveMany(TypeId contract, TypeId consumer);
    std::shared_ptr<void> Provide(const Detail::Binding& binding);

    Container* m_Parent;
    std::unordered_map<TypeId, std::vector<Detail::Binding>> m_Bindings;
    std::vector<std::shared_ptr<void>> m_Objects;
};

template <class... Contracts>
class Binder {
public:
    explicit Binder(Container& container) : m_Container(container) {}

    /// One Concrete, built when first asked for, behind all the contracts.
    template <class Concrete, class... Extra>
    BindingOptions To(Extra&&... extra)
    {
        const std::vector<Detail::Instance> arguments{Detail::MakeArgument(std::forward<Extra>(extra))...};
        return Add<Concrete>(
            [arguments](Container& container) -> std::shared_ptr<void> { return container.Build<Concrete>(arguments); },
            nullptr);
    }

    /// The first contract is the class itself.
    template <class... Extra>
    BindingOptions ToSelf(Extra&&... extra)
    {
        return To<std::tuple_element_t<0, std::tuple<Contracts...>>>(std::forward<Extra>(extra)...);
    }

    /// Shares the object with the container.
    template <class Concrete>
    BindingOptions FromInstance(std::shared_ptr<Concrete> object)
    {
        if (!object)
            throw ArgumentNullException("Can't bind an empty " + std::string(TypeName<Concrete>()));
        return Add<Concrete>(nullptr, std::move(object));
    }

    /// Refers to an object that outlives its users.
    template <class Concrete>
    BindingOptions FromReference(Concrete& object)
    {
        return Add<Concrete>(nullptr, std::shared_ptr<void>(std::shared_ptr<void>(), &object));
    }

    template <class Concrete>
    BindingOptions FromValue(Concrete value)
    {
        return FromInstance(MakeShared<Concrete>(std::move(value)));
    }

    /// `factory(Container&)` returns a `std::shared_ptr`.
    template <class Factory>
    BindingOptions FromMethod(Factory factory)
    {
        return Add<typename std::invoke_result_t<Factory, Container&>::element_type>(std::move(factory), nullptr);
    }

private:
    template <class Concrete>
    BindingOptions Add(std::function<std::shared_ptr<void>(Container&)> create, std::shared_ptr<void> single)
    {
        return BindingOptions(m_Container.AddProvider(
            std::move(create), std::move(single), {{TypeIdOf<Contracts>(), &Detail::Upcast<Concrete, Contracts>}...}));
    }

    Container& m_Container;
};

/// The building of one object: finds its parameters and keeps the temporaries among them.
class Container::Request {
public:
    Request(Container& container, TypeId consumer, std::vector<Detail::Instance> extra);
    Request(const Request&) = delete;
    ~Request();

    template <class T>
    T& Get()
    {
        if (const auto extra = TakeExtra(TypeIdOf<T>()))
            return *static_cast<T*>(extra.get());
        return Find(std::type_identity<std::remove_cv_t<T>>());
    }

private:
    template <class T>
    T& Find(std::type_identity<T>)
    {
        return *static_cast<T*>(One(TypeIdOf<T>(), {}, true).get());
    }
    Container& Find(std::type_identity<Container>) { return m_Container; }
    template <class T>
    T*& Find(std::type_identity<T*>)
    {
        return Keep(static_cast<T*>(One(TypeIdOf<T>(), {}, false).get()));
    }
    template <class T>
    std::shared_ptr<T>& Find(std::type_identity<std::shared_ptr<T>>)
    {
        return Keep(std::static_pointer_cast<T>(One(TypeIdOf<T>(), {}, true)));
    }
    template <class T>
    std::vector<T*>& Find(std::type_identity<std::vector<T*>>)
    {
        return Keep(m_Container.ResolveAll<T>(m_Consumer));
    }
    template <class T>
    Lazy<T>& Find(std::type_identity<Lazy<T>>)
    {
        return Keep(Lazy<T>(m_Container));
    }
    template <BindingId Id, class T>
    Named<Id, T>& Find(std::type_identity<Named<Id, T>>)
    {
        return Keep(Named<Id, T>{*static_cast<T*>(One(TypeIdOf<T>(), Id.Text, true).get())});
    }

    template <class T>
    T& Keep(T value)
    {
        const auto kept = std::make_shared<T>(std::move(value));
        m_Temporaries.push_back(kept);
        return *kept;
    }

    std::shared_ptr<void> TakeExtra(TypeId type);
    std::shared_ptr<void> One(TypeId type, std::string_view id, bool required);

    Container& m_Container;
    TypeId m_Consumer;
    std::vector<Detail::Instance> m_Extra;
    std::vector<std::shared_ptr<void>> m_Temporaries;
};

/// Turns into whatever a constructor of Self asks for, which is how its parameter types are found.
template <class Self>
struct Container::Parameter {
    Request& Source;

    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, Self>)
    operator T&() const
    {
        return Source.Get<T>();
    }
};

template <class T, std::size_t... Index>
T* Container::New(Request& request, std::index_sequence<Index...>)
{
    if constexpr (requires { new T((void(Index), Parameter<T>{request})...); }) {
        return new T((void(Index), Parameter<T>{request})...);
    } else if constexpr (sizeof...(Index) < 32 && !std::is_abstract_v<T>) {
        return New<T>(request, std::make_index_sequence<sizeof...(Index) + 1>());
    } else {
        static_assert(sizeof(T) == 0, "The container needs a concrete class with one public constructor");
        return nullptr;
    }
}

template <class T, class Result, class Declaring, class... Args>
void Container::CallConstruct(Request& request, T& object, Result (Declaring::*method)(Args...))
{
    (object.*method)(request.Get<std::remove_reference_t<Args>>()...);
}

template <class T>
std::shared_ptr<T> Container::Build(std::vector<Detail::Instance> extra)
{
    Request request(*this, TypeIdOf<T>(), std::move(extra));
    std::shared_ptr<T> object(New<T>(request, std::index_sequence<>()));
    if constexpr (requires { &T::Construct; })
        CallConstruct(request, *object, &T::Construct);
    return object;
}

template <class T, class... Extra>
void Container::Inject([[maybe_unused]] T& object, [[maybe_unused]] Extra&&... extra)
{
    if constexpr (requires { &T::Construct; }) {
        Request request(*this, TypeIdOf<T>(), {Detail::MakeArgument(std::forward<Extra>(extra))...});
        CallConstruct(request, object, &T::Construct);
    }
}

template <class T>
Detail::Instance Detail::MakeArgument(T&& value)
{
    using Value = std::decay_t<T>;
    if constexpr (std::is_same_v<Value, const char*>)
        return MakeArgument(std::string(value));
    else if constexpr (std::is_lvalue_reference_v<T>
        && (std::is_polymorphic_v<Value> || !std::is_copy_constructible_v<Value>))
        return {TypeIdOf<Value>(), std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<Value*>(&value))};
    else
        return {TypeIdOf<Value>(), MakeShared<Value>(std::forward<T>(value))};
}

template <class T>
T& Lazy<T>::operator*() const
{
    if (!m_Container)
        throw ResolutionException(std::string(TypeName<T>()) + " was not injected");
    if (!m_Value)
        m_Value = &m_Container->Resolve<T>();
    return *m_Value;
}

template <class T>
T* Lazy<T>::TryGet() const
{
    if (!m_Value && m_Container)
        m_Value = m_Container->TryResolve<T>();
    return m_Value;
}

} // namespace Engine
