#pragma once

#include <optional>

namespace redizovov {

// The state of the caps-lock and num-lock keys, for the status bar. Known on
// an X11 display; nothing elsewhere.
struct IndicatoriTastiera {
    bool maiuscole = false;
    bool numeri = false;

    static std::optional<IndicatoriTastiera> leggi();
};

} // namespace redizovov
