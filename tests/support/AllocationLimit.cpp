/*
 * Replaces the global new and delete so that every allocation goes through malloc and free. A
 * request larger than a process-wide byte limit throws std::bad_alloc instead. A CAllocationLimit
 * sets that limit when it is constructed and puts it back to zero, meaning no limit, when it is
 * destroyed.
 */
#include "support/AllocationLimit.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_nLimit{0};  // 0: no limit

void* Allocate(std::size_t bytes) {
    const std::size_t limit = g_nLimit.load(std::memory_order_relaxed);
    // A limit of 0 turns the check off. With a limit of 100, a request for 100 bytes passes and
    // one for 101 throws.
    if (limit != 0 && bytes > limit) {
        throw std::bad_alloc();
    }
    // malloc(0) may return null, so a zero-byte request asks for one byte rather than being
    // reported as a failure.
    if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

CAllocationLimit::CAllocationLimit(std::size_t bytes) { g_nLimit.store(bytes); }
CAllocationLimit::~CAllocationLimit() { g_nLimit.store(0); }

void* operator new(std::size_t bytes) { return Allocate(bytes); }
void* operator new[](std::size_t bytes) { return Allocate(bytes); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
