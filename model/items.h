#pragma once
// Range-checked containers every model list is made of: Items, a counted array with an id,
// and ItemsList, a named list of Items pointers. Lists may share Items; nothing frees them.
#include <string>

#include "shell/fatal_error.h"

template <typename T>
struct Items {
    int itemCount;
    T* data;
    int id;

    Items(int count, int id_) : itemCount(count), data(new T[count > 0 ? count : 1]()), id(id_) {}

    void setItems(int j, T value) {
        if (j < 0 || j >= itemCount) fatalError("Items : setItems : Range");
        data[j] = value;
    }
};

template <typename T>
struct ItemsList {
    int slotCount;
    std::string name;
    Items<T>** lists;

    ItemsList(const char* name_, int count)
        : slotCount(count), name(name_), lists(new Items<T>*[count > 0 ? count : 1]()) {}

    void setList(int i, Items<T>* items) {
        if (i < 0 || i >= slotCount) fatalError(name.c_str(), " : ItemsList : setList : Range\n");
        lists[i] = items;
    }

    void setListItems(int i, int j, T value) {
        if (i < 0 || i >= slotCount) fatalError(name.c_str(), " : ItemsList : setListItems : Range\n");
        lists[i]->setItems(j, value);
    }

    T* getListItemsPtr(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name.c_str(), " : ItemsList : getListItemsPtr : Range\n");
        return lists[i]->data;
    }

    // The Items object itself, for lists that share it with this one.
    Items<T>* getList(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name.c_str(), " : ItemsList : getList : Range\n");
        return lists[i];
    }

    // Element count of slot i (range-checked like getListItemsPtr).
    int countAt(int i) const {
        if (i < 0 || i >= slotCount) fatalError(name.c_str(), " : ItemsList : getListItemsPtr : Range\n");
        return lists[i]->itemCount;
    }
};

using IntItems = Items<int>;
using DoubleItems = Items<double>;
using IntList = ItemsList<int>;
using DoubleList = ItemsList<double>;
