#include "hotel/frontoffice/dialogs/scorporomultiplo.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/dialogs/valorivariant.h"
#include "common/db/dbhelpers.h"
#include "common/db/likepattern.h"

namespace variz {

namespace {

bool vuoto(const Variant& v)
{
    return v.isNullOrUnassigned();
}

} // namespace

TScorporoMultiplo::TScorporoMultiplo(Connection& conn, int codicePrenotazione, const TScorporo& datiScorporo,
                                     Currency caparra, int adultiTotali)
    : m_conn(conn), m_codicePrenotazione(codicePrenotazione), m_dati(datiScorporo), m_caparra(caparra),
      m_adultiTotali(adultiTotali)
{
}

void TScorporoMultiplo::CaricaScorpori()
{
    m_righe.clear();
    Cursor c(m_conn, QStringLiteral("SELECT CP.CODCAM, CP.SISTEMAZ, T.DESCRIZIONE, T.SIGLA, CP.RIFNOMINATIVO "
                                    "FROM CAMPRE CP JOIN TIP T ON CP.TIPOCAM = T.CODICE "
                                    "WHERE CP.CODPRE = :CODPRE ORDER BY CP.CODCAM"));
    c.setParam(QStringLiteral("CODPRE"), m_codicePrenotazione);
    c.open();
    for (; !c.eof(); c.next()) {
        TRigaScorporoMultiplo r;
        r.numero = c.field(0).toInt();
        r.sistemaz = c.field(1);
        r.cameraDescrizione = TestoDi(c.field(3));
        r.cognome = TestoDi(c.field(4));
        r.paxAdulti = Variant::null();
        r.codiceCliente = Variant::null();
        r.tipoCredito = m_dati.tipocredito;
        r.codlis = m_dati.codlis;
        r.idProdotto = m_dati.idProdotto;
        r.codiceAgenzia = m_dati.codiceagenzia < 1 ? Variant::null() : Variant(m_dati.codiceagenzia);
        r.notePrenotaz = m_dati.notePrenotaz;
        r.noteMC = m_dati.noteMC;
        r.prezzo = m_dati.prezzo;
        r.forzaPrezzo = m_dati.forzaprezzo;
        r.arrivo = m_dati.arrivo;
        r.partenza = m_dati.partenza;
        r.forzaDate = m_dati.forzadate;
        r.codCorr = m_dati.codCorr;
        r.codCorr2 = m_dati.codCorr2;
        r.codCorr3 = m_dati.codCorr3;
        r.dettPrenMultiplo = m_dati.dettPrenMultiplo;
        m_righe.push_back(std::move(r));
    }
}

bool TScorporoMultiplo::RowIsValid(const QString& cognome, const QString& adulti, const QString& tipoCredito,
                                   const QString& agenzia, int codlis, int idProdotto)
{
    return !cognome.trimmed().isEmpty() && codlis != -1 && idProdotto != 0 && !adulti.trimmed().isEmpty()
           && (agenzia.isEmpty() || !tipoCredito.trimmed().isEmpty());
}

bool TScorporoMultiplo::RigaValida(const TRigaScorporoMultiplo& r)
{
    return RowIsValid(r.cognome, TestoDi(r.paxAdulti), r.tipoCredito, TestoDi(r.codiceAgenzia), InteroDi(r.codlis),
                      InteroDi(r.idProdotto));
}

TScorporoMultiplo::Totali TScorporoMultiplo::AggiornaTotali() const
{
    Totali t;
    t.adultiTotali = m_adultiTotali;
    for (const auto& r : m_righe) {
        t.adultiInseriti += InteroDi(r.paxAdulti);
        t.caparraInserita += r.caparra;
    }
    t.adultiRimanenti = t.adultiTotali - t.adultiInseriti;
    t.caparraTotale = m_caparra;
    t.caparraRimanente = m_caparra - t.caparraInserita;
    return t;
}

void TScorporoMultiplo::SetListino(int riga, const Variant& codlis)
{
    auto& r = m_righe.at(riga);
    r.codlis = codlis;
    r.idProdotto = Variant::null();
}

void TScorporoMultiplo::SetAgenzia(int riga, const Variant& codiceAgenzia)
{
    auto& r = m_righe.at(riga);
    if (vuoto(codiceAgenzia) || codiceAgenzia.toInt() < 1) {
        r.codiceAgenzia = Variant::null();
        r.tipoCredito.clear();
    } else {
        r.codiceAgenzia = codiceAgenzia;
    }
}

bool TScorporoMultiplo::TipoCreditoAbilitato(int riga) const
{
    return InteroDi(m_righe.at(riga).codiceAgenzia) >= 1;
}

void TScorporoMultiplo::SetForzaPrezzo(int riga, bool forza)
{
    auto& r = m_righe.at(riga);
    r.forzaPrezzo = forza;
    if (!forza)
        r.prezzo = FPrezzoIniziale;
}

void TScorporoMultiplo::SetForzaDate(int riga, bool forza)
{
    auto& r = m_righe.at(riga);
    r.forzaDate = forza;
    if (!forza) {
        r.arrivo = FArrivo;
        r.partenza = FPartenza;
    }
}

QString TScorporoMultiplo::DescListino(const Variant& codlis) const
{
    if (vuoto(codlis))
        return {};
    return TestoDi(SQLValueDefConn(m_conn, QStringLiteral("SELECT DESCRIZIONE FROM DESCLIST WHERE CODICE = :K"),
                                 {{QStringLiteral("K"), codlis.toInt()}}, QString(), true));
}

QString TScorporoMultiplo::DescProdotto(const Variant& idProdotto) const
{
    if (vuoto(idProdotto))
        return {};
    return TestoDi(SQLValueDefConn(m_conn, QStringLiteral("SELECT DESCRIZIONE FROM PRODOTTI WHERE ID = :K"),
                                 {{QStringLiteral("K"), idProdotto.toInt()}}, QString(), true));
}

QString TScorporoMultiplo::DescSistemazione(const Variant& sistemaz) const
{
    if (vuoto(sistemaz))
        return {};
    return TestoDi(SQLValueDefConn(m_conn, QStringLiteral("SELECT DESCRIZIONE FROM SISTCAM WHERE CODICE = :K"),
                                 {{QStringLiteral("K"), sistemaz.toInt()}}, QString(), true));
}

QList<QPair<int, QString>> TScorporoMultiplo::Prodotti(const Variant& codlis) const
{
    if (vuoto(codlis))
        return {};
    return coppie(QStringLiteral("SELECT DISTINCT P.ID, P.DESCRIZIONE, P.ORDINE FROM PRODOTTI P "
                                 "JOIN LIST_PRODOTTI LP ON P.ID = LP.ID_PRODOTTO "
                                 "WHERE LP.CODLIS = :CODLIS ORDER BY P.ORDINE"),
                  {{QStringLiteral("CODLIS"), codlis.toInt()}});
}

QList<QPair<int, QString>> TScorporoMultiplo::coppie(const QString& sql, const QMap<QString, Variant>& params) const
{
    QList<QPair<int, QString>> out;
    Cursor c(m_conn, sql);
    BindParams(c, params);
    c.open();
    for (; !c.eof(); c.next())
        out.append({c.field(0).toInt(), TestoDi(c.field(1))});
    return out;
}

QList<QPair<int, QString>> TScorporoMultiplo::Listini() const
{
    return coppie(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM DESCLIST WHERE OBSOLETO <> 1 ORDER BY ORDINE, CODICE"));
}

QList<QPair<int, QString>> TScorporoMultiplo::Agenzie() const
{
    return coppie(QStringLiteral("SELECT CODICE, RAGSOC FROM AGENZIE ORDER BY RAGSOC, CODICE"));
}

QList<QPair<int, QString>> TScorporoMultiplo::Sistemazioni() const
{
    return coppie(QStringLiteral("SELECT CODICE, DESCRIZIONE FROM SISTCAM ORDER BY CODICE"));
}

QStringList TScorporoMultiplo::CodiciCorrispondenza() const
{
    QStringList out;
    Cursor c(m_conn, QStringLiteral("SELECT CODCORR FROM CODCORR"));
    c.open();
    for (; !c.eof(); c.next())
        out << TestoDi(c.field(0));
    return out;
}

QList<QPair<int, QString>> TScorporoMultiplo::TipiCredito()
{
    return {{0, QStringLiteral("No credit")}, {1, QStringLiteral("Half credit")}, {2, QStringLiteral("Full credit")}};
}

QList<TClienteScorporo> TScorporoMultiplo::CercaClienti(const QString& cognome) const
{
    QList<TClienteScorporo> out;
    if (cognome.trimmed().isEmpty())
        return out;
    MostraAttesa(true);
    struct Fine
    {
        ~Fine() { MostraAttesa(false); }
    } fine;
    Cursor c(m_conn, QStringLiteral("SELECT CODICE, COGNOME, NOME, INDIRIZZO, CITTA, CODCORR, CODCORR2, CODCORR3 "
                                    "FROM CLIENTI WHERE UPPER(COGNOME) LIKE :P")
                         + LikeEscapeClause() + QStringLiteral(" ORDER BY COGNOME, NOME"));
    c.setParam(QStringLiteral("P"), LikePrefix(cognome));
    c.open();
    for (; !c.eof(); c.next()) {
        TClienteScorporo k;
        k.codice = c.field(0).toInt();
        k.cliente = QStringList{TestoDi(c.field(1)), TestoDi(c.field(2)), TestoDi(c.field(3)), TestoDi(c.field(4))}.join(u' ');
        k.codCorr = TestoDi(c.field(5));
        k.codCorr2 = TestoDi(c.field(6));
        k.codCorr3 = TestoDi(c.field(7));
        out.append(k);
    }
    if (!out.isEmpty())
        out.prepend(TClienteScorporo{0, QStringLiteral("<Nuovo cliente>"), {}, {}, {}});
    return out;
}

void TScorporoMultiplo::ApplicaCliente(int riga, int codiceCliente)
{
    auto& r = m_righe.at(riga);
    if (codiceCliente <= 0) {
        r.codiceCliente = Variant::null();
        return;
    }
    Cursor c(m_conn, QStringLiteral("SELECT COGNOME, NOME, TITOLO, CODCORR, CODCORR2, CODCORR3 FROM CLIENTI "
                                    "WHERE CODICE = :K"));
    c.setParam(QStringLiteral("K"), codiceCliente);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Cliente %1 non trovato!").arg(codiceCliente));
    r.codiceCliente = codiceCliente;
    r.cognome = TestoDi(c.field(0));
    r.nome = TestoDi(c.field(1));
    r.titolo = TestoDi(c.field(2));
    r.codCorr = TestoDi(c.field(3));
    r.codCorr2 = TestoDi(c.field(4));
    r.codCorr3 = TestoDi(c.field(5));
}

bool TScorporoMultiplo::ConfermaAnnulla(PromptService& prompts) const
{
    return prompts.messageDlg(QStringLiteral("Sei sicuro di voler annullare la procedura? Annullando perderai i dati "
                                             "inseriti. "),
                              MsgDlgType::Confirmation, mbYes | mbNo)
           == mrYes;
}

bool TScorporoMultiplo::ConfermaOk(PromptService& prompts) const
{
    int valide = 0;
    Currency somma;
    for (const auto& r : m_righe) {
        if (RigaValida(r)) {
            ++valide;
            somma += r.caparra;
        }
    }
    const bool tutteValide = valide == int(m_righe.size());
    if (m_caparra > Currency()) {
        if (tutteValide && somma != m_caparra)
            throw Exception(QStringLiteral("La caparra non è stata scorporata correttamente impossibile proseguire!"));
        if (somma > m_caparra)
            throw Exception(QStringLiteral("La caparra scorporata è maggiore della caparra presente nella prenotazione "
                                           "impossibile proseguire!"));
    }
    if (!tutteValide) {
        const int risposta = prompts.messageDlg(
            QStringLiteral("Attenzione non sono state scorporate correttamente tutte le camere.\r\n"
                           "Se si continua verranno scorporate solo quelle valide le altre le si potranno scorporare in "
                           "seguito.\r\nVuoi continuare ugualmente?"),
            MsgDlgType::Warning, mbYes | mbNo);
        if (risposta != mrYes)
            return false;
    }
    return true;
}

std::vector<TScorporo> TScorporoMultiplo::Scorpori() const
{
    std::vector<TScorporo> out;
    for (const auto& r : m_righe) {
        if (!RigaValida(r))
            continue;
        TScorporo s;
        s.cognome = r.cognome;
        s.nome = r.nome;
        s.codCli = InteroDi(r.codiceCliente);
        s.titolo = r.titolo;
        s.codCorr = r.codCorr;
        s.codCorr2 = r.codCorr2;
        s.codCorr3 = r.codCorr3;
        s.codlis = InteroDi(r.codlis);
        s.idProdotto = InteroDi(r.idProdotto);
        s.tipocredito = r.tipoCredito;
        s.paxAdulti = InteroDi(r.paxAdulti);
        s.codiceagenzia = InteroDi(r.codiceAgenzia);
        s.caparra = r.caparra;
        s.notePrenotaz = r.notePrenotaz;
        s.noteMC = r.noteMC;
        s.prezzo = r.prezzo;
        s.forzaprezzo = r.forzaPrezzo;
        s.forzadate = r.forzaDate;
        s.arrivo = r.arrivo;
        s.partenza = r.partenza;
        s.sistemaz = InteroDi(r.sistemaz);
        s.tipoOccupante = -1;
        s.dettPrenMultiplo = r.dettPrenMultiplo;
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace variz
