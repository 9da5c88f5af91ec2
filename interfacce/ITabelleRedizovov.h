#pragma once

#include "IClasseLibreria.h"

// The tables library's public class ("Tabelle.CTabelleRedizovov"): invoicing
// terms, zone tariffs, code tables, localities, currencies, extra charges and
// print settings. Each member shows the library's single instance of its
// window modeless and returns; the window's end reaches the caller through
// suFine. Errors reach the caller as Errore.
class ITabelleRedizovov : public virtual IClasseLibreria
{
public:
    virtual void MostraCodiciTariffa() = 0;
    virtual void MostraTabFattClienti() = 0;
    virtual void MostraTabFatFornitori() = 0;
    virtual void MostraCodiciPagamento() = 0;
    virtual void MostraCodiciRegione() = 0;
    virtual void MostraCodiciZona() = 0;
    virtual void MostraTabellaFiliali() = 0;
    virtual void MostraCodiciCap() = 0;
    virtual void MostraLocalita() = 0;
    virtual void MostraTariffeLineeCli() = 0;
    virtual void MostraTariffeLineeForn() = 0;
    virtual void MostraTabellaValute() = 0;
    virtual void MostraTabellaPgm() = 0;
    virtual void MostraSpeseAggiuntive() = 0;
    virtual void MostraSpesePersonalizzate() = 0;
};
