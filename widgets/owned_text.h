#pragma once
// Caption buffers of the widgets, allocated with the checked allocation helper.

// A copy of text (null counts as empty); length receives its length.
char* copyCaption(const char* text, int& length);

// Two spaces followed by label, the room a check square or a digit takes; length receives the
// label's own length.
char* indentedCaption(const char* label, int& length);
