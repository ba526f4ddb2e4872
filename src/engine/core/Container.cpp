/*
 * Finds the objects bound to a type, builds them when first needed and keeps them until the
 * container goes. Candidates gathers the matching bindings from the outermost parent inwards,
 * ResolveOne narrows them to one, and Provide returns the finished object or runs its factory. A
 * factory made by Binder::To opens a Request, whose parameters come back through ResolveOne or
 * ResolveMany, so building recurses. The two lists of work in progress are shared by all
 * containers and have no lock, so resolving must stay on one thread.
 */
#include "engine/core/Container.h"

namespace Engine {
namespace {

/// What is being built, outermost first.
std::vector<TypeId> g_Chain;
// Providers whose factories are running now. Meeting one of them again means that its object needs
// itself.
std::vector<const Detail::Provider*> g_Creating;

[[noreturn]] void Fail(std::string problem, TypeId type)
{
    // The chain is read before the throw, because unwinding destroys the Requests and each takes
    // its link away.
    std::string chain;
    for (const TypeId link : g_Chain)
        chain += std::string(link->Name) + " -> ";
    throw ResolutionException(problem + ": " + chain + std::string(type->Name));
}

// Narrows the list only if something matches, so a preference alone never empties it.
template <class Predicate>
void PreferIfAny(std::vector<Detail::Binding>& bindings, Predicate preferred)
{
    if (std::ranges::any_of(bindings, preferred))
        std::erase_if(bindings, std::not_fn(preferred));
}

} // namespace

Container::Container(Container* parent) : m_Parent(parent)
{
}

Container::~Container()
{
    // Only m_Objects keeps the objects from here on, so that they die newest first. Bindings stay usable meanwhile.
    for (auto& [contract, bindings] : m_Bindings) {
        for (auto& binding : bindings) {
            auto& single = binding.Source->Single;
            // An alias of an empty pointer: it still gives the address but owns nothing.
            single = std::shared_ptr<void>(std::shared_ptr<void>(), single.get());
        }
    }
    while (!m_Objects.empty()) {
        // The object is moved out and its slot removed first, so its destructor runs against a
        // list that is already consistent.
        const auto newest = std::move(m_Objects.back());
        m_Objects.pop_back();
    }
}

Detail::Provider& Container::AddProvider(std::function<std::shared_ptr<void>(Container&)> create,
    std::shared_ptr<void> single, std::initializer_list<std::pair<TypeId, void* (*)(void*)>> contracts)
{
    const auto provider = std::make_shared<Detail::Provider>();
    provider->Create = std::move(create);
    provider->Home = this;
    // A ready object needs no factory: Provide calls Create only while Single is null.
    if (single)
        m_Objects.push_back(provider->Single = std::move(single));
    // All contracts share one provider, so they lead to one object unless it is transient.
    for (const auto& [contract, toContract] : contracts) {
        provider->Contracts.push_back(contract);
        m_Bindings[contract].push_back({provider, toContract});
    }
    return *provider;
}

std::vector<Detail::Binding> Container::Candidates(TypeId contract, TypeId consumer, std::string_view id) const
{
    auto candidates = m_Parent ? m_Parent->Candidates(contract, consumer, id) : std::vector<Detail::Binding>();
    if (const auto found = m_Bindings.find(contract); found != m_Bindings.end()) {
        for (const auto& binding : found->second) {
            if (binding.Source->Id == id && (!binding.Source->Consumer || binding.Source->Consumer == consumer))
                candidates.push_back(binding);
        }
    }
    // Runs over the parent's bindings and this container's together, so an override in the parent
    // also hides ordinary bindings here.
    PreferIfAny(candidates, [](const Detail::Binding& binding) { return binding.Source->Overrides; });
    return candidates;
}

std::shared_ptr<void> Container::ResolveOne(TypeId contract, TypeId consumer, std::string_view id, bool required)
{
    auto candidates = Candidates(contract, consumer, id);
    // The nearest container with a candidate wins. Once only its bindings remain, the farther ones
    // match nothing and change nothing.
    for (const Container* nearest = this; nearest; nearest = nearest->m_Parent)
        PreferIfAny(candidates, [&](const Detail::Binding& binding) { return binding.Source->Home == nearest; });
    // Comes after nearness: a general binding in the child beats one in the parent made for this
    // consumer.
    PreferIfAny(candidates, [](const Detail::Binding& binding) { return binding.Source->Consumer != nullptr; });

    if (candidates.size() > 1)
        Fail("More than one binding", contract);
    if (!candidates.empty())
        return Provide(candidates.front());
    if (required)
        Fail(id.empty() ? "Missing binding" : "Missing binding with id '" + std::string(id) + "'", contract);
    return nullptr;
}

std::vector<void*> Container::ResolveMany(TypeId contract, TypeId consumer)
{
    std::vector<void*> objects;
    for (const auto& binding : Candidates(contract, consumer, {}))
        objects.push_back(Provide(binding).get());
    return objects;
}

std::shared_ptr<void> Container::Provide(const Detail::Binding& binding)
{
    Detail::Provider& provider = *binding.Source;
    auto object = provider.Single;
    if (!object) {
        if (std::ranges::count(g_Creating, &provider))
            Fail("Circular dependency", provider.Contracts.front());

        // A shared object is built in the container that bound it, even when a child asks, so it
        // can't pick up the child's bindings. A transient one is built and kept by the container
        // that was asked.
        Container& home = provider.Transient ? *this : *provider.Home;
        g_Creating.push_back(&provider);
        try {
            object = provider.Create(home);
        } catch (...) {
            // Without this, a later attempt after a failure would be reported as a circular
            // dependency.
            g_Creating.pop_back();
            throw;
        }
        g_Creating.pop_back();

        if (!object)
            Fail("A factory gave nothing", provider.Contracts.front());
        // Added after Create returns, so whatever it had built here stands earlier in the list and
        // dies later.
        home.m_Objects.push_back(object);
        if (!provider.Transient)
            provider.Single = object;
    }
    // Shares ownership of the whole object but points at its contract part, whose address can
    // differ under multiple inheritance.
    return {object, binding.ToContract(object.get())};
}

Container::Request::Request(Container& container, TypeId consumer, std::vector<Detail::Instance> extra)
    : m_Container(container), m_Consumer(consumer), m_Extra(std::move(extra))
{
    g_Chain.push_back(consumer);
}

Container::Request::~Request()
{
    g_Chain.pop_back();
}

std::shared_ptr<void> Container::Request::TakeExtra(TypeId type)
{
    const auto found = std::ranges::find(m_Extra, type, &Detail::Instance::Type);
    if (found == m_Extra.end())
        return nullptr;
    // Marks the argument as used, so the next request for this type gets the next one. The object
    // itself stays in the list, since Get returns a reference into it.
    found->Type = nullptr;
    return found->Object;
}

std::shared_ptr<void> Container::Request::One(TypeId type, std::string_view id, bool required)
{
    // An extra argument is matched by type alone, so it also comes before a binding with an id.
    if (auto extra = TakeExtra(type))
        return extra;
    return m_Container.ResolveOne(type, m_Consumer, id, required);
}

} // namespace Engine
