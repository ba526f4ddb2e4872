#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Engine {

class Owner;

namespace Detail {

struct Flow;

/// What outlives an owner, so that flows, subscriptions and weak handles can tell that it is gone.
struct Lifetime {
    bool Ended = false;
    int Pins = 0; ///< How many of the owner's flows and handlers are on the call stack.
    Owner* PendingDeletion = nullptr; ///< Deleted when the last pin goes.
    std::vector<Flow*> Flows;
};

/// Holds back the deletion of an owner while its code is running.
class Pin {
public:
    explicit Pin(std::shared_ptr<Lifetime> lifetime);
    /// For a lifetime that the caller keeps for as long as the pin lives: it takes no share of it.
    explicit Pin(Lifetime& lifetime);
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin();

private:
    std::shared_ptr<Lifetime> m_Kept;
    Lifetime* m_Lifetime;
};

} // namespace Detail

/// Base of every object that has member coroutines or subscribes to events. When it dies its waiting
/// flows are destroyed (their guards run, their awaiters are cancelled) and its subscriptions lapse.
///
/// Deleting an owner ends its lifetime before any destructor runs, and waits for its running code to
/// return. So create owners with `MakeShared`, `std::make_unique` or the container. One that is held by
/// value calls `EndLifetime()` in its destructor if its guards use its members.
class Owner {
public:
    Owner();
    /// A copy is a new owner: flows and subscriptions stay with the original.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner();

    void EndLifetime();
    bool HasEnded() const { return m_Lifetime->Ended; }
    const std::shared_ptr<Detail::Lifetime>& GetLifetime() const { return m_Lifetime; }

    static void operator delete(Owner* owner, std::destroying_delete_t);
    static void operator delete(void* memory) { ::operator delete(memory); }

private:
    std::shared_ptr<Detail::Lifetime> m_Lifetime;
};

/// Like `std::make_shared`, which would bypass an owner's orderly end.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
}

} // namespace Engine
