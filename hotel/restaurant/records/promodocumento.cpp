#include "hotel/restaurant/records/promodocumento.h"

#include "common/core/errors.h"
#include "common/core/formatsettings.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <memory>
#include <vector>

namespace variz {

namespace {

const QString kSi = QStringLiteral("1");
const QString kNo = QStringLiteral("0");

QString boolText(bool v)
{
    return v ? kSi : kNo;
}

[[noreturn]] void nodoMancante(const QString& nome)
{
    throw Exception(QStringLiteral("Nodo \"%1\" inesistente!").arg(nome));
}

[[noreturn]] void attributoMancante(const QString& nome)
{
    throw Exception(QStringLiteral("Attributo \"%1\" inesistente!").arg(nome));
}

// The parsed element tree: just what the reading rules ask of it.
struct Nodo
{
    QString nome;
    QXmlStreamAttributes attributi;
    std::vector<std::unique_ptr<Nodo>> figli;

    const Nodo* figlio(const QString& n) const
    {
        for (const auto& f : figli)
            if (f->nome == n)
                return f.get();
        return nullptr;
    }
    const Nodo& figlioObbligatorio(const QString& n) const
    {
        const Nodo* f = figlio(n);
        if (!f)
            nodoMancante(n);
        return *f;
    }
    QString attributo(const QString& n) const
    {
        if (!attributi.hasAttribute(n))
            attributoMancante(n);
        return attributi.value(n).toString();
    }
    int attributoIntero(const QString& n) const
    {
        const QString t = attributo(n);
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' non è un valore intero valido").arg(t));
        return v;
    }
};

std::unique_ptr<Nodo> parse(const QString& xml)
{
    QXmlStreamReader r(xml);
    std::unique_ptr<Nodo> radice;
    std::vector<Nodo*> aperti;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            auto n = std::make_unique<Nodo>();
            n->nome = r.name().toString();
            n->attributi = r.attributes();
            Nodo* p = n.get();
            if (aperti.empty())
                radice = std::move(n);
            else
                aperti.back()->figli.push_back(std::move(n));
            aperti.push_back(p);
        } else if (t == QXmlStreamReader::EndElement) {
            aperti.pop_back();
        }
    }
    if (r.hasError() || !radice)
        throw Exception(QStringLiteral("Documento della promozione non valido: %1 (riga %2, colonna %3)")
                            .arg(r.hasError() ? r.errorString() : QStringLiteral("documento vuoto"))
                            .arg(r.lineNumber())
                            .arg(r.columnNumber()));
    return radice;
}

QList<TPromoVoce> leggiVoci(const Nodo* lista, const QString& chiave)
{
    QList<TPromoVoce> voci;
    if (!lista)
        return voci;
    for (const auto& f : lista->figli) {
        TPromoVoce v;
        v.codice = f->attributoIntero(chiave);
        v.descrizione = f->attributi.value(QStringLiteral("Descrizione")).toString();
        v.selezionato = f->attributo(QStringLiteral("Selezionato")) == kSi;
        voci.append(v);
    }
    return voci;
}

QList<int> scelti(const QList<TPromoVoce>& voci)
{
    QList<int> codici;
    for (const TPromoVoce& v : voci)
        if (v.selezionato)
            codici.append(v.codice);
    return codici;
}

bool qualcunoScelto(const QList<TPromoVoce>& voci)
{
    return !scelti(voci).isEmpty();
}

void scriviVoci(QXmlStreamWriter& w, const QString& lista, const QString& voce, const QString& chiave,
                const QList<TPromoVoce>& voci)
{
    w.writeStartElement(lista);
    for (const TPromoVoce& v : voci) {
        w.writeStartElement(voce);
        w.writeAttribute(chiave, QString::number(v.codice));
        w.writeAttribute(QStringLiteral("Descrizione"), v.descrizione);
        w.writeAttribute(QStringLiteral("Selezionato"), boolText(v.selezionato));
        w.writeEndElement();
    }
    w.writeEndElement();
}

QString timeText(TDateTime t)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    return FormatDateTime(fs.LongTimeFormat, t, fs);
}

TDateTime timeOf(const QString& text)
{
    TDateTime t = 0;
    if (!TryStrToTime(text, t, TFormatSettings::Italian()))
        throw EConvertError(QStringLiteral("'%1' non è un orario valido").arg(text));
    return t;
}

} // namespace

