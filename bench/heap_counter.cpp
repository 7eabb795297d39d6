// Counts every C++ allocation of the benchmark programs. This is the one
// place that keeps state outside any object, as replacing the global
// operator new requires.
#include "heap_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

size_t live = 0;
size_t peak = 0;

void* Allocate(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) {
        throw std::bad_alloc();
    }
    live += malloc_usable_size(p);
    peak = live > peak ? live : peak;
    return p;
}

void Free(void* p) {
    if (p) {
        live -= malloc_usable_size(p);
        std::free(p);
    }
}

}  // namespace

void* operator new(size_t size) {
    return Allocate(size);
}
void* operator new[](size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, size_t) noexcept {
    Free(p);
}

namespace tarrowby::bench {

size_t HeapLive() {
    return live;
}
size_t HeapPeak() {
    return peak;
}
void ResetHeapPeak() {
    peak = live;
}

}  // namespace tarrowby::bench
