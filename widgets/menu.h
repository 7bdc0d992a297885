#pragma once
// An append-only list of items. Owners apply one operation to a whole menu with the functions
// below, in list order, to the items whose hide level allows it.
#include "widgets/menu_item.h"

struct MenuNode {
    MenuItem* item;
    MenuNode* next;
    MenuNode* prev;
};

class Menu {
public:
    MenuNode* first = nullptr;
    MenuNode* last = nullptr;
    int count = 0;

    // Adds a node for item at the end; items are never removed.
    void append(MenuItem* item);
};

// Items with hide level 0 or below.
void menuDraw(Menu* menu);
void menuDrawHighlights(Menu* menu);
void menuMouseButton(Menu* menu);
void menuMouseMotion(Menu* menu);
// Items with hide level 1 or below: hidden items still take their hotkeys and ticks.
void menuKeyDown(Menu* menu);
void menuKeyUp(Menu* menu);
void menuTick(Menu* menu);
// Every item.
void menuLayout(Menu* menu);
