#pragma once
// AzzeraNumerazioni: the year-change reset of the document numbering. The edition's counters
// go back to 1 and every number series starts again from 1 today; closings and issued
// documents are not touched. An error reaches the caller; counters already stored stay.
namespace variz {

class Connection;
class TParametriAzienda;

void AzzeraNumerazioni(Connection& company, TParametriAzienda& parametri, int prgVersion);

} // namespace variz
