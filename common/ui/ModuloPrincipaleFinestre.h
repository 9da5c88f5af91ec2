#pragma once

class QWidget;

// The shared procedures of ModuloPrincipale that work on windows and controls.
namespace ModuloPrincipale {

// Keeps the window above the other windows (or puts it back among them)
// without moving or resizing it, and shows it. A window that was active stays
// active; a hidden one is shown without being activated.
void FinestraInPrimoPiano(QWidget *finestra, bool inPrimoPiano);

} // namespace ModuloPrincipale