TPromoTarget::Selezione TPromoTarget::selezione() const
{
    if (globale)
        return Selezione::Globale;
    if (articoloSingolo || !articoli.isEmpty())
        return Selezione::Articoli;
    if (qualcunoScelto(categorie) || qualcunoScelto(subcategorie))
        return Selezione::Categorie;
    return Selezione::Nessuna;
}

QList<int> TPromoTarget::articoliScelti() const
{
    if (selezione() != Selezione::Articoli)
        return {};
    if (articoloSingolo)
        return {*articoloSingolo};
    return scelti(articoli);
}

QList<int> TPromoTarget::categorieScelte() const
{
    return selezione() == Selezione::Categorie ? scelti(categorie) : QList<int>{};
}

QList<int> TPromoTarget::subcategorieScelte() const
{
    return selezione() == Selezione::Categorie ? scelti(subcategorie) : QList<int>{};
}

QStringList TPromoDocumento::ParametriDelTipo(int tipo)
{
    switch (tipo) {
    case 1: return {QStringLiteral("Punti"), QStringLiteral("Quantita")};
    case 2: return {QStringLiteral("Punti"), QStringLiteral("Valore")};
    case 5:
    case 6: return {QStringLiteral("Sconto")};
    case 7: return {QStringLiteral("Coupon"), QStringLiteral("Valore")};
    case 8: return {QStringLiteral("Prezzo")};
    case 9: return {QStringLiteral("Listino")};
    default: return {};
    }
}

QString TPromoDocumento::Parametro(const QString& nome) const
{
    for (const TPromoParametro& p : parametri)
        if (p.nome == nome)
            return p.valore;
    attributoMancante(nome);
}

void TPromoDocumento::SetParametro(const QString& nome, const QString& valore)
{
    for (TPromoParametro& p : parametri)
        if (p.nome == nome) {
            p.valore = valore;
            return;
        }
    parametri.append({nome, valore});
}

QString TPromoDocumento::AsXML() const
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(false);
    w.writeStartElement(QStringLiteral("PROMOZIONE"));
    w.writeAttribute(QStringLiteral("Tipo"), QString::number(tipo));

    w.writeStartElement(QStringLiteral("ORARI"));
    for (const TPromoOrario& o : orari) {
        w.writeStartElement(QStringLiteral("ORARIO"));
        w.writeAttribute(QStringLiteral("Dalle"), timeText(o.dalle));
        w.writeAttribute(QStringLiteral("Alle"), timeText(o.alle));
        for (int d = 0; d < 7; ++d)
            w.writeAttribute(QStringLiteral("Day%1").arg(d + 1), boolText(o.giorni[d]));
        w.writeEndElement();
    }
    w.writeEndElement();

    if (tipo == 10) {
        w.writeStartElement(QStringLiteral("SCAGLIONI"));
        for (const TPromoScaglione& s : scaglioni) {
            w.writeStartElement(QStringLiteral("SCAGLIONE"));
            w.writeAttribute(QStringLiteral("Da"), QString::number(s.da));
            w.writeAttribute(QStringLiteral("A"), QString::number(s.a));
            w.writeAttribute(QStringLiteral("Valore"), s.valore);
            w.writeAttribute(QStringLiteral("ValorePerc"), s.valorePerc);
            w.writeEndElement();
        }
        w.writeEndElement();
    } else {
        for (const QString& nome : ParametriDelTipo(tipo)) {
            w.writeStartElement(QStringLiteral("PARAMETRO"));
            w.writeAttribute(QStringLiteral("Nome"), nome);
            w.writeAttribute(QStringLiteral("Valore"), Parametro(nome));
            w.writeEndElement();
        }
    }

    w.writeStartElement(QStringLiteral("TARGET"));
    if (tipo != 6) {
        if (target.globale) {
            w.writeEmptyElement(QStringLiteral("GLOBALE"));
        } else if (!target.articoli.isEmpty() || target.articoloSingolo) {
            QList<TPromoVoce> articoli = target.articoli;
            if (articoli.isEmpty())
                articoli.append({*target.articoloSingolo, QString(), true});
            scriviVoci(w, QStringLiteral("ARTICOLI"), QStringLiteral("ARTICOLO"), QStringLiteral("Id"), articoli);
        } else {
            if (qualcunoScelto(target.categorie))
                scriviVoci(w, QStringLiteral("CATEGORIE"), QStringLiteral("CATEGORIA"), QStringLiteral("Codice"),
                           target.categorie);
            if (qualcunoScelto(target.subcategorie))
                scriviVoci(w, QStringLiteral("SUBCATEGORIE"), QStringLiteral("SUBCATEGORIA"), QStringLiteral("Id"),
                           target.subcategorie);
        }
    }
    if (target.sogliaPunti && (tipo == 5 || tipo == 6)) {
        w.writeStartElement(QStringLiteral("SOGLIAPUNTI"));
        w.writeAttribute(QStringLiteral("Nome"), QStringLiteral("Punti"));
        w.writeAttribute(QStringLiteral("Valore"), QString::number(*target.sogliaPunti));
        w.writeEndElement();
    }
    w.writeEndElement();

    w.writeEndElement();
    return xml;
}

