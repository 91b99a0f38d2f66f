#include "winhider/MessageBox.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace winhider {

namespace {

constexpr int kMargin = 20;
constexpr int kIcon = 32;
constexpr int kIconGap = 16;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
constexpr int kStrip = kButtonHeight + 2 * 12;  // the band that holds the button
constexpr int kMinWidth = 260;
constexpr int kMaxTextWidth = 520;
constexpr int kCaptionExtra = 120;  // room for the frame's buttons beside the title

using Line = std::vector<XChar2b>;

// Unicode first, then whatever the server calls "fixed".
XFontStruct* LoadFont(Display* dpy) {
    for (const char* name : {"-*-dejavu sans-medium-r-normal--13-*-*-*-p-*-iso10646-1",
                             "-misc-fixed-medium-r-normal--13-*-*-*-*-*-iso10646-1",
                             "-*-helvetica-medium-r-normal--12-*-*-*-p-*-iso8859-1", "fixed"}) {
        if (XFontStruct* f = XLoadQueryFont(dpy, name)) return f;
    }
    return nullptr;
}

// UTF-8 to code points; a byte that starts no valid sequence stands for itself
// (Latin-1).
std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        ok = ok && cp >= kLeast[len] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!ok) len = 1, cp = b;
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

XChar2b Glyph(char32_t cp, bool twoByte) {
    if (cp == U'\t') cp = U' ';
    if (cp > (twoByte ? 0xFFFF : 0xFF)) cp = U'?';
    return {static_cast<unsigned char>(cp >> 8), static_cast<unsigned char>(cp & 0xFF)};
}

int Width(XFontStruct* f, const Line& l) {
    return l.empty() ? 0 : XTextWidth16(f, l.data(), static_cast<int>(l.size()));
}

// Paragraphs broken at '\n' and wrapped at spaces to `maxWidth`; a word wider
// than that is broken between characters.
std::vector<Line> Wrap(XFontStruct* f, const std::u32string& text, int maxWidth) {
    bool twoByte = f->max_byte1 > 0;
    std::vector<Line> lines;
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        Line line;
        std::size_t i = start;
        while (i < end) {
            std::size_t wordEnd = i;
            while (wordEnd < end && text[wordEnd] != U' ') ++wordEnd;
            if (wordEnd < end) ++wordEnd;  // the space goes with its word
            Line word;
            for (std::size_t k = i; k < wordEnd; ++k)
                if (text[k] != U'\r') word.push_back(Glyph(text[k], twoByte));
            Line joined = line;
            joined.insert(joined.end(), word.begin(), word.end());
            if (line.empty() || Width(f, joined) <= maxWidth) {
                line = std::move(joined);
            } else {
                lines.push_back(std::move(line));
                line = std::move(word);
            }
            while (line.size() > 1 && Width(f, line) > maxWidth) {
                std::size_t fit = line.size() - 1;
                while (fit > 1 && Width(f, Line(line.begin(), line.begin() + fit)) > maxWidth) --fit;
                lines.emplace_back(line.begin(), line.begin() + fit);
                line.erase(line.begin(), line.begin() + fit);
            }
            i = wordEnd;
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

unsigned long Pixel(Display* dpy, int screen, unsigned rgb, unsigned long fallback) {
    XColor c{};
    c.red = static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 0x101);
    c.green = static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 0x101);
    c.blue = static_cast<unsigned short>((rgb & 0xFF) * 0x101);
    return XAllocColor(dpy, DefaultColormap(dpy, screen), &c) != 0 ? c.pixel : fallback;
}

struct Colors {
    unsigned long face, strip, ink, button, border, sign, signEdge;
};

// A yellow warning triangle with a black exclamation mark.
void DrawSign(Display* dpy, Window w, GC gc, const Colors& c, int x, int y) {
    XPoint t[3] = {{static_cast<short>(x + kIcon / 2), static_cast<short>(y + 1)},
                   {static_cast<short>(x + kIcon - 1), static_cast<short>(y + kIcon - 3)},
                   {static_cast<short>(x), static_cast<short>(y + kIcon - 3)}};
    XSetForeground(dpy, gc, c.sign);
    XFillPolygon(dpy, w, gc, t, 3, Convex, CoordModeOrigin);
    XSetForeground(dpy, gc, c.signEdge);
    XPoint edge[4] = {t[0], t[1], t[2], t[0]};
    XDrawLines(dpy, w, gc, edge, 4, CoordModeOrigin);
    XSetForeground(dpy, gc, c.ink);
    XFillRectangle(dpy, w, gc, x + kIcon / 2 - 2, y + 10, 4, 11);
    XFillRectangle(dpy, w, gc, x + kIcon / 2 - 2, y + 23, 4, 4);
}

