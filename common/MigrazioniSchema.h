#pragma once

#include "StringaConnessione.h"

#include <QList>
#include <QString>

// Brings a company database to the schema of sql/kolvex.sql: the migration
// scripts NNNN-nome.sql of a folder that the database has not recorded in its
// table versioneschema are run in order through EsecutoreScript, each followed
// by its row in that table with the SHA-256 of the script's text. A database
// without the table is at version 1. A script already applied is never changed:
// a database whose recorded checksum of a script differs from the script in the
// folder is refused, and nothing is applied to it.
namespace MigrazioniSchema {

struct Migrazione {
    int versione = 0;
    QString nome;
    QString percorso;
    // SHA-256 of the file's bytes, hexadecimal.
    QString impronta;
};

// The scripts of the folder by version: numbered from 1 without gaps, or Errore.
QList<Migrazione> elenco(const QString &cartella);

// The version the database has reached.
int versione(const StringaConnessione &server, const QString &database);

// Runs the missing migrations, one upgrade at a time per database on the
// server; returns the versions applied. A database newer than the scripts, one
// that is not a company database, or one that applied a script since changed,
// raises Errore and is left as it is.
QList<int> aggiorna(const StringaConnessione &server, const QString &database, const QString &cartella);

} // namespace MigrazioniSchema