TPromoDocumento TPromoDocumento::FromXML(const QString& xml)
{
    const std::unique_ptr<Nodo> radice = parse(xml);
    if (radice->nome != QStringLiteral("PROMOZIONE"))
        nodoMancante(QStringLiteral("PROMOZIONE"));
    TPromoDocumento d;
    d.tipo = radice->attributoIntero(QStringLiteral("Tipo"));

    if (const Nodo* orari = radice->figlio(QStringLiteral("ORARI")))
        for (const auto& o : orari->figli) {
            TPromoOrario orario;
            orario.dalle = timeOf(o->attributo(QStringLiteral("Dalle")));
            orario.alle = timeOf(o->attributo(QStringLiteral("Alle")));
            for (int g = 0; g < 7; ++g)
                orario.giorni[g] = o->attributo(QStringLiteral("Day%1").arg(g + 1)) == kSi;
            d.orari.append(orario);
        }

    for (const auto& f : radice->figli)
        if (f->nome == QStringLiteral("PARAMETRO"))
            d.parametri.append({f->attributo(QStringLiteral("Nome")), f->attributo(QStringLiteral("Valore"))});

    if (const Nodo* scaglioni = radice->figlio(QStringLiteral("SCAGLIONI")))
        for (const auto& s : scaglioni->figli)
            d.scaglioni.append({s->attributoIntero(QStringLiteral("Da")), s->attributoIntero(QStringLiteral("A")),
                                s->attributo(QStringLiteral("Valore")), s->attributo(QStringLiteral("ValorePerc"))});

    const Nodo& target = radice->figlioObbligatorio(QStringLiteral("TARGET"));
    if (target.figlio(QStringLiteral("GLOBALE"))) {
        d.target.globale = true;
    } else if (const Nodo* singolo = target.figlio(QStringLiteral("ARTICOLO"))) {
        d.target.articoloSingolo = singolo->attributoIntero(QStringLiteral("Id"));
    } else if (const Nodo* articoli = target.figlio(QStringLiteral("ARTICOLI"))) {
        d.target.articoli = leggiVoci(articoli, QStringLiteral("Id"));
    } else {
        d.target.categorie = leggiVoci(target.figlio(QStringLiteral("CATEGORIE")), QStringLiteral("Codice"));
        d.target.subcategorie = leggiVoci(target.figlio(QStringLiteral("SUBCATEGORIE")), QStringLiteral("Id"));
    }
    if (const Nodo* soglia = target.figlio(QStringLiteral("SOGLIAPUNTI")))
        d.target.sogliaPunti = soglia->attributoIntero(QStringLiteral("Valore"));
    return d;
}

QString TipoPromoDesc(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("Punti quantità");
    case 2: return QStringLiteral("Punti valore");
    case 5: return QStringLiteral("Sconto percentuale");
    case 6: return QStringLiteral("Sconto punti");
    case 7: return QStringLiteral("Emissione coupon");
    case 8: return QStringLiteral("Prezzo fisso");
    case 9: return QStringLiteral("Listino");
    case 10: return QStringLiteral("Sconto scaglioni");
    default: return {};
    }
}

QString PromoPercentuale(double percentuale)
{
    return QString::number(std::llround(percentuale * 100));
}

QString PromoCentesimiInteri(Currency importo)
{
    // Ten-thousandths to cents, halves away from zero.
    const int64_t raw = importo.raw();
    const int64_t centesimi = (raw >= 0 ? raw + 50 : raw - 50) / 100;
    return QString::number(centesimi);
}

QString PromoCentesimiValuta(Currency importo)
{
    return CurrToStr(Currency::fromRaw(importo.raw() * 100), TFormatSettings::Italian());
}

Currency PromoValoreLetto(const QString& testo)
{
    Currency v;
    if (!TryStrToCurr(testo.trimmed(), v, TFormatSettings::Italian()))
        return Currency();
    return Currency::fromRaw(v.raw() / 100);
}

} // namespace variz