void SetAtoms(const Session& s, Window w, const char* property, std::initializer_list<const char*> names) {
    std::vector<Atom> atoms;
    for (const char* n : names) atoms.push_back(s.atom(n));
    XChangeProperty(s.display(), w, s.atom(property), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

// Where the box goes: centred on the owner when it has one, else on the
// screen, and kept on the screen.
void Place(Display* dpy, int screen, Window owner, int width, int height, int& x, int& y) {
    int sw = DisplayWidth(dpy, screen), sh = DisplayHeight(dpy, screen);
    x = (sw - width) / 2;
    y = (sh - height) / 2;
    XWindowAttributes a;
    Window child;
    int ox, oy;
    if (owner != None && XGetWindowAttributes(dpy, owner, &a) != 0 && a.map_state == IsViewable &&
        XTranslateCoordinates(dpy, owner, RootWindow(dpy, screen), 0, 0, &ox, &oy, &child) != 0) {
        x = ox + (a.width - width) / 2;
        y = oy + (a.height - height) / 2;
    }
    x = std::clamp(x, 0, std::max(0, sw - width));
    y = std::clamp(y, 0, std::max(0, sh - height));
}

}  // namespace

void MessageBox(const Session& s, int screen, const std::string& text, const std::string& title,
                Window owner) {
    Display* dpy = s.display();
    XFontStruct* font = LoadFont(dpy);
    if (font == nullptr) return;  // a server without even "fixed" cannot show text
    const int sw = DisplayWidth(dpy, screen), sh = DisplayHeight(dpy, screen);

    std::vector<Line> lines = Wrap(font, Decode(text), std::min(kMaxTextWidth, std::max(100, sw * 2 / 3)));
    const int lineHeight = font->ascent + font->descent;
    int textWidth = 0;
    for (const Line& l : lines) textWidth = std::max(textWidth, Width(font, l));
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    const int textX = kMargin + kIcon + kIconGap;
    const int bodyHeight = std::max(kIcon, textHeight);
    // Wide enough for the title too, as far as it is reasonable.
    const std::vector<Line> caption = Wrap(font, Decode(title), INT_MAX);
    const int captionWidth = caption.empty() ? 0
        : std::min(Width(font, caption.front()) + kCaptionExtra, std::max(kMinWidth, sw * 2 / 3));
    const int width = std::min(sw, std::max({kMinWidth, captionWidth, textX + textWidth + kMargin,
                                             kButtonWidth + 2 * kMargin}));
    const int height = std::min(sh, 2 * kMargin + bodyHeight + kStrip);
    const int textY = kMargin + std::max(0, (kIcon - textHeight) / 2) + font->ascent;

    const unsigned long white = WhitePixel(dpy, screen), black = BlackPixel(dpy, screen);
    const Colors c{.face = Pixel(dpy, screen, 0xFFFFFF, white),
                   .strip = Pixel(dpy, screen, 0xF0F0F0, white),
                   .ink = Pixel(dpy, screen, 0x000000, black),
                   .button = Pixel(dpy, screen, 0xE1E1E1, white),
                   .border = Pixel(dpy, screen, 0x0078D7, black),
                   .sign = Pixel(dpy, screen, 0xFFC83D, white),
                   .signEdge = Pixel(dpy, screen, 0x8A6400, black)};

    int x, y;
    Place(dpy, screen, owner, width, height, x, y);
    XSetWindowAttributes wa{};
    wa.background_pixel = c.face;
    wa.event_mask = ExposureMask | KeyPressMask | StructureNotifyMask;
    Window box = XCreateWindow(dpy, RootWindow(dpy, screen), x, y, static_cast<unsigned>(width),
                               static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                               CopyFromParent, CWBackPixel | CWEventMask, &wa);
    const int bx = (width - kButtonWidth) / 2, by = height - kStrip + (kStrip - kButtonHeight) / 2;
    wa.background_pixel = c.button;
    wa.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask;
    Window ok = XCreateWindow(dpy, box, bx, by, kButtonWidth, kButtonHeight, 0, CopyFromParent,
                              InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &wa);

    // What the window manager is told: title, class, a fixed size, a dialog
    // (modal for its owner), closable by WM_DELETE_WINDOW.
    XStoreName(dpy, box, title.c_str());
    XChangeProperty(dpy, box, s.atom("_NET_WM_NAME"), s.atom("UTF8_STRING"), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XClassHint cls{const_cast<char*>(kBoxInstance), const_cast<char*>(kBoxClass)};
    XSetClassHint(dpy, box, &cls);
    XSizeHints size{};
    size.flags = PPosition | PMinSize | PMaxSize;
    size.x = x, size.y = y;
    size.min_width = size.max_width = width;
    size.min_height = size.max_height = height;
    XSetWMNormalHints(dpy, box, &size);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(dpy, box, &hints);
    Atom deleteWindow = s.atom("WM_DELETE_WINDOW");
    XSetWMProtocols(dpy, box, &deleteWindow, 1);
    SetAtoms(s, box, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
    if (owner != None) {
        XSetTransientForHint(dpy, box, owner);
        SetAtoms(s, box, "_NET_WM_STATE", {"_NET_WM_STATE_MODAL"});
    }

    GC gc = XCreateGC(dpy, box, 0, nullptr);
    XSetFont(dpy, gc, font->fid);
    XMapWindow(dpy, ok);
    XMapRaised(dpy, box);

    Line label{{0, 'O'}, {0, 'K'}};
    bool pressed = false, done = false, destroyed = false;
    auto drawButton = [&] {
        XSetForeground(dpy, gc, c.button);
        XFillRectangle(dpy, ok, gc, 0, 0, kButtonWidth, kButtonHeight);
        XSetForeground(dpy, gc, c.border);
        XDrawRectangle(dpy, ok, gc, 0, 0, kButtonWidth - 1, kButtonHeight - 1);
        if (pressed) XDrawRectangle(dpy, ok, gc, 1, 1, kButtonWidth - 3, kButtonHeight - 3);
        XSetForeground(dpy, gc, c.ink);
        int shift = pressed ? 1 : 0;
        XDrawString16(dpy, ok, gc, (kButtonWidth - Width(font, label)) / 2 + shift,
                      (kButtonHeight - lineHeight) / 2 + font->ascent + shift, label.data(), 2);
    };
    auto drawBox = [&] {
        XSetForeground(dpy, gc, c.strip);
        XFillRectangle(dpy, box, gc, 0, height - kStrip, static_cast<unsigned>(width), kStrip);
        DrawSign(dpy, box, gc, c, kMargin, kMargin);
        XSetForeground(dpy, gc, c.ink);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].empty())
                XDrawString16(dpy, box, gc, textX, textY + static_cast<int>(i) * lineHeight,
                              lines[i].data(), static_cast<int>(lines[i].size()));
    };

    const Atom protocols = s.atom("WM_PROTOCOLS");
    while (!done && s) {
        while (!done && s && XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            switch (ev.type) {
            case Expose:
                if (ev.xexpose.count != 0) break;
                if (ev.xexpose.window == box) drawBox();
                if (ev.xexpose.window == ok) drawButton();
                break;
            case ButtonPress:
                if (ev.xbutton.window == ok && ev.xbutton.button == Button1) pressed = true, drawButton();
                break;
            case ButtonRelease:
                if (ev.xbutton.window == ok && ev.xbutton.button == Button1 && pressed) {
                    pressed = false;
                    done = ev.xbutton.x >= 0 && ev.xbutton.x < kButtonWidth && ev.xbutton.y >= 0 &&
                           ev.xbutton.y < kButtonHeight;
                    if (!done) drawButton();
                }
                break;
            case KeyPress: {
                KeySym k = XLookupKeysym(&ev.xkey, 0);
                done = k == XK_Return || k == XK_KP_Enter || k == XK_space || k == XK_Escape;
                break;
            }
            case ClientMessage:
                done = ev.xclient.message_type == protocols && ev.xclient.format == 32 &&
                       static_cast<Atom>(ev.xclient.data.l[0]) == deleteWindow;
                break;
            case DestroyNotify:
                if (ev.xdestroywindow.window == box) done = destroyed = true;
                break;
            default:
                break;
            }
        }
        if (done || !s) break;
        XFlush(dpy);
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, -1);
    }

    if (s) {
        XFreeGC(dpy, gc);
        if (!destroyed) XDestroyWindow(dpy, box);
        XFreeFont(dpy, font);
        XSync(dpy, False);
    }
}

}  // namespace winhider
