/*
 * Defers an owner's destruction until none of its pinned code is running. Deleting ends the
 * lifetime at once, then leaves the object to the pin that brings the count to zero. With no other
 * pin held, that is the one operator delete takes itself.
 */
#include "engine/core/Owner.h"

#include "engine/core/Task.h"

namespace Engine {
namespace {

void DeleteNow(Owner* owner)
{
    // Must come before the destructor: the cast needs the living object to find the start of its
    // memory.
    void* memory = dynamic_cast<void*>(owner);
    owner->~Owner();
    ::operator delete(memory);
}

} // namespace

Detail::Pin::Pin(std::shared_ptr<Lifetime> lifetime) : m_Kept(std::move(lifetime)), m_Lifetime(m_Kept.get())
{
    if (m_Lifetime)
        ++m_Lifetime->Pins;
}

Detail::Pin::Pin(Lifetime& lifetime) : m_Lifetime(&lifetime)
{
    ++m_Lifetime->Pins;
}

Detail::Pin::~Pin()
{
    // The pointer is cleared first, so a pin that comes and goes during destruction can't delete
    // again.
    if (m_Lifetime && --m_Lifetime->Pins == 0 && m_Lifetime->PendingDeletion)
        DeleteNow(std::exchange(m_Lifetime->PendingDeletion, nullptr));
}

Owner::Owner() : m_Lifetime(std::make_shared<Detail::Lifetime>())
{
}

Owner::~Owner()
{
    EndLifetime();
}

void Owner::EndLifetime()
{
    const auto lifetime = m_Lifetime;
    lifetime->Ended = true;
    Detail::DestroyWaitingFlows(lifetime->Flows);
}

void Owner::operator delete(Owner* owner, std::destroying_delete_t)
{
    if (!owner)
        return;
    const Detail::Pin pin(owner->m_Lifetime);
    owner->m_Lifetime->PendingDeletion = owner;
    owner->EndLifetime();
}

} // namespace Engine
