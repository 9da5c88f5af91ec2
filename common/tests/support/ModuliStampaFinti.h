/*
 * Setters gather a request in a private record; Stampa completes it and appends a copy to one
 * shared list, which the tests read. The identifier has to be registered before the code under
 * test asks for the object. Nothing here empties the list, so entries pile up until a test clears
 * it.
 */
#pragma once

// A report object that records the print it is asked for, registered under an
// identifier of the tests' choosing, so that a library's print request is read
// back as the report library would receive it.

#include "IModuliStampa.h"
#include "RegistroClassi.h"

#include <QString>
#include <vector>

struct StampaChiesta {
    QString identificativo;  // the object's registered identifier
    int codice = 0;
    QString connessione;
    QString logo;
    bool anteprima = false;
    RichiestaStampa parametri;
    QString documento;
    bool intestazione = false;
};

// Being inline, it gives all source files the same list; the reference lets a test clear it as
// well as read it.
inline std::vector<StampaChiesta> &stampeRegistrate()
{
    static std::vector<StampaChiesta> s;
    return s;
}

class StampaFinta : public IModuliStampa
{
public:
    explicit StampaFinta(QString identificativo) { m_s.identificativo = std::move(identificativo); }
    int QualeStampa() const override { return m_s.codice; }
    void setQualeStampa(int codice) override { m_s.codice = codice; }
    QString ConnessioneDatabase() const override { return m_s.connessione; }
    void setConnessioneDatabase(const QString &s) override { m_s.connessione = s; }
    bool Anteprima() const override { return m_s.anteprima; }
    void setAnteprima(bool a) override { m_s.anteprima = a; }
    QString PercorsoLogo() const override { return m_s.logo; }
    void setPercorsoLogo(const QString &p) override { m_s.logo = p; }
    // The settings path and the printer are dropped and read back as empty, so the record cannot
    // show them.
    QString PercorsoIni() const override { return {}; }
    void setPercorsoIni(const QString &) override {}
    QString Stampante() const override { return {}; }
    void setStampante(const QString &) override {}
    RichiestaStampa Parametri() const override { return m_s.parametri; }
    void setParametri(const RichiestaStampa &p) override { m_s.parametri = p; }
    bool Stampa(const QString &documento, bool intestazione) override
    {
        m_s.documento = documento;
        m_s.intestazione = intestazione;
        // A copy is stored, so later setters leave it alone; a second Stampa on the same object
        // adds a second entry.
        stampeRegistrate().push_back(m_s);
        return true;
    }
    bool EsitoStampa() const override { return true; }
    // These two print calls leave no entry in the list.
    void StampaCaricoIntero(const QString &, bool) override {}
    void StampaSegnacollo() override {}

private:
    StampaChiesta m_s;
};

inline void registraModuliStampaFinti(const QString &identificativo)
{
    // The identifier is captured by value, as the factory can run after this call has returned.
    RegistroClassi::registra(identificativo, [identificativo] { return std::make_unique<StampaFinta>(identificativo); });
}
