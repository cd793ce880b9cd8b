// A 1-based array in runtime memory that carries its element count.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "runtime/runtime.h"

namespace rt {

template <typename T>
class Array {
public:
    // One block from allocateMemory; its contents are set to zero here.
    static Array* create(std::int32_t count) {
        auto bytes = static_cast<std::int32_t>(sizeof(Array) + sizeof(T) * static_cast<std::size_t>(count));
        void* block = allocateMemory(bytes);
        std::memset(block, 0, static_cast<std::size_t>(bytes));
        auto* array = new (block) Array;
        array->count_ = count;
        return array;
    }

    std::int32_t count() const { return count_; }
    // Element at a variable index: both bounds are tested.
    T& at(std::int32_t index) { return elements()[checkedIndex(index, count_) - 1]; }
    // Element at a constant index: only the upper bound is tested.
    T& atConstant(std::int32_t index) { return elements()[checkedConstantIndex(index, count_) - 1]; }

private:
    Array() = default;
    T* elements() { return reinterpret_cast<T*>(this + 1); }
    std::int32_t count_ = 0;
    std::int32_t reserved_ = 0;  // keeps the elements 8-byte aligned
};

}  // namespace rt
