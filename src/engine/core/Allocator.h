#pragma once

/// How the process's allocator keeps freed memory. A game frees whole screens of small objects and pictures of every
/// size, again and again; left to itself the allocator keeps most of that memory resident for good.
namespace Engine::Allocator {

/// Has every block of 128 KB or more mapped apart, so that it goes back to the system as it is freed, and the free
/// memory at the heap's end too; and every thread allocate from the one heap. Once per process, before much is
/// allocated and before other threads start.
void KeepLittleFree();

/// Gives the system back the free pages between the blocks in use: a few milliseconds, so only where a frame may take
/// them, as after a screen has been replaced.
void ReturnFree();

} // namespace Engine::Allocator
