#pragma once
// TPromoDocumento: the XML document of a promotion (PROMO.PROMOZIONE): the kind, the extra time
// windows, the kind's parameters (or the quantity tiers), and the articles it applies to.
// Written and read with Qt's XML stream classes in the system's form: no declaration, no
// whitespace between elements, childless elements self-closing, attributes in writing order.
//
// Stored numbers are texts: amounts in cents, percentages in hundredths (PromoPercentuale and
// the other writers below say which form each kind uses).
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace variz {

// One extra time window: start and end of day, and the weekdays (Monday first).
struct TPromoOrario
{
    TDateTime dalle = 0;
    TDateTime alle = 0;
    std::array<bool, 7> giorni{};
};

struct TPromoParametro
{
    QString nome;
    QString valore;
};

// A quantity tier (kind 10): amount in cents or percentage in hundredths, the other "0".
struct TPromoScaglione
{
    int da = 1;
    int a = 1;
    QString valore = QStringLiteral("0");
    QString valorePerc = QStringLiteral("0");
};

// An article, category or sub-category entry of the target.
struct TPromoVoce
{
    int codice = 0;
    QString descrizione;
    bool selezionato = true;
};

// Which articles the promotion applies to.
struct TPromoTarget
{
    enum class Selezione { Nessuna, Globale, Articoli, Categorie };

    bool globale = false;
    std::optional<int> articoloSingolo;   // the older single-article form, read only
    QList<TPromoVoce> articoli;
    QList<TPromoVoce> categorie;          // every category, chosen or not
    QList<TPromoVoce> subcategorie;       // every sub-category, chosen or not
    std::optional<int> sogliaPunti;       // kinds 5 and 6

    // The selection readers use: GLOBALE, then the single ARTICOLO, then ARTICOLI, and only
    // without any of them the categories and sub-categories.
    Selezione selezione() const;
    // The chosen codes of the selection (articles, or categories and sub-categories).
    QList<int> articoliScelti() const;
    QList<int> categorieScelte() const;
    QList<int> subcategorieScelte() const;
};

class TPromoDocumento
{
public:
    int tipo = 0;
    QList<TPromoOrario> orari;
    QList<TPromoParametro> parametri;
    QList<TPromoScaglione> scaglioni;
    TPromoTarget target;

    // The parameter names of a kind, in document order; empty for kind 10 and unknown kinds.
    static QStringList ParametriDelTipo(int tipo);

    // The value of a parameter; "Attributo \"<nome>\" inesistente!" when missing.
    QString Parametro(const QString& nome) const;
    // Sets (or adds) a parameter.
    void SetParametro(const QString& nome, const QString& valore);

    // The document text. The kind's parameters are written in the kind's order; a missing one
    // raises "Attributo \"<nome>\" inesistente!".
    QString AsXML() const;
    // Parses a stored text. A text that is not XML raises "Documento della promozione non
    // valido: ..."; a document without TARGET "Nodo \"TARGET\" inesistente!", a missing
    // attribute "Attributo \"<nome>\" inesistente!".
    static TPromoDocumento FromXML(const QString& xml);
};

// The kind's name in the promotions list ("Punti quantità" ...); empty for unknown kinds.
QString TipoPromoDesc(int tipo);

// Number forms of the document.
// Percentages (kind 5, tier percentages): the value times 100, rounded: 12.5 -> "1250".
QString PromoPercentuale(double percentuale);
// Amounts of kinds 2 and 6: the value times 100 rounded to an integer.
QString PromoCentesimiInteri(Currency importo);
// Amounts of kinds 7 and 8 and tier amounts: the currency text of the value times 100.
QString PromoCentesimiValuta(Currency importo);
// Reading back an amount or percentage (divided by 100) as the point of sale does: a text
// that is not a number gives 0.
Currency PromoValoreLetto(const QString& testo);

} // namespace variz
