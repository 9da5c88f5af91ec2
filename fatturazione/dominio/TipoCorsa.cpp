/*
 * Sets the five kinds of run as constants that differ by data alone, with no code of their own. A
 * field left out of an initializer keeps the default given in the struct, so Totale, which sets
 * just its names, loads all notes and held goods, rounds, and prints with FattTrasp.rep.
 */
#include "TipoCorsa.h"

namespace fatturazione {

using RegoleImporto::Massimo;

const TipoCorsa TipoCorsa::Totale{
    .finestra = QStringLiteral("frmPricipale"),
    .titolo = QStringLiteral("Fatturazione Totale"),
};

const TipoCorsa TipoCorsa::Riconsegne{
    .finestra = QStringLiteral("frmFattRiconsegne"),
    .titolo = QStringLiteral("Fatturazione Riconsegne"),
    .note = Note::Riconsegne,
    .giacenze = false,
    .conversione = true,
    .arrotonda = false,
};

// With no notes and giacenze left at its default of true, this kind loads held-goods lines alone.
const TipoCorsa TipoCorsa::Soste{
    .finestra = QStringLiteral("frmFattSoste"),
    .titolo = QStringLiteral("Fatturazione Soste"),
    .note = Note::Nessuna,
    .arrotonda = false,
};

const TipoCorsa TipoCorsa::SosteRiconsegne{
    .finestra = QStringLiteral("frmSosteRiconsegne"),
    .titolo = QStringLiteral("Fatturazione Soste e Riconsegne"),
    .note = Note::Riconsegne,
    .conversione = true,
    .arrotonda = false,
    .massimoContrassegno = Massimo::Sempre,
    .provvigionePortoAssegnato = false,
};

const TipoCorsa TipoCorsa::CarichiInteri{
    .finestra = QStringLiteral("frmCarichiInt"),
    .titolo = QStringLiteral("Fatturazione Carichi"),
    .note = Note::CarichiInteri,
    .modello = QStringLiteral("FattCarichiInt.rep"),
};

} // namespace fatturazione
