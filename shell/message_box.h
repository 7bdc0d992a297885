#pragma once
// A small modal message box on Xlib: title, text (line breaks and tabs honoured), OK or OK and
// Cancel, and an error mark for error boxes. Without an X display the title and text go to
// standard error and the answer is OK.

enum MessageBoxButtons { MessageBoxOk, MessageBoxOkCancel };
enum MessageBoxIcon { MessageBoxNoIcon, MessageBoxErrorIcon };
enum MessageBoxAnswer { AnswerOk, AnswerCancel };

MessageBoxAnswer showMessageBox(const char* text, const char* title, MessageBoxButtons buttons, MessageBoxIcon icon);
