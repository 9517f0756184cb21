#include "tools/playtest/bench.h"

#include <cstdlib>
#include <new>

// The address sanitizer has an operator new of its own, and checks more with it.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++tobbin::playtest::allocationCount;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
