// The catalogue rules of the restaurant data module: derived fields of the dishes, the checks
// before a catalogue row is saved, edited or deleted, the defaults of new rows, and the
// operations that give a dish its stock article, its kitchen destinations at a table and the
// booking that holds a table.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/text/rounding.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/regoledataset.h"
#include "hotel/restaurant/regolecatalogo.h"
#include "hotel/settings/params/parametri.h"

namespace variz {

namespace {

// A refusal with a message the user confirms, the row left in edit with what was typed.
[[noreturn]] void rifiuta(const QString& message, MsgDlgType type)
{
    MessageDlgBeep(message, type, mbOK);
    throw EAbort(message);
}

// A refusal that drops the row's changes too (after the error message, when there is one).
[[noreturn]] void annulla(const QString& message = QString())
{
    if (!message.isEmpty())
        MessageDlgBeep(message, MsgDlgType::Error, mbOK);
    throw ECancelPost(message);
}

// Another row of the table, with a different key, holds the same values.
bool altraRiga(Transaction& tr, const QString& table, const QString& key, const Variant& keyValue,
               const QStringList& fields, const std::vector<Variant>& values)
{
    QStringList where;
    for (const QString& f : fields)
        where << QStringLiteral("(%1 = :%1)").arg(f);
    if (!keyValue.isNullOrUnassigned())
        where << QStringLiteral("(%1 <> :KEYVALUE)").arg(key);
    Cursor cur(tr.connection(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where.join(QStringLiteral(" AND "))), &tr);
    for (size_t i = 0; i < values.size(); ++i)
        cur.setParam(fields[int(i)], values[i]);
    if (!keyValue.isNullOrUnassigned())
        cur.setParam(QStringLiteral("KEYVALUE"), keyValue);
    cur.open();
    return !cur.eof() && cur.field(0).toInt() > 0;
}

const QString causaliTipi[] = {QStringLiteral("Fondo cassa"), QStringLiteral("Cassa documenti"),
                               QStringLiteral("Versamenti da cameriere"), QStringLiteral("Altri versamenti"),
                               QStringLiteral("Prelevamenti")};

} // namespace

// The one home of the "another row already has this alias" check of dishes and sub-categories:
// a new row with an alias, or an edited row whose alias changed, against the other rows.
bool TdmRist::AliasGiaPresente(DataSet& ds, const QString& table, const QString& key, const QString& aliasAllInizio,
                               bool saltaUniversali)
{
    const QString alias = rist::TestoDi(ds[QStringLiteral("ALIAS")].value());
    if (alias.isEmpty() || (saltaUniversali && alias.startsWith(QStringLiteral("UNIV-"), Qt::CaseInsensitive)))
        return false;
    const bool nuova = ds.state() == DataSet::State::Insert;
    if (!nuova && alias == aliasAllInizio)
        return false;
    return altraRiga(ds.transaction(), table, key, nuova ? Variant() : ds[key].value(), {QStringLiteral("ALIAS")},
                     {Variant(alias)});
}

void TdmRist::RegoleCatalogo()
{
    // Dishes: previews, alias, category, the stock article after a save.
    tbPiatti.onCalcFields = [](DataSet& d) {
        const auto brevi = AnteprimaDescrizione(rist::TestoDi(d[QStringLiteral("DESCBREVE")].value()), 9);
        const auto lunghe = AnteprimaDescrizione(rist::TestoDi(d[QStringLiteral("DESCRIZIONE")].value()), 22);
        for (int i = 0; i < 4; ++i) {
            d[QStringLiteral("DESCBREVEPREVIEW%1").arg(i + 1)].setValue(Variant(brevi[size_t(i)]));
            d[QStringLiteral("DESCRIZIONEPREVIEW%1").arg(i + 1)].setValue(Variant(lunghe[size_t(i)]));
        }
    };
    tbPiatti.beforeEdit = [this](DataSet& d) { FAppPiattiAlias = rist::TestoDi(d[QStringLiteral("ALIAS")].value()); };
    tbPiatti.beforePost = [this](DataSet& d) {
        if (AliasGiaPresente(d, QStringLiteral("PIATTI"), QStringLiteral("CODICE"), FAppPiattiAlias, true))
            rifiuta(QStringLiteral("Alias già presente."), MsgDlgType::Information);
    };
    tbPiatti.afterPost = [this](DataSet& d) {
        const TParametri* p = Parametri();
        const bool edizione = p && (p->rist_enabled || p->beauty_enabled);
        if (edizione && p->genera_movmag && rist::TestoDi(d[QStringLiteral("ESCDAMAGAZZINO")].value()) != u"S")
            GeneraArticoloMagazzino(d.transaction(), d[QStringLiteral("CODICE")].asInteger(),
                                    rist::TestoDi(d[QStringLiteral("DESCRIZIONE")].value()), false);
    };
    rist::SuiCampi(tbPiatti, [](DataSet& d) {
        d[QStringLiteral("CATEGORIA")].onChange = [](Field& f) {
            Field& sub = f.dataSet()[QStringLiteral("SUBCATEGORIA")];
            if (!sub.isNull())
                sub.clear();
        };
    });

    tbIngred.beforePost = [](DataSet& d) {
        if (d[QStringLiteral("QUANT")].asFloat() <= 0)
            rifiuta(QStringLiteral("La quantità dell'ingrediente deve essere maggiore di zero."), MsgDlgType::Information);
    };
    tbRicette.beforePost = [](DataSet& d) {
        if (d[QStringLiteral("QUANT")].asFloat() <= 0)
            rifiuta(QStringLiteral("La quantità dell'ingrediente deve essere maggiore di zero!"), MsgDlgType::Error);
    };
    tbRicette.onCalcFields = [this](DataSet& d) {
        const Variant alimento = d[QStringLiteral("ID_ALIMENTO")].value();
        const Variant quant = d[QStringLiteral("QUANT")].value();
        Variant costo = Variant::null();
        if (!alimento.isNullOrUnassigned() && !quant.isNullOrUnassigned()) {
            const Variant standard = SQLValueDefConn(*FDBAzienda, QStringLiteral("SELECT COSTOSTANDARD FROM ALIMENTI WHERE ID = :ID"),
                                                     {{QStringLiteral("ID"), alimento}}, Variant::null(), true);
            if (!standard.isNullOrUnassigned())
                costo = Variant(RoundCurrency(Currency::fromDouble(standard.toCurrency().toDouble() * quant.toDouble() / 1000.0),
                                              RoundNearest));
        }
        d[QStringLiteral("COSTO")].setValue(costo);
    };

    tbPiattiBarCode.onNewRecord = [this](DataSet& d) {
        d[QStringLiteral("CODICEPIATTO")].setValue(tbPiatti[QStringLiteral("CODICE")].value());
    };
    tbPiattiBarCode.beforePost = [](DataSet& d) {
        if (rist::TestoDi(d[QStringLiteral("CODICEBARRE")].value()).trimmed().isEmpty())
            throw EAbort(QString());
    };
    tbPiattiGruppiElementi.onNewRecord = [this](DataSet& d) {
        d[QStringLiteral("IDPIATTO")].setValue(tbPiatti[QStringLiteral("CODICE")].value());
    };
    tbPiattiPoolMenu.onNewRecord = [](DataSet& d) { d[QStringLiteral("PREDEFINITO")].setValue(Variant(QStringLiteral(" "))); };

    tbPiatti_Consigliati.beforePost = [](DataSet& d) {
        if (altraRiga(d.transaction(), QStringLiteral("PIATTI_CONSIGLIATI"), QStringLiteral("CODICE"), d[QStringLiteral("CODICE")].value(),
                      {QStringLiteral("CODICEPIATTO"), QStringLiteral("CODICECONSIGLIATO")},
                      {d[QStringLiteral("CODICEPIATTO")].value(), d[QStringLiteral("CODICECONSIGLIATO")].value()}))
            annulla(QStringLiteral("Piatto consigliato già impostata per il piatto!"));
    };

    // Visibility bands: an empty band is dropped, a reversed one refused.
    for (TableDataSet* ds : {&tbPiatti_FasceVis, &tbPagineMenu_FasceVis})
        ds->beforePost = [](DataSet& d) {
            const double dalle = d[QStringLiteral("DALLE")].asFloat();
            const double alle = d[QStringLiteral("ALLE")].asFloat();
            if (dalle == 0 && alle == 0)
                annulla();
            if (dalle > alle)
                rifiuta(QStringLiteral("Attenzione:\r\n\r\nValori incongruenti!"), MsgDlgType::Error);
        };
    tbPagineMenu_Categorie.beforePost = [](DataSet& d) {
        if (d[QStringLiteral("MAXNRPEZZI")].asInteger() == 0)
            throw Exception(QStringLiteral("Il numero massimo di pezzi deve essere maggiore di zero!"));
    };

    // Variations allowed on a dish.
    tbPiatti_Variazioni.onNewRecord = [](DataSet& d) {
        d[QStringLiteral("OBBLIGATORIO")].setValue(Variant(QStringLiteral(" ")));
        d[QStringLiteral("VARIAZIONEPRED")].clear();
    };
    tbPiatti_Variazioni.beforePost = [](DataSet& d) {
        Field& minimo = d[QStringLiteral("VALOREMINIMO")];
        Field& massimo = d[QStringLiteral("VALOREMASSIMO")];
        Field& dispositivi = d[QStringLiteral("DISPOSITIVI")];
        if (altraRiga(d.transaction(), QStringLiteral("PIATTI_VARIAZIONI"), QStringLiteral("CODICE"), d[QStringLiteral("CODICE")].value(),
                      {QStringLiteral("CODICEPIATTO"), QStringLiteral("CODICEVARIAZIONE")},
                      {d[QStringLiteral("CODICEPIATTO")].value(), d[QStringLiteral("CODICEVARIAZIONE")].value()}))
            annulla(QStringLiteral("Variazione già impostata per il piatto!"));
        if (minimo.asInteger() != 0 && massimo.asInteger() == 0)
            rifiuta(QStringLiteral("Il valore minimo non può essere impostato senza aver impostato anche il valore massimo!"), MsgDlgType::Error);
        if (minimo.asInteger() == 0 && massimo.asInteger() != 0)
            rifiuta(QStringLiteral("Il valore massimo non può essere impostato senza aver impostato anche il valore minimo!"), MsgDlgType::Error);
        const bool obbligatorio = rist::TestoDi(d[QStringLiteral("OBBLIGATORIO")].value()) == u"S";
        if (obbligatorio && dispositivi.asInteger() == 0)
            rifiuta(QStringLiteral("Non è stato impostata la tipologia di obbligatorietà!"), MsgDlgType::Error);
        if (!obbligatorio && dispositivi.asInteger() == 0)
            dispositivi.clear();
        if (minimo.asInteger() == 0 && massimo.asInteger() == 0) {
            minimo.clear();
            massimo.clear();
        }
        if (d[QStringLiteral("VARIAZIONEPRED")].asInteger() == 0)
            d[QStringLiteral("VARIAZIONEPRED")].clear();
        if (d[QStringLiteral("CODICEVARIAZIONE")].asInteger() == 0)
            annulla();
    };
    rist::SuiCampi(tbPiatti_Variazioni, [](DataSet& d) {
        d[QStringLiteral("CODICE")].setGenerator(QStringLiteral("PIATTI_VARIAZIONI_CODICE_GEN"));
    });
    rist::SuiCampi(tbPiatti_Consigliati, [](DataSet& d) {
        d[QStringLiteral("CODICE")].setGenerator(QStringLiteral("PIATTI_CONSIGLIATI_CODICE_GEN"));
    });

    tbPiattiKit.onNewRecord = [](DataSet& d) { d[QStringLiteral("QTAPIATTO")].setValue(Variant(0.0)); };
    rist::SuiCampi(tbRicaricheCard, [](DataSet& d) {
        d[QStringLiteral("ID")].setGenerator(QStringLiteral("RICARICHECARD_ID_GEN"));
    });
    // The icon of a button of the ordering pad: the picture folder and the picture's file.
    tbRavuDadMenu.onCalcFields = [this](DataSet& d) {
        const int icona = d[QStringLiteral("ID_ICONA")].asInteger();
        QString path;
        if (icona > 0) {
            path = Parametri() ? Parametri()->ravudad_imgrootdir : QString();
            path += rist::TestoDi(SQLValueDefConn(*FDBAzienda, QStringLiteral("SELECT FILE_PATH FROM RAVUDAD_IMG WHERE RES_ID = :ID"),
                                                  {{QStringLiteral("ID"), Variant(icona)}}, Variant(QString()), true));
        }
        d[QStringLiteral("PATH_ICONA")].setValue(path.isEmpty() ? Variant::null() : Variant(path));
    };

    // Categories: a new charge item drops the sub-item chosen for the old one.
    rist::SuiCampi(tbCPiatti, [](DataSet& d) {
        d[QStringLiteral("VOCEADD")].onChange = [](Field& f) { f.dataSet()[QStringLiteral("IDSUBVOC")].clear(); };
        d[QStringLiteral("VOCEADDTRASF")].onChange = [](Field& f) { f.dataSet()[QStringLiteral("IDSUBVOCTRASF")].clear(); };
    });

    // Table bookings of hotel customers: the price per person and the total follow each other.
    rist::SuiCampi(tbPrzTav, [](DataSet& d) {
        d[QStringLiteral("PREZZOUNITARIO")].onChange = [](Field& f) {
            Field& totale = f.dataSet()[QStringLiteral("IMPORTOTOTALE")];
            Field::ChangeHandlerOff off(totale);
            totale.setValue(Variant(f.value().isNullOrUnassigned() ? Currency() : f.value().toCurrency() *
                                    int64_t(f.dataSet()[QStringLiteral("PERSONE")].asInteger())));
        };
        d[QStringLiteral("IMPORTOTOTALE")].onChange = [](Field& f) {
            const int persone = f.dataSet()[QStringLiteral("PERSONE")].asInteger();
            if (persone == 0)
                return;
            Field& unitario = f.dataSet()[QStringLiteral("PREZZOUNITARIO")];
            Field::ChangeHandlerOff off(unitario);
            const Currency totale = f.value().isNullOrUnassigned() ? Currency() : f.value().toCurrency();
            unitario.setValue(Variant(Currency::fromDouble(RoundValue(totale.toDouble() / persone, 4, RoundNearest))));
        };
    });

    // Cash-desk causes: the predefined ones (ID below 101) stay as they are.
    tbCausaliCassa.beforeEdit = [](DataSet& d) {
        if (d[QStringLiteral("ID")].asInteger() < 101)
            throw Exception(QStringLiteral("Non è possibile modificare le causali predefinite!"));
    };
    tbCausaliCassa.beforeDelete = [](DataSet& d) {
        if (d[QStringLiteral("ID")].asInteger() < 101)
            throw Exception(QStringLiteral("Non è possibile cancellare le causali predefinite"));
    };
    tbCausaliCassa.beforePost = [](DataSet& d) {
        if (d[QStringLiteral("TIPO")].asInteger() > 5)
            throw Exception(QStringLiteral("Tipo causale non corretto!"));
    };
    rist::SuiCampi(tbCausaliCassa, [](DataSet& d) {
        Field& tipo = d[QStringLiteral("TIPO")];
        tipo.onGetText = [](Field& f, QString& text, bool) {
            const int t = f.asInteger();
            text = !f.isNull() && t >= 1 && t <= 5 ? causaliTipi[t - 1] : QString();
        };
        tipo.onSetText = [](Field& f, const QString& text) {
            for (int t = 1; t <= 5; ++t)
                if (text == causaliTipi[t - 1])
                    f.setValue(Variant(t));
        };
    });
}

QString TdmRist::GeneraArticoloMagazzino(Transaction& tr, int codPiatto, const QString& descPiatto, bool alimento,
                                         const QString& codFornitore)
{
    Connection& c = tr.connection();
    auto esiste = [&](const QString& sql, const SqlParamMap& params) {
        Cursor cur(c, sql, &tr);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            cur.setParam(it.key(), it.value());
        cur.open();
        return !cur.eof();
    };
    if (!alimento && esiste(QStringLiteral("SELECT 1 FROM INGRED WHERE PIATTO = :P AND PRODFINITO = 'S'"),
                            {{QStringLiteral("P"), Variant(codPiatto)}}))
        return QString();
    QString codice = CodiceArticoloBase(codPiatto, alimento);
    const QString articolo = QStringLiteral("SELECT 1 FROM ARTICOLI WHERE CODICE = :C");
    if (alimento && esiste(articolo, {{QStringLiteral("C"), Variant(codice)}}))
        return QString();
    while (esiste(articolo, {{QStringLiteral("C"), Variant(codice)}}))
        codice = CodiceArticoloSuccessivo(codice);

    Statement ins(c, QStringLiteral("INSERT INTO ARTICOLI (CODICE, DESCRIZIONE, CODICEFORNITORE) VALUES (:C, :D, :F)"), &tr);
    ins.setParam(QStringLiteral("C"), Variant(codice));
    ins.setParam(QStringLiteral("D"), Variant(descPiatto.left(80)));
    ins.setParam(QStringLiteral("F"), codFornitore.isEmpty() ? Variant::null() : Variant(codFornitore));
    ins.execute();
    if (!alimento) {
        Statement ingred(c, QStringLiteral("INSERT INTO INGRED (PIATTO, CODMAG, QUANT, PRODFINITO) VALUES (:P, :C, 1, 'S')"), &tr);
        ingred.setParam(QStringLiteral("P"), Variant(codPiatto));
        ingred.setParam(QStringLiteral("C"), Variant(codice));
        ingred.execute();
    }
    return codice;
}

void TdmRist::GetDestinazioni(int codPiatto, int codTavolo, int& d1, int& d2, int& d3, int& d4, int& d5, int& d6)
{
    int* out[6] = {&d1, &d2, &d3, &d4, &d5, &d6};
    for (int* d : out)
        *d = 0;
    Cursor cur(*FDBAzienda, QStringList{
        QStringLiteral("SELECT P.DESTINAZ1, P.DESTINAZ2, P.DESTINAZ3, P.DESTINAZ4, P.DESTINAZ5, P.DESTINAZ6,"),
        QStringLiteral("  Z.DESTINAZ1, Z.DESTINAZ2, Z.DESTINAZ3, Z.DESTINAZ4, Z.DESTINAZ5, Z.DESTINAZ6, T.CODICE"),
        QStringLiteral("FROM PIATTI P"),
        QStringLiteral("LEFT JOIN DESTZONE Z ON Z.CATEGORIA = P.CATEGORIA"),
        QStringLiteral("LEFT JOIN TAVOLI T ON T.ZONA = Z.ZONA"),
        QStringLiteral("WHERE P.CODICE = :PIATTO")}.join(u'\n'));
    cur.setParam(QStringLiteral("PIATTO"), Variant(codPiatto));
    cur.open();
    if (cur.eof())
        return;
    // The dish's own destinations unless one row puts the table in a zone of its category.
    int base = 0;
    for (; !cur.eof(); cur.next()) {
        if (!cur.field(12).isNullOrUnassigned() && cur.field(12).toInt() == codTavolo) {
            base = 6;
            break;
        }
    }
    if (base == 0)
        cur.first();
    for (int i = 0; i < 6; ++i)
        *out[i] = rist::InteroDi(cur.field(base + i));
}

int TdmRist::GetIdPrzPienissimo(int codTavolo)
{
    return SQLValueDefConn(*FDBAzienda, QStringList{
        QStringLiteral("SELECT FIRST 1 R.IDPRZPIENISSIMO FROM PRZRIST R"),
        QStringLiteral("INNER JOIN PRZRISTTAV T ON T.CODPRE = R.CODICE"),
        QStringLiteral("WHERE R.TIPO = 3 AND T.TAVOLO = :TAVOLO AND R.DATAINIZIO <= :ORA AND R.DATAFINE >= :ORA")}.join(u'\n'),
        {{QStringLiteral("TAVOLO"), Variant(codTavolo)}, {QStringLiteral("ORA"), Variant::fromDateTime(Now())}}, Variant(0), true).toInt();
}

} // namespace variz
