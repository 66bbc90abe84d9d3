#pragma once
// TCercaCAP: the postal code of an Italian town (COMUNI) and, for the large cities whose
// postal code depends on the street, of a street (VIE). Typed texts are bound parameters.
#include <QList>
#include <QString>

class QStringView;

namespace variz {

class Connection;

class TCercaCAP
{
public:
    struct Comune
    {
        QString comune, cap, provincia, nazione;
        int prefisso = 0;
    };
    struct Via
    {
        QString via, cap, note;
    };

    explicit TCercaCAP(Connection& conn) : m_conn(conn) {}

    // The towns whose name starts with the text (case-folded), by name; none for an empty text.
    QList<Comune> CercaComuni(const QString& testo) const;
    // The streets of the province whose name contains the text, by name.
    QList<Via> CercaVie(const QString& provincia, const QString& testo) const;
    // A city whose postal code depends on the street (the name as stored).
    static bool GrandeCitta(const QString& comune);

private:
    Connection& m_conn;
};

} // namespace variz
