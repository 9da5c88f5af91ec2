// The bordereau editor's state table, row by row: what each mode and sub-state
// makes of the controls, and what it leaves alone.

#include "StatoBorderau.h"

#include <gtest/gtest.h>

using namespace borderaux;
using namespace borderaux::TestiEditor;

namespace {

// One row: list, picture, Label2 (shown, caption), reference, number, year,
// add (shown, caption), delete, save, print; "-" leaves the control alone.
struct Riga {
    Modo modo;
    int s;
    // Filled by position from the braces of each row, so a new column needs a value at the same
    // place in every row and its own check in the loop.
    const char *lista, *immagine, *etichetta, *testoEtichetta, *rif, *num, *anno, *aggiungi, *testoAggiungi, *elimina,
        *salva, *stampa;
};

// Reads an on/off cell: "-" gives no value, "1" gives true and other text, such as "0", gives
// false.
std::optional<bool> si(const char *v)
{
    // The conversion makes this compare characters; comparing v itself with a literal would
    // compare addresses.
    if (QString::fromUtf8(v) == u"-")
        return std::nullopt;
    return QString::fromUtf8(v) == u"1";
}

// Reads a caption cell: an empty string would be an expected empty caption, and only "-" means
// that no caption is set.
std::optional<QString> testo(const char *v)
{
    if (QString::fromUtf8(v) == u"-")
        return std::nullopt;
    return QString::fromUtf8(v);
}

} // namespace

TEST(StatoBorderau, TabellaRigaPerRiga)
{
    // Nuovo 4 and Nuovo 5 show the difference between "0" and "-": both hide the picture and keep
    // the caption, but 4 turns the list on and the save on, while 5 says nothing of the list and
    // turns the save off.
    const Riga righe[] = {
        {Modo::Nuovo, 1, "0", "0", "0", "Rif. numero:", "0", "0", "0", "0", "Aggiungi spedizione", "0", "0", "0"},
        {Modo::Nuovo, 3, "1", "1", "1", "Rif. numero:", "1", "1", "1", "1", "Aggiungi spedizione", "0", "0", "0"},
        {Modo::Nuovo, 4, "1", "0", "1", "-", "1", "1", "1", "1", "-", "0", "1", "0"},
        {Modo::Nuovo, 5, "-", "0", "1", "-", "1", "1", "-", "1", "-", "0", "0", "0"},
        {Modo::Ricerca, 2, "1", "1", "1", "Num. Bord.:", "1", "0", "0", "1", "Visualizza Borderau", "0", "0", "0"},
        {Modo::Ricerca, 5, "1", "1", "1", "Num. Bord.:", "1", "0", "-", "1", "Visualizza Borderau", "0", "0", "1"},
        {Modo::Ricerca, 6, "1", "1", "1", "Num. Bord.:", "1", "0", "-", "1", "Visualizza Borderau", "0", "0", "0"},
        {Modo::Ricerca, 7, "1", "1", "1", "Num. Bord.:", "1", "0", "-", "1", "Visualizza Borderau", "0", "0", "0"},
        {Modo::Ricerca, 8, "1", "0", "1", "Rif. numero:", "1", "1", "1", "1", "Aggiungi spedizione", "1", "0", "1"},
        {Modo::Modifica, 8, "1", "0", "1", "Rif. numero:", "1", "1", "1", "1", "Aggiungi spedizione", "1", "1", "0"},
        {Modo::Modifica, 2, "1", "0", "1", "Rif. numero:", "1", "1", "1", "1", "Aggiungi spedizione", "1", "1", "0"},
    };
    for (const Riga &r : righe) {
        SCOPED_TRACE(QStringLiteral("modo %1, stato %2").arg(int(r.modo)).arg(r.s).toStdString());
        const AspettoEditor a = aspettoEditor(r.modo, r.s);
        // Both sides are optionals, and an empty one equals only another empty one: a "-" cell
        // fails if the state sets the control at all, even to false.
        EXPECT_EQ(a.lista, si(r.lista));
        // The picture has no "leave alone" case: each row gives "0" or "1", and a "-" here would
        // be expected as false.
        EXPECT_EQ(a.immagine, si(r.immagine).value_or(false));
        EXPECT_EQ(a.etichettaVisibile, si(r.etichetta));
        EXPECT_EQ(a.etichetta, testo(r.testoEtichetta));
        EXPECT_EQ(a.riferimento, si(r.rif));
        EXPECT_EQ(a.numero, si(r.num));
        EXPECT_EQ(a.anno, si(r.anno));
        EXPECT_EQ(a.aggiungiVisibile, si(r.aggiungi));
        EXPECT_EQ(a.aggiungi, testo(r.testoAggiungi));
        EXPECT_EQ(a.elimina, si(r.elimina));
        EXPECT_EQ(a.salvaAttivo, si(r.salva));
        EXPECT_EQ(a.stampa, si(r.stampa));
    }
}

// The status panel, the save caption, the frame and what runs before and
// after, by mode and sub-state; a sub-state outside the table changes only
// the panel (and, searching, the save caption).
TEST(StatoBorderau, PannelloEPassiInPiu)
{
    const AspettoEditor nuovo1 = aspettoEditor(Modo::Nuovo, 1);
    EXPECT_EQ(nuovo1.stato, Inserimento);
    EXPECT_TRUE(nuovo1.pulisciPrima);
    // False here means that no save caption is set, not that the caption is empty.
    EXPECT_FALSE(nuovo1.salva);

    const AspettoEditor ricerca6 = aspettoEditor(Modo::Ricerca, 6);
    EXPECT_EQ(ricerca6.stato, Ricerca);
    EXPECT_EQ(ricerca6.salva, Emissione);
    EXPECT_TRUE(ricerca6.totaliEUltimo);
    EXPECT_EQ(ricerca6.riquadro, UltimoInserito);

    const AspettoEditor ricerca8 = aspettoEditor(Modo::Ricerca, 8);
    EXPECT_TRUE(ricerca8.annoDiLavoro);
    EXPECT_EQ(ricerca8.riquadro, Visualizzato);

    // No row of the table pairs Modifica with 5, yet the save caption and the frame are still set;
    // the panel text gets no value.
    const AspettoEditor modifica = aspettoEditor(Modo::Modifica, 5);
    EXPECT_FALSE(modifica.stato);
    EXPECT_EQ(modifica.salva, Aggiorna);
    EXPECT_EQ(modifica.riquadro, Visualizzato);

    for (const auto &[modo, s] : {std::pair{Modo::Nuovo, 2}, std::pair{Modo::Nuovo, 8}, std::pair{Modo::Ricerca, 1},
                                  std::pair{Modo::Ricerca, 3}}) {
        // The sub-state alone tells the cases apart, since 2, 8, 1 and 3 each occur once.
        SCOPED_TRACE(s);
        const AspettoEditor a = aspettoEditor(modo, s);
        EXPECT_EQ(a.stato, modo == Modo::Nuovo ? Inserimento : Ricerca);
        EXPECT_EQ(a.salva.has_value(), modo == Modo::Ricerca);
        // An optional in a condition tells whether it holds a value, not which one: a list set to
        // false would fail this as surely as one set to true.
        EXPECT_FALSE(a.lista || a.etichettaVisibile || a.riferimento || a.aggiungiVisibile || a.elimina ||
                     a.salvaAttivo || a.stampa || a.riquadro);
        EXPECT_FALSE(a.pulisciPrima || a.totaliEUltimo || a.annoDiLavoro);
    }
}
