#pragma once

/// How the process's allocator keeps freed memory. A game frees whole screens of small objects and pictures of every
/// size, again and again; left to itself the allocator keeps most of that memory resident for good.
namespace Engine::Allocator {

/// Has every block of 128 KB or more mapped apart, so that it goes back to the system as it is freed, and the free
/// memory at the heap's end too; and every thread allocate from the one heap, which grows in large steps. Once per
/// process, before much is allocated and before other threads start.
void KeepLittleFree();

/// Gives the system back the free pages between the blocks in use, and has the heap below its free end lie on huge
/// pages: a few milliseconds, so only where a frame may take them, as after a screen has been replaced.
void ReturnFree();

/// Has the stretch of the heap that it has filled since the last call lie on huge pages, gathered by the system beside
/// the game, so that a frame reaches its small objects through fewer address translations. Costs nothing where the
/// heap has not grown: once a frame, on the thread that draws.
void KeepGrowthOnHugePages();

} // namespace Engine::Allocator
