#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The columns of the consignment-note archive `letve00f`, written once: each
// column's name, its type as the table declares it, and whether a new note is
// stored with it. The gateway's column list, the note save's values, the text
// boxes' widths and the text of the server function RegistraLdv all come from
// here; a test holds `sql/kolvex.sql` (the table and the function) to it.
//
// A column the save writes is added here, to the table in `sql/kolvex.sql` and
// in a migration, and the function's text is written again from this list:
// `colonne-ldv sql/kolvex.sql` replaces it in the schema, `colonne-ldv` alone
// prints it for the migration.
class ColonneLdv
{
public:
    struct Colonna {
        QString nome;
        QString tipo;     // as declared in the table: VARCHAR(80), DECIMAL(15,2), INT, DATE…
        bool registrata;  // a new note is stored with it
        // Characters of a text column; 0 for any other.
        int larghezza() const;
    };

    // Every column, in the table's order.
    static const std::vector<Colonna> &tutte();
    static const QStringList &nomi();
    // The columns a new note is stored with, in the table's order: the order of
    // RegistraLdv's parameters after its first four, LENRLV aside (the function
    // takes the number).
    static const QStringList &registrate();
    // The width of a text column (any case); 0 for any other column.
    static int larghezza(const QString &colonna);

    // The member of RegistraLdv's result holding the number the function wrote
    // into `colonna` (LENRLV, LESEGD, LESEGA, LENRFT); empty for a column that
    // takes the caller's value.
    static QString numeroPreso(const QString &colonna);

    // The text creating RegistraLdv, from `CREATE OR REPLACE FUNCTION` to `END//`
    // (to run between `DELIMITER //` and `DELIMITER ;`).
    static QString funzioneRegistraLdv();
};
