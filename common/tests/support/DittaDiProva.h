#pragma once

#include "ContestoLibreria.h"
#include "DatabaseDiProva.h"
#include "db/Connessione.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A delivered file of the tree (config/imp, sql/kolvex.sql) copied into a data
// folder, writable by its owner only.
void copiaDalleSorgenti(const QString &origine, const QString &destinazione);

// The company every library's tests work on: a fresh database (with the demo
// data unless told otherwise), a data folder of its own with the delivered
// settings file and listbox.dat, the library context pointing at both, and a
// fixed workstation name (its work tables) and, when given, a fixed today. The
// workstation name and today are given back when the company goes.
class DittaDiProva
{
public:
    struct Opzioni {
        QString postazione = QStringLiteral("PROVA");
        QString utente = QStringLiteral("MARIO");
        std::optional<QDate> oggi;
        bool datiDemo = true;
        // serverDiProva() when none.
        std::optional<StringaConnessione> server;
        // The database's name; a unique one when empty.
        QString database;
    };

    DittaDiProva();
    explicit DittaDiProva(const Opzioni &opzioni);
    ~DittaDiProva();
    DittaDiProva(const DittaDiProva &) = delete;
    DittaDiProva &operator=(const DittaDiProva &) = delete;

    // A file of the data folder.
    QString percorso(const QString &nome) const;

    DatabaseDiProva db;
    QTemporaryDir cartella;
    ContestoLibreria contesto;
    std::unique_ptr<Connessione> conn;
};
