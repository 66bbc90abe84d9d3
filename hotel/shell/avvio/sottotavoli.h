#pragma once
// TSottoTavoli: the missing sub-tables of every main restaurant table, made at start-up when
// the company uses sub-tables and this workstation generates them. A sub-table is named after
// its main table ("12.0", "12.1" ..., or from 1 with the suffix setting 1; a main table
// without name uses its code) and takes its code from the tables' generator. The count of a
// main table's sub-tables, not their names, decides whether it is complete.
//
// Each sub-table is written on its own; a failure stops the job (the rows made stay), writes
// the forced log line with the code and name being made, and warns the user; start-up goes on.
#include <QString>

namespace variz {

class Connection;

class TSottoTavoli
{
public:
    // maxSottoTavoli: R_SottoTavoliMaxSottoTavoli; suffTavPrinc: R_SottoTavoliSuffTavPrinc.
    TSottoTavoli(Connection& company, int maxSottoTavoli, int suffTavPrinc);
    // Returns the number of sub-tables made; false in ok when the job stopped on an error.
    int Genera(bool* ok = nullptr);
    // A new table code: the generator, first moved above the highest code in use.
    static int NuovoCodiceTavolo(Connection& company);

private:
    Connection& m_company;
    int m_max;
    int m_suff;
};

} // namespace variz
