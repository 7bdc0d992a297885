#pragma once
// Range-checked containers every model list is made of: Items, a counted array with an id,
// and ItemsList, a named list of Items pointers. Lists may share Items; nothing frees them, so
// both containers and their arrays are taken from the model arena.
#include <cstring>
#include <new>
#include <type_traits>

#include "base/fatal_error.h"
#include "model/model_arena.h"

// count zero-filled elements (at least one) from the model arena.
template <typename T>
T* arenaArray(int count) {
    static_assert(alignof(T) <= 8, "model arena alignment");
    const size_t length = count > 0 ? static_cast<size_t>(count) : 1;
    T* array = static_cast<T*>(arenaAlloc(length * sizeof(T)));
    if constexpr (!std::is_trivially_default_constructible_v<T>) {
        for (size_t i = 0; i < length; ++i) new (array + i) T();
    }
    return array;
}

// A copy of text (with its terminating zero) in the model arena.
inline const char* arenaCopy(const char* text) {
    const size_t length = std::strlen(text) + 1;
    return static_cast<const char*>(std::memcpy(arenaAlloc(length), text, length));
}

template <typename T>
struct Items {
    int itemCount;
    int id;
    T* data;

    Items(int count, int id_) : itemCount(count), id(id_), data(arenaArray<T>(count)) {}

    static void* operator new(size_t size) { return arenaAlloc(size); }
    static void operator delete(void*) noexcept {}

    void setItems(int j, T value) {
        if (j < 0 || j >= itemCount) fatalError("Items : setItems : Range");
        data[j] = value;
    }
};

template <typename T>
struct ItemsList {
    int slotCount;
    const char* name;  // the list's own copy, used in its range messages
    Items<T>** lists;

    ItemsList(const char* name_, int count)
        : slotCount(count), name(arenaCopy(name_)), lists(arenaArray<Items<T>*>(count)) {}

    static void* operator new(size_t size) { return arenaAlloc(size); }
    static void operator delete(void*) noexcept {}

    void setList(int i, Items<T>* items) {
        if (i < 0 || i >= slotCount) fatalError(name, " : ItemsList : setList : Range\n");
        lists[i] = items;
    }

    void setListItems(int i, int j, T value) {
        if (i < 0 || i >= slotCount) fatalError(name, " : ItemsList : setListItems : Range\n");
        lists[i]->setItems(j, value);
    }

    T* getListItemsPtr(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name, " : ItemsList : getListItemsPtr : Range\n");
        return lists[i]->data;
    }

    // The Items object itself, for lists that share it with this one.
    Items<T>* getList(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name, " : ItemsList : getList : Range\n");
        return lists[i];
    }

    // Element count of slot i (range-checked like getListItemsPtr).
    int countAt(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name, " : ItemsList : getListItemsPtr : Range\n");
        return lists[i]->itemCount;
    }
};

using IntItems = Items<int>;
using DoubleItems = Items<double>;
using IntList = ItemsList<int>;
using DoubleList = ItemsList<double>;
