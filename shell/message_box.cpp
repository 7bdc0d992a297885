#include "shell/message_box.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/message_box_layout.h"

namespace {

const int pad = 16;
const int buttonWidth = 80;
const int buttonHeight = 26;
const int iconSize = 32;

struct Button {
    const char* label;
    MessageBoxAnswer answer;
    int x, y;
    bool contains(int px, int py) const { return px >= x && px < x + buttonWidth && py >= y && py < y + buttonHeight; }
};

struct Box {
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XFontStruct* font = nullptr;
    std::vector<std::string> lines;
    std::vector<Button> buttons;
    bool errorIcon = false;
    int width = 0, height = 0, lineHeight = 0, textLeft = 0;
    Atom deleteWindow = 0;
};

int textWidth(const Box& box, const std::string& s) {
    return XTextWidth(box.font, s.c_str(), static_cast<int>(s.size()));
}

void measure(Box& box, MessageBoxButtons buttons) {
    box.lineHeight = box.font->ascent + box.font->descent + 2;
    int widest = 0;
    for (const std::string& line : box.lines) widest = std::max(widest, textWidth(box, line));
    box.textLeft = pad + (box.errorIcon ? iconSize + pad : 0);
    int buttonCount = buttons == MessageBoxOkCancel ? 2 : 1;
    int rowWidth = buttonCount * buttonWidth + (buttonCount - 1) * pad;
    box.width = std::max(box.textLeft + widest + pad, rowWidth + 2 * pad);
    int textHeight = std::max(static_cast<int>(box.lines.size()) * box.lineHeight, box.errorIcon ? iconSize : 0);
    box.height = pad + textHeight + pad + buttonHeight + pad;
    int x = (box.width - rowWidth) / 2, y = box.height - pad - buttonHeight;
    box.buttons.push_back({"OK", AnswerOk, x, y});
    if (buttonCount == 2) box.buttons.push_back({"Cancel", AnswerCancel, x + buttonWidth + pad, y});
}

unsigned long colour(Display* d, const char* name, unsigned long fallback) {
    XColor exact, screen;
    Colormap map = DefaultColormap(d, DefaultScreen(d));
    return XAllocNamedColor(d, map, name, &screen, &exact) ? screen.pixel : fallback;
}

void drawErrorMark(Box& box) {
    Display* d = box.display;
    XSetForeground(d, box.gc, colour(d, "red3", BlackPixel(d, DefaultScreen(d))));
    XFillArc(d, box.window, box.gc, pad, pad, iconSize, iconSize, 0, 360 * 64);
    XSetForeground(d, box.gc, WhitePixel(d, DefaultScreen(d)));
    XSetLineAttributes(d, box.gc, 4, LineSolid, CapRound, JoinRound);
    int a = pad + 10, b = pad + iconSize - 10;
    XDrawLine(d, box.window, box.gc, a, a, b, b);
    XDrawLine(d, box.window, box.gc, a, b, b, a);
    XSetLineAttributes(d, box.gc, 1, LineSolid, CapButt, JoinMiter);
}

void draw(Box& box) {
    Display* d = box.display;
    int screen = DefaultScreen(d);
    XClearWindow(d, box.window);
    if (box.errorIcon) drawErrorMark(box);
    XSetForeground(d, box.gc, BlackPixel(d, screen));
    int y = pad + box.font->ascent;
    for (const std::string& line : box.lines) {
        XDrawString(d, box.window, box.gc, box.textLeft, y, line.c_str(), static_cast<int>(line.size()));
        y += box.lineHeight;
    }
    for (const Button& b : box.buttons) {
        XSetForeground(d, box.gc, colour(d, "gray85", WhitePixel(d, screen)));
        XFillRectangle(d, box.window, box.gc, b.x, b.y, buttonWidth, buttonHeight);
        XSetForeground(d, box.gc, BlackPixel(d, screen));
        XDrawRectangle(d, box.window, box.gc, b.x, b.y, buttonWidth - 1, buttonHeight - 1);
        int w = XTextWidth(box.font, b.label, static_cast<int>(std::strlen(b.label)));
        XDrawString(d, box.window, box.gc, b.x + (buttonWidth - w) / 2,
                    b.y + (buttonHeight + box.font->ascent - box.font->descent) / 2, b.label,
                    static_cast<int>(std::strlen(b.label)));
    }
    XFlush(d);
}

void open(Box& box, const char* title) {
    Display* d = box.display;
    int screen = DefaultScreen(d);
    int x = (DisplayWidth(d, screen) - box.width) / 2, y = (DisplayHeight(d, screen) - box.height) / 2;
    box.window = XCreateSimpleWindow(d, RootWindow(d, screen), std::max(x, 0), std::max(y, 0), box.width, box.height, 1,
                                     BlackPixel(d, screen), colour(d, "gray95", WhitePixel(d, screen)));
    XStoreName(d, box.window, title);
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize | PPosition;
    hints.min_width = hints.max_width = box.width;
    hints.min_height = hints.max_height = box.height;
    XSetWMNormalHints(d, box.window, &hints);
    box.deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, box.window, &box.deleteWindow, 1);
    XSelectInput(d, box.window, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
    box.gc = XCreateGC(d, box.window, 0, nullptr);
    XSetFont(d, box.gc, box.font->fid);
    XMapRaised(d, box.window);
    XFlush(d);
}

// A box with OK alone closes on any key, as the error box's text invites; with OK and Cancel,
// Return answers OK and Escape Cancel.
bool keyAnswer(const Box& box, XKeyEvent* event, MessageBoxAnswer* answer) {
    if (box.buttons.size() == 1) {
        *answer = AnswerOk;
        return true;
    }
    KeySym sym = XLookupKeysym(event, 0);
    if (sym == XK_Return || sym == XK_KP_Enter) {
        *answer = AnswerOk;
        return true;
    }
    if (sym == XK_Escape) {
        *answer = box.buttons.size() == 2 ? AnswerCancel : AnswerOk;
        return true;
    }
    return false;
}

MessageBoxAnswer runLoop(Box& box) {
    MessageBoxAnswer answer = box.buttons.size() == 2 ? AnswerCancel : AnswerOk;
    for (;;) {
        XEvent event;
        XNextEvent(box.display, &event);
        if (event.type == Expose && event.xexpose.count == 0) draw(box);
        if (event.type == MapNotify) XSetInputFocus(box.display, box.window, RevertToParent, CurrentTime);
        if (event.type == KeyPress && keyAnswer(box, &event.xkey, &answer)) return answer;
        if (event.type == ButtonPress)
            for (const Button& b : box.buttons)
                if (b.contains(event.xbutton.x, event.xbutton.y)) return b.answer;
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == box.deleteWindow)
            return answer;
    }
}

}  // namespace

MessageBoxAnswer showMessageBox(const char* text, const char* title, MessageBoxButtons buttons, MessageBoxIcon icon) {
    Box box;
    box.display = XOpenDisplay(nullptr);
    if (!box.display) {
        std::fprintf(stderr, "%s\n%s\n", title ? title : "", text ? text : "");
        return AnswerOk;
    }
    box.font = XLoadQueryFont(box.display, "fixed");
    if (!box.font)
        box.font = XQueryFont(box.display, XGContextFromGC(DefaultGC(box.display, DefaultScreen(box.display))));
    if (!box.font) {
        XCloseDisplay(box.display);
        std::fprintf(stderr, "%s\n%s\n", title ? title : "", text ? text : "");
        return AnswerOk;
    }
    box.lines = messageLines(text);
    box.errorIcon = icon == MessageBoxErrorIcon;
    measure(box, buttons);
    open(box, title ? title : "");
    MessageBoxAnswer answer = runLoop(box);
    XDestroyWindow(box.display, box.window);
    XCloseDisplay(box.display);
    return answer;
}
