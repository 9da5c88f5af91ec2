#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "TabellaLavoro.h"
#include "ldv/RegistrazioneLdv.h"
#include "ldv/SalvataggioLdv.h"

#include <memory>
#include <optional>

namespace spedizioni {

namespace {

// Notes stored on a connection of their own, counters at note 10 and label 100.
class ComposizioneLdv : public ProvaLdv
{
protected:
    void SetUp() override
    {
        ProvaLdv::SetUp();
        impostaContatori(10, 100, 0);
        lavoro = db->connetti();
        tabella = ::TabellaLavoro::ldv(contesto.PercorsoFileIni);
        tabella->prepara(*lavoro);
        registrazione = std::make_unique<RegistrazioneLdv>(*lavoro);
    }

    void TearDown() override
    {
        registrazione.reset();
        lavoro.reset();
        ProvaLdv::TearDown();
    }

    RigaLdv riga(const QString &mittente = QStringLiteral("VERDI SRL")) const
    {
        RigaLdv r = SalvataggioLdv::riga(note_demo::notaFranco(Oggi, QStringLiteral("PROVA")));
        r.imposta(QStringLiteral("LEDESO"), mittente);
        return r;
    }

    std::unique_ptr<Connessione> lavoro;
    std::optional<::TabellaLavoro> tabella;
    std::unique_ptr<RegistrazioneLdv> registrazione;
};

// Notes stored inside a transaction the caller opened join it: nothing is
// committed until the caller confirms, and one note refused on the way undoes
// the others and the numbers they took.
TEST_F(ComposizioneLdv, NoteNellaTransazioneDelChiamante)
{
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
            const NumeriPresi a = registrazione->registra(Oggi, *tabella, riga(), {qint64(2), false});
            EXPECT_EQ(a.chiave.numero, 11);
            EXPECT_EQ(a.segnacolli.primo, 101);
            if (c.fine == Fine::NotaRifiutata) {
                // Too long for its column: refused, and the caller's transaction with it.
                EXPECT_THROW(registrazione->registra(Oggi, *tabella, riga(QString(81, u'M')), {qint64(3), false}),
                             Errore);
                EXPECT_THROW(t.conferma(), Errore);
            } else {
                const NumeriPresi b = registrazione->registra(Oggi, *tabella, riga(), {qint64(3), false});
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
    EXPECT_EQ(registrazione->ripetizioni(), 0);
}

// A row that lacks a stored column, or holds one the note is not stored with, is
// refused before the server is asked: no number taken, nothing written.
TEST_F(ComposizioneLdv, RigaSenzaLeColonneRegistrate)
{
    RigaLdv senzaMittente;
    const RigaLdv completa = riga();
    for (qsizetype i = 0; i < completa.colonne().size(); ++i)
        if (completa.colonne()[i] != u"LEDESO")
            senzaMittente.aggiungi(completa.colonne()[i], completa.valori()[size_t(i)]);
    RigaLdv conUnaInPiu = riga();
    conUnaInPiu.aggiungi(QStringLiteral("LENRBR"), 7);

    const qsizetype registrate = RegistrazioneLdv::colonne().size();
    const struct {
        const RigaLdv &riga;
        QString mancano;
    } casi[] = {{senzaMittente, QStringLiteral("mancano: LEDESO;")},
                {conUnaInPiu,
                 QStringLiteral("mancano: nessuna; ne sono date %1 su %2").arg(registrate + 1).arg(registrate)}};
    for (const auto &c : casi) {
        try {
            registrazione->registra(Oggi, *tabella, c.riga);
            ADD_FAILURE() << "la riga è stata registrata";
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
            EXPECT_TRUE(e.descrizione().contains(c.mancano)) << e.descrizione().toStdString();
        }
    }
    EXPECT_EQ(quanteNote(), 0);
    EXPECT_EQ(contatori().ultimoNumLdv, 10);
}

// A save sent again with the token of one already stored (the first sending went
// on running on the server after its connection was lost, and stored its note
// after the look-up found none) reports that note: no second note, no number
// taken, its labels as stored.
TEST_F(ComposizioneLdv, GettoneGiaRegistrato)
{
    const QString gettone = RegistrazioneLdv::nuovoGettone();

    const NumeriPresi prima = registrazione->registra(Oggi, *tabella, riga(), {qint64(2), false}, gettone);
    const NumeriPresi ancora = registrazione->registra(Oggi, *tabella, riga(), {qint64(2), false}, gettone);
    EXPECT_EQ(ancora.chiave, prima.chiave);
    EXPECT_EQ(ancora.segnacolli.primo, 101);
    EXPECT_EQ(ancora.segnacolli.ultimo, 102);
    EXPECT_EQ(quanteNote(), 1);
    EXPECT_EQ(righeLavoro().conteggio(), 1);
    EXPECT_EQ(contatori().ultimoNumLdv, 11);
    EXPECT_EQ(contatori().ultimoNumSegnacollo, 102);
}

// The caller's transaction read the archive before another workstation stored
// the previous note, dated later: a note dated before it is still refused with
// 514, nothing written, whatever the isolation level of the caller's connection.
TEST_F(ComposizioneLdv, RegolaDataVedeLaNotaDiUnAltro)
{
    const QDate ieri = Oggi.addDays(-1);
    for (const bool letturaConfermata : {false, true}) {
        SCOPED_TRACE(letturaConfermata ? "READ COMMITTED" : "REPEATABLE READ");
        Connessione chiamante(db->stringaConnessione(), {.letturaConfermata = letturaConfermata});
        RegistrazioneLdv suaRegistrazione(chiamante);
        const qint64 prima = quanteNote();
        {
            Transazione t(chiamante);
            EXPECT_EQ(chiamante.scalare(QStringLiteral("SELECT COUNT(*) FROM letve00f")).intero(), prima);
            // Another workstation's note, committed while the caller's transaction is open.
            const NumeriPresi altra = registrazione->registra(Oggi, *tabella, riga());
            RigaLdv datata = riga();
            datata.imposta(QStringLiteral("LEDTLV"), ieri);
            try {
                suaRegistrazione.registra(ieri, *tabella, datata);
                ADD_FAILURE() << "nota datata prima della nota " << altra.chiave.numero << " registrata";
            } catch (const Errore &e) {
                EXPECT_EQ(e.numero(), NumeroErrore::DatoNonValido) << e.descrizione().toStdString();
            }
        }
        EXPECT_EQ(quanteNote(), prima + 1);
        EXPECT_EQ(contatori().ultimoNumLdv, 10 + prima + 1);
    }
}

} // namespace

} // namespace spedizioni
