#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The workstation name and today's date, which tests replace.
namespace Sistema {

QString nomeComputer();
QDate oggi();
QDateTime adesso();

// The data folder (settings file, logo, templates): KOLVOPC_HOME, else the
// user's data folder.
QString cartellaDati();

void impostaNomeComputer(std::optional<QString> nome);
void impostaOggi(std::optional<QDate> data);

} // namespace Sistema
