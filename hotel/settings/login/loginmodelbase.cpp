#include "hotel/settings/login/loginmodelbase.h"
#include "common/core/clock.h"
#include "common/core/prompt.h"
#include "common/sys/version.h"
#include "hotel/settings/company/loginthrottle.h"
#include "hotel/settings/login/releasedate.h"
#include <QLoggingCategory>
#include <cmath>

namespace variz {

namespace {

Q_LOGGING_CATEGORY(lcLogin, "variz.login")

bool sameCaption(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString TLoginModelBase::TestoAvvisoVersione()
{
    return QStringLiteral(
        "Gentile Utente, la informiamo che la versione del\r\nprogramma che sta utilizzando non è aggiornata\r\n"
        "da oltre 12 mesi e potrebbe non essere allineata\r\ncon le nuove disposizioni fiscali o normative\r\n"
        "oltre a poterle causare malfunzionamenti con i nostri\r\napplicativi esterni.\r\n\r\n"
        "La invitiamo a contattare il suo Rivenditore Autorizzato\r\nper informazioni sugli aggiornamenti disponibili.");
}

TLoginModelBase::TLoginModelBase(TTipoCardLogin supportoCard, std::unique_ptr<ILoginCardReader> reader)
    : m_supportoCard(supportoCard), m_reader(std::move(reader))
{
}

TLoginModelBase::~TLoginModelBase()
{
    if (m_reader && m_cardAttiva)
        m_reader->Disattiva();
}

void TLoginModelBase::Carica()
{
    m_operatori = {};
    m_aziende = {};
    CaricaElementi(m_operatori.items, m_aziende.items);
    m_dataOra = 0;
    m_dataOraPrec = 0;
}

void TLoginModelBase::CaricaElementi(std::vector<TLoginItem>& operatori, std::vector<TLoginItem>& aziende)
{
    operatori.clear();
    aziende.clear();
}

bool TLoginModelBase::PasswordValida(TPasswordOwner, const TLoginItem& item, const QString& typed)
{
    // Without stored passwords only an item without one matches, and only the empty text.
    return !item.HasPassword() && typed.isEmpty();
}

void TLoginModelBase::ControllaDataOra(TDateTime value)
{
    if (!(value > 0))
        throw Exception(QStringLiteral("Data al di fuori dei limiti consentiti!"));
}

std::vector<const TLoginItem*> TLoginModelBase::elencati(const Elenco& e)
{
    std::vector<const TLoginItem*> out;
    for (const TLoginItem& item : e.items)
        if (item.Listed())
            out.push_back(&item);
    return out;
}

const TLoginItem* TLoginModelBase::corrente(const Elenco& e)
{
    return e.corrente >= 0 ? &e.items[size_t(e.corrente)] : nullptr;
}

// The drop-down entry of an item, -1 when it is not listed.
int TLoginModelBase::voceDi(const Elenco& e, int itemIndex)
{
    if (itemIndex < 0 || !e.items[size_t(itemIndex)].Listed())
        return -1;
    int entry = 0;
    for (int i = 0; i < itemIndex; ++i)
        entry += e.items[size_t(i)].Listed() ? 1 : 0;
    return entry;
}

bool TLoginModelBase::passwordAbilitata(const Elenco& e, TElementoLogin el) const
{
    const TLoginItem* item = corrente(e);
    return item && item->HasPassword() && Abilitato(el);
}

bool TLoginModelBase::aggiorna(Elenco& e, Verifica verifica)
{
    if (e.combo.selezionato >= 0) {
        int entry = -1;
        for (size_t i = 0; i < e.items.size(); ++i)
            if (e.items[i].Listed() && ++entry == e.combo.selezionato) {
                e.corrente = int(i);
                break;
            }
        if (entry != e.combo.selezionato) {
            e.combo.selezionato = -1;
            e.corrente = -1;
        } else {
            e.combo.testo = e.items[size_t(e.corrente)].Caption();
        }
    } else {
        e.corrente = -1;
        if (!e.combo.testo.isEmpty()) {
            for (size_t i = 0; i < e.items.size(); ++i) {
                const TLoginItem& item = e.items[i];
                if (!sameCaption(item.Caption(), e.combo.testo))
                    continue;
                // A card-only item needs a card while a reader is configured.
                if (item.Tipo() != TTipoLoginItem::tliRichiedeCard || m_supportoCard == TTipoCardLogin::tclNoCard
                    || (this->*verifica)(item))
                    e.corrente = int(i);
                break;
            }
        }
    }
    return e.corrente >= 0;
}

bool TLoginModelBase::SelezionaOperatore(int entry)
{
    m_operatori.combo = {entry, {}};
    m_autenticatoDaCard = false;
    const bool ok = aggiorna(m_operatori, &TLoginModelBase::VerificaCardOperatore);
    OperatoreCambiato();
    return ok;
}

bool TLoginModelBase::ScriviOperatore(const QString& text)
{
    m_operatori.combo = {-1, text};
    m_autenticatoDaCard = false;
    const bool ok = aggiorna(m_operatori, &TLoginModelBase::VerificaCardOperatore);
    OperatoreCambiato();
    return ok;
}

void TLoginModelBase::CancellaOperatore()
{
    ScriviOperatore({});
}

bool TLoginModelBase::SelezionaAzienda(int entry)
{
    m_aziende.combo = {entry, {}};
    return aggiorna(m_aziende, &TLoginModelBase::VerificaCardAzienda);
}

bool TLoginModelBase::ScriviAzienda(const QString& text)
{
    m_aziende.combo = {-1, text};
    return aggiorna(m_aziende, &TLoginModelBase::VerificaCardAzienda);
}

void TLoginModelBase::CancellaAzienda()
{
    ScriviAzienda({});
}

void TLoginModelBase::UscitaOperatore() const
{
    if (!m_operatori.combo.testo.isEmpty() && !OperatoreCorrente())
        throw Exception(QStringLiteral("Operatore inesistente!"));
}

void TLoginModelBase::UscitaAzienda() const
{
    if (!m_aziende.combo.testo.isEmpty() && !AziendaCorrente())
        throw Exception(QStringLiteral("Azienda inesistente!"));
}

void TLoginModelBase::preimposta(Elenco& e, TElementoLogin el, TElementiLogin mantieni, const QString& preset,
                                 Verifica verifica)
{
    bool preimpostato = false;
    if (!preset.isEmpty()) {
        e.combo = {};
        const auto voci = elencati(e);
        for (size_t i = 0; i < voci.size(); ++i)
            if (sameCaption(voci[i]->Caption(), preset)) {
                e.combo.selezionato = int(i);
                break;
            }
        if (e.combo.selezionato < 0)
            for (const TLoginItem& item : e.items)
                if (sameCaption(item.Caption(), preset)) {
                    e.combo.testo = preset;
                    break;
                }
        preimpostato = aggiorna(e, verifica);
        if (!preimpostato)
            e.combo = {};
    }
    if (preimpostato || mantieni.contains(el))
        return;
    e.combo = {};
    const auto voci = elencati(e);
    for (size_t i = 0; i < voci.size(); ++i)
        if (voci[i]->Tipo() == TTipoLoginItem::tliDefault) {
            e.combo.selezionato = int(i);
            break;
        }
    if (e.combo.selezionato < 0 && voci.size() == 1)
        e.combo.selezionato = 0;
    if (!aggiorna(e, verifica))
        e.combo = {};
}

bool TLoginModelBase::VisualizzaLogin(TElementiLogin disabilitaElementi, TElementiLogin mantieniElementi,
                                      bool controllaDisabilitati, bool usaNumPad, bool usaCmdLine,
                                      const QString& impostaOperatore, const QString& impostaAzienda)
{
    impostaModalita(TModalitaFormLogin::mflLogin);
    m_risultato = 0;
    m_operatori.precedente = m_operatori.corrente;
    m_aziende.precedente = m_aziende.corrente;
    m_dataOraPrec = m_dataOra;
    m_disabilitati = disabilitaElementi;
    // A showing that already confirmed a date-time does not offer it again.
    if (m_dataOra != 0)
        m_disabilitati.insert(TElementoLogin::elDataOra);
    m_usaNumPad = usaNumPad;
    m_controllaDisabilitati = controllaDisabilitati;
    m_autenticatoDaCard = false;

    preimposta(m_operatori, TElementoLogin::elOperatore, mantieniElementi, impostaOperatore,
               &TLoginModelBase::VerificaCardOperatore);
    preimposta(m_aziende, TElementoLogin::elAzienda, mantieniElementi, impostaAzienda,
               &TLoginModelBase::VerificaCardAzienda);
    if (!mantieniElementi.contains(TElementoLogin::elDataOra))
        m_dataOra = Now();
    if (usaCmdLine && LoginAutomatico()) {
        m_risultato = mrOk;
        return true;
    }
    return false;
}

void TLoginModelBase::Mostrato()
{
    if (m_modalita != TModalitaFormLogin::mflLogin || m_supportoCard == TTipoCardLogin::tclNoCard || !m_reader)
        return;
    try {
        m_reader->Attiva(*this);
        m_cardAttiva = true;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Impossibile attivare il supporto per le card: ") + e.message());
    }
}

void TLoginModelBase::controllaPassword(TPasswordOwner owner, const TLoginItem& item, const QString& typed,
                                        ELoginError::Controllo controllo)
{
    const TLoginItem* operatore = OperatoreCorrente();
    TLoginThrottle* throttle = Throttle();
    if (PasswordValida(owner, item, typed))
        return;
    if (throttle && operatore)
        throttle->RecordFailure(operatore->Caption());
    throw ELoginError(owner == TPasswordOwner::User
                          ? QStringLiteral("password dell'Operatore errata o non specificata!")
                          : QStringLiteral("password dell'Azienda errata o non specificata!"),
                      controllo);
}

void TLoginModelBase::ControllaLogin(const QString& passwordOperatore, const QString& passwordAzienda)
{
    using C = ELoginError::Controllo;
    try {
        const bool controllaOperatore = Abilitato(TElementoLogin::elOperatore) || m_controllaDisabilitati;
        const bool controllaAzienda = Abilitato(TElementoLogin::elAzienda) || m_controllaDisabilitati;
        const TLoginItem* operatore = OperatoreCorrente();
        if (controllaOperatore && !operatore)
            throw ELoginError(QStringLiteral("Operatore non specificato!"), C::Operatore);
        // A locked name is refused before any password is looked at, a card's login too.
        if (operatore && Throttle())
            Throttle()->CheckAllowed(operatore->Caption());
        if (controllaOperatore && !m_autenticatoDaCard)
            controllaPassword(TPasswordOwner::User, *operatore, passwordOperatore, C::PasswordOperatore);
        if (controllaAzienda) {
            const TLoginItem* azienda = AziendaCorrente();
            if (!azienda)
                throw ELoginError(QStringLiteral("Azienda non specificata!"), C::Azienda);
            // A company preset by the caller with its element disabled needs no password.
            if (Abilitato(TElementoLogin::elAzienda))
                controllaPassword(TPasswordOwner::Company, *azienda, passwordAzienda, C::PasswordAzienda);
        }
        ControllaDataOra(m_dataOra);
        if (operatore && Throttle() && (controllaOperatore || controllaAzienda))
            Throttle()->RecordSuccess(operatore->Caption());
        if (OnLoginComplete)
            OnLoginComplete();
    } catch (const ELoginError& e) {
        throw ELoginError(PrefissoErrore() + e.message(), e.controllo());
    } catch (const Exception& e) {
        throw ELoginError(PrefissoErrore() + e.message(), C::Nessuno);
    }
    m_risultato = mrOk;
}

void TLoginModelBase::ripristina(Elenco& e)
{
    e.corrente = e.precedente;
    if (e.corrente < 0) {
        e.combo = {};
        return;
    }
    const int voce = voceDi(e, e.corrente);
    e.combo = {voce, e.items[size_t(e.corrente)].Caption()};
}

void TLoginModelBase::Annulla()
{
    ripristina(m_operatori);
    ripristina(m_aziende);
    m_dataOra = m_dataOraPrec;
    m_autenticatoDaCard = false;
    m_risultato = mrCancel;
}

bool TLoginModelBase::PuoChiudere(int modalResult) const
{
    switch (m_modalita) {
    case TModalitaFormLogin::mflLogin:
        return modalResult == mrOk || Abilitato(TElementoLogin::elAnnulla);
    case TModalitaFormLogin::mflProgressBar:
        return false;
    case TModalitaFormLogin::mflSplashScreen:
    case TModalitaFormLogin::mflHidden:
        break;
    }
    return true;
}

QString TLoginModelBase::AvvisoVersione(int build, TDateTime now)
{
    TDateTime rilascio = 0;
    try {
        rilascio = ReleaseDate(build);
    } catch (const Exception& e) {
        // A build of ours without its row must not keep the window from closing.
        qCWarning(lcLogin).noquote() << e.message();
        return {};
    }
    const double anni = std::floor(std::fabs(now - rilascio) / 365.25);
    return anni > 1 ? TestoAvvisoVersione() : QString();
}

void TLoginModelBase::Chiudi(int build)
{
    const QString avviso = AvvisoVersione(build, Now());
    if (!avviso.isEmpty())
        MessageDlgBeep(avviso, MsgDlgType::Warning, mbOK);
    impostaModalita(TModalitaFormLogin::mflHidden);
    if (m_reader && m_cardAttiva) {
        m_reader->Disattiva();
        m_cardAttiva = false;
    }
}

void TLoginModelBase::Chiudi()
{
    Chiudi(ProgramVersion().build);
}

int TLoginModelBase::PercentualeProgressBar(int steps, int maxSteps)
{
    const qint64 scaled = qint64(steps) * 100;
    qint64 q = scaled / maxSteps;
    const qint64 r = scaled % maxSteps;
    if (2 * r > maxSteps || (2 * r == maxSteps && (q % 2) != 0))
        ++q;
    return int(q);
}

void TLoginModelBase::aggiornaProgressBar()
{
    if (m_modalita != TModalitaFormLogin::mflProgressBar)
        return;
    m_posizione = PercentualeProgressBar(m_prgSteps, m_prgMaxSteps);
    if (OnProgressBar)
        OnProgressBar();
}

void TLoginModelBase::VisualizzaProgressBar(const QString& testo, int maxSteps)
{
    if (maxSteps <= 0)
        throw Exception(QStringLiteral("Numero di passi della barra di avanzamento non valido: %1").arg(maxSteps));
    impostaModalita(TModalitaFormLogin::mflProgressBar);
    m_prgMaxSteps = maxSteps;
    m_testoProgressBar = testo;
    PosizionaProgressBar(0);
}

void TLoginModelBase::PosizionaProgressBar(int steps)
{
    m_prgSteps = steps;
    aggiornaProgressBar();
}

int TLoginModelBase::AvanzaProgressBar(int steps)
{
    m_prgSteps += steps;
    aggiornaProgressBar();
    return m_prgSteps;
}

void TLoginModelBase::NascondiProgressBar()
{
    PosizionaProgressBar(m_prgMaxSteps);
    // The window is then asked to close, which this mode refuses: the owner frees it.
}

void TLoginModelBase::VisualizzaSplashScreen()
{
    impostaModalita(TModalitaFormLogin::mflSplashScreen);
}

bool TLoginModelBase::NascondiSplashScreen()
{
    return m_modalita == TModalitaFormLogin::mflSplashScreen;
}

void TLoginModelBase::SelezionaOperatoreCard(const QString& nome)
{
    const auto voci = elencati(m_operatori);
    TLoginCombo combo;
    bool trovato = false;
    for (size_t i = 0; i < voci.size() && !trovato; ++i)
        if (sameCaption(voci[i]->Caption(), nome)) {
            combo.selezionato = int(i);
            trovato = true;
        }
    if (!trovato)
        for (const TLoginItem& item : m_operatori.items)
            if (sameCaption(item.Caption(), nome)) {
                combo.testo = item.Caption();
                trovato = true;
                break;
            }
    if (trovato) {
        m_operatori.combo = combo;
        if (aggiorna(m_operatori, &TLoginModelBase::VerificaCardOperatore)) {
            OperatoreCambiato();
            // The card stands for the operator's password: none is filled in.
            m_autenticatoDaCard = true;
            if (OnConfermaDaCard)
                OnConfermaDaCard();
            return;
        }
        m_operatori.combo = {};
        OperatoreCambiato();
    }
    if (OnSuono)
        OnSuono();
}

} // namespace variz
