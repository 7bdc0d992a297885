#pragma once
// Letting go of everything a menu holds: a hotkey or a slider key held down, a mouse button
// pressed inside an item. A scene calls it on its menus when it is left, since the releases that
// follow go to the next scene and would never reach these items.
class Menu;
class MenuItem;

void releaseHeld(MenuItem* item);
void menuReleaseHeld(Menu* menu);
