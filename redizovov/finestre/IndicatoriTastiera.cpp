/*
 * Reads the Caps Lock and Num Lock lights from the X server, giving nothing when there is no X11
 * display to ask.
 */
#include "IndicatoriTastiera.h"

#include <QGuiApplication>

#ifdef KOLVEX_CON_X11
#include <QtGui/qguiapplication_platform.h>
// X11 last: its macros clash with Qt names.
#include <X11/XKBlib.h>

namespace redizovov {

#endif

std::optional<IndicatoriTastiera> IndicatoriTastiera::leggi()
{
#ifdef KOLVEX_CON_X11
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    auto acceso = [display](const char *nome) {
        Bool on = False;
        // With True the atom is only looked up, not created; a name the server does not know gives
        // 0, and the light then counts as off.
        const Atom atomo = XInternAtom(display, nome, True);
        if (atomo != 0)
            XkbGetNamedIndicator(display, atomo, nullptr, &on, nullptr, nullptr);
        return on == True;
    };
    return IndicatoriTastiera{acceso("Caps Lock"), acceso("Num Lock")};
#else
    return std::nullopt;
#endif
}

} // namespace redizovov
