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

void impostaNomeComputer(std::optional<QString> nome);
void impostaOggi(std::optional<QDate> data);

} // namespace Sistema
