#include "ProvaFinestre.h"
#include "ui/Libreria.h"

#include <QCloseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A library window that announces its closing, as the entry windows do.
class frmProvaUno : public QWidget
{
    Q_OBJECT
public:
    explicit frmProvaUno(Libreria &lib) : contesto(lib.contesto()) { setObjectName(QStringLiteral("frmProvaUno")); }
    ContestoLibreria &contesto;
    bool rifiutaChiusura = false;
signals:
    void Uscita();

protected:
    void closeEvent(QCloseEvent *e) override
    {
        if (rifiutaChiusura) {
            e->ignore();
            return;
        }
        emit Uscita();
    }
};

class frmProvaDue : public QWidget
{
    Q_OBJECT
public:
    frmProvaDue() { setObjectName(QStringLiteral("frmProvaDue")); }
signals:
    void TheEnd();

protected:
    void closeEvent(QCloseEvent *) override { emit TheEnd(); }
};

class cProva : public ClasseLibreria
{
    Q_OBJECT
public:
    explicit cProva(Libreria &lib, AlRilascio r = AlRilascio::ChiudiFinestre) : ClasseLibreria(lib, r) {}
    frmProvaUno *MostraUno()
    {
        return mostraFinestra<frmProvaUno>([this] { return new frmProvaUno(libreria()); }, &frmProvaUno::Uscita);
    }
    frmProvaDue *MostraDue()
    {
        return mostraFinestra<frmProvaDue>([] { return new frmProvaDue; }, &frmProvaDue::TheEnd);
    }
};

// The four shared values are library-wide: every object of the class and every window sees the last value set.
TEST(Libreria, ValoriCondivisi)
{
    Libreria lib(QStringLiteral("Prova"));
    cProva a(lib), b(lib);
    a.setPercorsoDatabase(QStringLiteral("DRIVER={MariaDB Unicode};DATABASE=x"));
    a.setPercorsoFileIni(QStringLiteral("/opt/kolvo/imp"));
    b.setNomeSessione(QStringLiteral("MARIO"));
    a.setPercorsoLogoIntestazione(QStringLiteral("/opt/kolvo/logo.bmp"));
    EXPECT_EQ(b.PercorsoDatabase(), QStringLiteral("DRIVER={MariaDB Unicode};DATABASE=x"));
    EXPECT_EQ(b.PercorsoFileIni(), QStringLiteral("/opt/kolvo/imp"));
    EXPECT_EQ(a.NomeSessione(), QStringLiteral("MARIO"));
    EXPECT_EQ(lib.contesto().PercorsoLogoIntestazione, QStringLiteral("/opt/kolvo/logo.bmp"));
    EXPECT_EQ(a.property("PercorsoFileIni").toString(), QStringLiteral("/opt/kolvo/imp"));
    frmProvaUno *f = a.MostraUno();
    EXPECT_EQ(f->contesto.NomeSessione, QStringLiteral("MARIO"));
}

// Opening a window twice shows the one instance; closing it raises `fine` once.
TEST(Libreria, UnaSolaIstanzaEFineUnaVolta)
{
    Libreria lib(QStringLiteral("Prova"));
    cProva c(lib);
    QSignalSpy fine(&c, &ClasseLibreria::fine);
    frmProvaUno *uno = c.MostraUno();
    EXPECT_TRUE(uno->isVisible());
    EXPECT_EQ(c.MostraUno(), uno);
    EXPECT_EQ(lib.finestreAperte().size(), 1);
    uno->close();
    EXPECT_EQ(fine.count(), 1);
    ProvaUi::attendi();
    EXPECT_EQ(lib.finestra<frmProvaUno>(), nullptr);
    // Once closed, the next call opens a new window.
    frmProvaUno *nuova = c.MostraUno();
    EXPECT_NE(nuova, nullptr);
    EXPECT_EQ(lib.finestreAperte().size(), 1);
}

// Releasing the class closes every window of the library, in the order they were opened.
TEST(Libreria, RilascioChiudeLeFinestre)
{
    Libreria lib(QStringLiteral("Prova"));
    QPointer<frmProvaUno> uno;
    QPointer<frmProvaDue> due;
    QStringList ordine;
    {
        cProva c(lib);
        uno = c.MostraUno();
        due = c.MostraDue();
        QObject::connect(uno, &frmProvaUno::Uscita, [&] { ordine << QStringLiteral("uno"); });
        QObject::connect(due, &frmProvaDue::TheEnd, [&] { ordine << QStringLiteral("due"); });
    }
    EXPECT_TRUE(uno.isNull());
    EXPECT_TRUE(due.isNull());
    EXPECT_EQ(ordine, QStringList({QStringLiteral("uno"), QStringLiteral("due")}));
}

// A class told to leave the windows closes none when released; a window that refuses to close stays.
TEST(Libreria, RilascioSenzaChiusura)
{
    Libreria lib(QStringLiteral("Prova"));
    QPointer<frmProvaUno> uno;
    {
        cProva c(lib, ClasseLibreria::AlRilascio::LasciaFinestre);
        uno = c.MostraUno();
    }
    ASSERT_FALSE(uno.isNull());
    EXPECT_TRUE(uno->isVisible());
    uno->rifiutaChiusura = true;
    lib.chiudiTutte();
    EXPECT_FALSE(uno.isNull());
    uno->rifiutaChiusura = false;
    lib.chiudiTutte();
    EXPECT_TRUE(uno.isNull());
}

// Closing one window may release the class, which closes the library's windows
// again from inside the first closing: each window closes once and none is
// touched once it is gone.
TEST(Libreria, ChiusuraDentroUnaChiusura)
{
    Libreria lib(QStringLiteral("Prova"));
    auto *c = new cProva(lib);
    QPointer<frmProvaUno> uno = c->MostraUno();
    QPointer<frmProvaDue> due = c->MostraDue();
    int chiusureUno = 0, chiusureDue = 0;
    QObject::connect(uno, &frmProvaUno::Uscita, [&] {
        ++chiusureUno;
        delete c;
        c = nullptr;
    });
    QObject::connect(due, &frmProvaDue::TheEnd, [&] { ++chiusureDue; });
    lib.chiudiTutte();
    EXPECT_EQ(c, nullptr);
    EXPECT_TRUE(uno.isNull());
    EXPECT_TRUE(due.isNull());
    EXPECT_EQ(chiusureUno, 1);
    EXPECT_EQ(chiusureDue, 1);
    EXPECT_TRUE(lib.finestreAperte().isEmpty());
}

// Windows opened through a second object are the same library instance; each object hears the end.
TEST(Libreria, DueOggettiStessaFinestra)
{
    Libreria lib(QStringLiteral("Prova"));
    cProva a(lib, ClasseLibreria::AlRilascio::LasciaFinestre), b(lib, ClasseLibreria::AlRilascio::LasciaFinestre);
    QSignalSpy fineA(&a, &ClasseLibreria::fine), fineB(&b, &ClasseLibreria::fine);
    frmProvaDue *d = a.MostraDue();
    EXPECT_EQ(b.MostraDue(), d);
    d->close();
    EXPECT_EQ(fineA.count(), 1);
    EXPECT_EQ(fineB.count(), 1);
}

} // namespace

#include "test_libreria.moc"
