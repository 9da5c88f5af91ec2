#pragma once

#include <QtGlobal>

class Connessione;
class QWidget;
struct ContestoLibreria;

namespace borderaux {

class ElencoBorderau;

// Prints the saved bordereau `id` as the settings row's print settings and the
// settings file's [Bord] keys say, at every print: its rows of the work list
// refreshed first, then the preview, or NumCopieBordero copies (empty or not a
// number: one) on the printer of StampanteFoglioViaggio, whose default is never
// switched. Error 515 "Manca il Borderò da Stampare" when the id names no
// bordereau or its carrier is missing; nothing is printed then.
void StampaBorderau(const ContestoLibreria &contesto, Connessione &conn, const ElencoBorderau &elenco, qint64 id,
                    QWidget *padre);

} // namespace borderaux
