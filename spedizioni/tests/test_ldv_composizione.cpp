#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "TabellaLavoro.h"
#include "ldv/RegistrazioneLdv.h"

namespace spedizioni {

namespace {

class ComposizioneLdv : public ProvaLdv
{
protected:
    RigaLdv riga(const QString &mittente = QStringLiteral("VERDI SRL")) const
    {
        RigaLdv r;
        r.aggiungi(QStringLiteral("LEFILI"), QStringLiteral("01"));
        r.aggiungi(QStringLiteral("LENRLV"), 0);
        r.aggiungi(QStringLiteral("LEANLV"), Oggi.year());
        r.aggiungi(QStringLiteral("LECODI"), 1);
        r.aggiungi(QStringLiteral("LEDTLV"), Oggi);
        r.aggiungi(QStringLiteral("LEDESO"), mittente);
        r.aggiungi(QStringLiteral("LESEGD"), 0);
        r.aggiungi(QStringLiteral("LESEGA"), 0);
        return r;
    }
};

// Notes stored inside a transaction the caller opened join it: nothing is
// committed until the caller confirms, and one note refused on the way undoes
// the others and the numbers they took.
TEST_F(ComposizioneLdv, NoteNellaTransazioneDelChiamante)
{
    impostaContatori(10, 100, 0);
    auto lavoro = db->connetti();
    const ::TabellaLavoro tabella = ::TabellaLavoro::ldv(contesto.PercorsoFileIni);
    tabella.prepara(*lavoro);
    RegistrazioneLdv registrazione(*lavoro);

    enum class Fine { Confermata, NonConfermata, NotaRifiutata };
    const struct {
        Fine fine;
        qint64 note, ldv, segnacollo;
    } casi[] = {
        {Fine::NonConfermata, 0, 10, 100},
        {Fine::NotaRifiutata, 0, 10, 100},
        {Fine::Confermata, 2, 12, 105},
    };
    for (const auto &c : casi) {
        {
            Transazione t(*lavoro);
            const NumeriPresi a = registrazione.registra(Oggi, tabella, riga(), {qint64(2), false});
            EXPECT_EQ(a.chiave.numero, 11);
            EXPECT_EQ(a.segnacolli.primo, 101);
            if (c.fine == Fine::NotaRifiutata) {
                // Too long for its column: refused after the numbers were taken.
                EXPECT_THROW(registrazione.registra(Oggi, tabella, riga(QString(81, u'M')), {qint64(3), false}),
                             Errore);
                EXPECT_THROW(t.conferma(), Errore);
            } else {
                const NumeriPresi b = registrazione.registra(Oggi, tabella, riga(), {qint64(3), false});
                EXPECT_EQ(b.chiave.numero, 12);
                EXPECT_EQ(b.segnacolli.primo, 103);
                EXPECT_EQ(b.segnacolli.ultimo, 105);
                if (c.fine == Fine::Confermata)
                    t.conferma();
            }
            // Nothing is seen from outside before the caller's confirmation.
            if (c.fine != Fine::Confermata) {
                EXPECT_EQ(quanteNote(), 0);
            }
        }
        EXPECT_EQ(quanteNote(), c.note);
        EXPECT_EQ(righeLavoro().conteggio(), c.note);
        const ContatoriLdv k = contatori();
        EXPECT_EQ(k.ultimoNumLdv, c.ldv);
        EXPECT_EQ(k.ultimoNumSegnacollo, c.segnacollo);
    }
    EXPECT_EQ(registrazione.ripetizioni(), 0);
}

} // namespace

} // namespace spedizioni
