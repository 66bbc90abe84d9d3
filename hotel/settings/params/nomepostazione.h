#pragma once
// NomePostazione: the name of this workstation (the HOST of its POSTAZIONI row), which
// selects the workstation's settings, bindings and printers. The machine's host name until
// the start-up sets it.
#include <QString>

namespace variz {

QString NomePostazione();
void SetNomePostazione(const QString& name);

} // namespace variz
