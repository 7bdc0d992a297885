#pragma once
// Closing the display, shared by the Quit action and the fatal error routine.

// Called once the window exists or game mode is entered.
void markDisplayOpen();

// Destroys the window (when there is one) or leaves game mode.
void closeDisplay();

// Installed as the fatal error routine's shutdown: closes the display, then shows the error box.
void fatalDisplayShutdown();
