#pragma once

#include "ContestoLibreria.h"
#include "IClasseLibreria.h"
#include "ui/RecordsetDisconnesso.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

// One library of the suite as its windows see it: the library-wide values
// (connection string, settings file, logo, user) and the library's single
// instance of each window.
//
// Ownership rule: each library has exactly one context object, this class or
// a subclass of it holding the library's own lasting values (LibreriaSpedizioni),
// owned by the library's accessor (`libreriaSpedizioni()`, a function-local
// static created on first use and kept until the program ends). Classes and
// windows of the library reach it through the accessor or a reference and
// never copy it; an operation may copy the ContestoLibreria values it starts
// with. No other static holds a library-wide value.
class Libreria : public QObject
{
    Q_OBJECT
public:
    explicit Libreria(QString nome, QObject *parent = nullptr);
    ~Libreria() override;

    const QString &nome() const { return m_nome; }
    ContestoLibreria &contesto() { return m_contesto; }
    const ContestoLibreria &contesto() const { return m_contesto; }
    // The library-wide disconnected recordset (RecordsetDisconnesso).
    RecordsetDisconnesso &recordsetDisconnesso() { return m_recordsetDisconnesso; }

    // The loaded instance of window F, or nullptr.
    template<class F> F *finestra() const
    {
        return qobject_cast<F *>(cerca(F::staticMetaObject.className()));
    }

    // Open or raise: creates window F with `crea` when it is not loaded, shows
    // it modeless (no owner) and brings it to the front. The window is deleted
    // when it closes. `nuova` tells whether it was created now.
    template<class F> F *apri(const std::function<F *()> &crea, bool *nuova = nullptr)
    {
        F *f = finestra<F>();
        if (nuova)
            *nuova = !f;
        if (!f) {
            f = crea();
            registra(F::staticMetaObject.className(), f);
        }
        mostra(f);
        return f;
    }

    // Loaded windows in the order they were opened.
    QList<QWidget *> finestreAperte() const;
    // Closes every loaded window of the library, in the order they were opened.
    // A window that refuses to close (its closeEvent ignored) stays.
    void chiudiTutte();

private:
    QWidget *cerca(const char *classe) const;
    void registra(const char *classe, QWidget *finestra);
    static void mostra(QWidget *finestra);

    struct Voce {
        QByteArray classe;
        QPointer<QWidget> finestra;
    };
    QString m_nome;
    ContestoLibreria m_contesto;
    RecordsetDisconnesso m_recordsetDisconnesso;
    std::vector<Voce> m_finestre;
};

// Base of a library's public classes (cSpedizioni, cAnagrafica, ...), and the
// implementation of their common interface. The four shared values read and
// write the library's context, so every object of the class and every window
// of the library see the last value set. Windows opened through
// mostraFinestra() are the library's single instances; their end signal makes
// the class emit `fine` (and run the action set by suFine). When the object is
// released it closes the library's windows if told so at construction.
class ClasseLibreria : public QObject, public virtual IClasseLibreria
{
    Q_OBJECT
    Q_PROPERTY(QString PercorsoDatabase READ PercorsoDatabase WRITE setPercorsoDatabase)
    Q_PROPERTY(QString PercorsoFileIni READ PercorsoFileIni WRITE setPercorsoFileIni)
    Q_PROPERTY(QString PercorsoLogoIntestazione READ PercorsoLogoIntestazione WRITE setPercorsoLogoIntestazione)
    Q_PROPERTY(QString NomeSessione READ NomeSessione WRITE setNomeSessione)
public:
    enum class AlRilascio { ChiudiFinestre, LasciaFinestre };

    explicit ClasseLibreria(Libreria &libreria, AlRilascio alRilascio = AlRilascio::ChiudiFinestre,
                            QObject *parent = nullptr);
    ~ClasseLibreria() override;

    Libreria &libreria() const { return m_libreria; }
    ContestoLibreria &contesto() const { return m_libreria.contesto(); }

    QString PercorsoDatabase() const override { return contesto().PercorsoDatabase; }
    void setPercorsoDatabase(const QString &v) override { contesto().PercorsoDatabase = v; }
    QString PercorsoFileIni() const override { return contesto().PercorsoFileIni; }
    void setPercorsoFileIni(const QString &v) override { contesto().PercorsoFileIni = v; }
    QString PercorsoLogoIntestazione() const override { return contesto().PercorsoLogoIntestazione; }
    void setPercorsoLogoIntestazione(const QString &v) override { contesto().PercorsoLogoIntestazione = v; }
    QString NomeSessione() const override { return contesto().NomeSessione; }
    void setNomeSessione(const QString &v) override { contesto().NomeSessione = v; }

    void suFine(std::function<void()> azione) override { m_suFine = std::move(azione); }

signals:
    void fine();

protected:
    // Opens or raises the library's instance of F (created by `crea` when not
    // loaded: `crea` runs the window's opening reads too, and an error it raises
    // leaves no window) and makes its end signal emit `fine` once per time it is
    // raised:
    //     mostraFinestra<frmX>([&] { auto f = std::make_unique<frmX>(libreria()); f->apri();
    //                                return f.release(); }, &frmX::Uscita);
    template<class F, class Segnale> F *mostraFinestra(const std::function<F *()> &crea, Segnale segnaleFine)
    {
        F *f = m_libreria.apri<F>(crea);
        if (!m_collegate.contains(f)) {
            m_collegate.append(f);
            connect(f, segnaleFine, this, [this] { emit fine(); });
            connect(f, &QObject::destroyed, this, [this, f] { m_collegate.removeAll(f); });
        }
        return f;
    }

private:
    Libreria &m_libreria;
    AlRilascio m_alRilascio;
    QList<QObject *> m_collegate;
    std::function<void()> m_suFine;
};
