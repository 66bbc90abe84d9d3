#pragma once
// Loading and saving the timed price lists' configuration: the company settings
// "R_ListiniATempo_..." and the table-choice file "ListinoATempoTavoli.txt" of the database
// file store (the company's, no workstation, language 1, file type 13), both in the
// configuration database, and the tables from the company's TAVOLI.
//
// A save writes the file (or deletes it when no table is chosen) and the settings in one
// transaction of the configuration database: a failure leaves both as they were. Only after
// the commit are the in-memory settings updated (the store's company settings, and the
// program settings' table choices and file flag).
#include "hotel/restaurant/config/listinitempo.h"

namespace variz {

class Connection;
class TParametri;
class TParametriAzienda;

namespace TListiniTempoArchivio {

inline const QString NomeFile = QStringLiteral("ListinoATempoTavoli.txt");
constexpr int TipoFile = 13;

// The restaurant tables (code above 0) and their positions, by code.
QList<std::pair<int, QString>> LeggiTavoli(Connection& azienda);

// The configuration as stored: settings from the store's memory, tables from the company
// database, choices from the file.
TListiniTempo Carica(const TParametriAzienda& parametri, Connection& azienda);

// Checks (TListiniTempo::Verifica, which may switch lists off) and stores. parametri's
// connection is the configuration database; programma may be null.
void Salva(TListiniTempo& listini, TParametriAzienda& parametri, TParametri* programma);

} // namespace TListiniTempoArchivio

} // namespace variz
