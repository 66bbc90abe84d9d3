#pragma once
// TLoginModelBase: everything the login window does, without the window: the operator and
// company lists and their drop-down state, presets, the check of a login, restore on
// cancel, the working date-time, the progress and splash roles, the closing rules and the
// out-of-date notice. The window mirrors the state and calls these on its events; a derived
// model supplies the lists, the password check and the card answers.
//
// List items carry only whether a password is set; typed passwords are checked against the
// stored ones and nothing here holds a decoded password. A failed check raises
// ELoginError ("Impossibile effettuare il login: ..."), naming the control that should take
// the focus; the model stays as it was.
#include "common/core/datetime.h"
#include "common/core/errors.h"
#include "hotel/settings/company/loginthrottle.h"
#include "hotel/settings/company/storedpassword.h"
#include "hotel/settings/login/logincaptions.h"
#include "hotel/settings/login/logincardreader.h"
#include "hotel/settings/login/logintypes.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace variz {

class ELoginError : public Exception
{
public:
    enum class Controllo { Nessuno, Operatore, PasswordOperatore, Azienda, PasswordAzienda };
    ELoginError(const QString& message, Controllo controllo) : Exception(message), m_controllo(controllo) {}
    Controllo controllo() const { return m_controllo; }

private:
    Controllo m_controllo;
};

// The state of an editable drop-down: the listed entry selected (-1: none) and its text.
struct TLoginCombo
{
    int selezionato = -1;
    QString testo;
};

class TLoginModelBase : public ILoginCardSink
{
public:
    static QString PrefissoErrore() { return TLoginThrottle::LoginErrorPrefix(); }
    static QString TestoAvvisoVersione();

    // reader: the card reader of the workstation's support (none for tclNoCard).
    explicit TLoginModelBase(TTipoCardLogin supportoCard = TTipoCardLogin::tclNoCard,
                             std::unique_ptr<ILoginCardReader> reader = {});
    ~TLoginModelBase() override;

    // Fills both lists (CaricaElementi); current and previous values none, date-time 0.
    void Carica();

    const std::vector<TLoginItem>& Operatori() const { return m_operatori.items; }
    const std::vector<TLoginItem>& Aziende() const { return m_aziende.items; }
    // The drop-down entries: the listed items (normal and default), in list order.
    std::vector<const TLoginItem*> OperatoriElencati() const { return elencati(m_operatori); }
    std::vector<const TLoginItem*> AziendeElencate() const { return elencati(m_aziende); }
    const TLoginCombo& ComboOperatore() const { return m_operatori.combo; }
    const TLoginCombo& ComboAzienda() const { return m_aziende.combo; }

    const TLoginItem* OperatoreCorrente() const { return corrente(m_operatori); }
    const TLoginItem* AziendaCorrente() const { return corrente(m_aziende); }
    TDateTime DataOraCorrente() const { return m_dataOra; }
    // The picker's choice, or the clock's tick (the working time keeps running).
    void ImpostaDataOra(TDateTime value) { m_dataOra = value; }

    // The user-interface language (1 to 9) and the window's texts in it; the program sets
    // the machine-wide one of its edition (LinguaLogin) before the login is shown.
    int Lingua() const { return m_lingua; }
    void ImpostaLingua(int lingua) { m_lingua = lingua; }
    std::optional<TLoginCaptions> Captions() const { return LoginCaptions(m_lingua); }

    TModalitaFormLogin Modalita() const { return m_modalita; }
    TTipoCardLogin SupportoCard() const { return m_supportoCard; }
    bool UsaNumPad() const { return m_usaNumPad; }
    TElementiLogin ElementiDisabilitati() const { return m_disabilitati; }
    bool Abilitato(TElementoLogin e) const { return !m_disabilitati.contains(e); }
    // The password edits: enabled for a current item with a password, element enabled.
    bool PasswordOperatoreAbilitata() const { return passwordAbilitata(m_operatori, TElementoLogin::elOperatore); }
    bool PasswordAziendaAbilitata() const { return passwordAbilitata(m_aziende, TElementoLogin::elAzienda); }

    // The drop-downs as the user changes them: an entry chosen (index of the listed
    // entries, -1 for none), a text typed, or Backspace/Delete (selection and text gone).
    bool SelezionaOperatore(int entry);
    bool ScriviOperatore(const QString& text);
    void CancellaOperatore();
    bool SelezionaAzienda(int entry);
    bool ScriviAzienda(const QString& text);
    void CancellaAzienda();
    // Leaving a drop-down whose text names no acceptable item: "Operatore inesistente!",
    // "Azienda inesistente!".
    void UscitaOperatore() const;
    void UscitaAzienda() const;

    // The login showing, up to the modal loop: mode, previous values, disabled elements,
    // presets, date-time. True when the automatic login applies (result 1 without showing).
    bool VisualizzaLogin(TElementiLogin disabilitaElementi, TElementiLogin mantieniElementi,
                         bool controllaDisabilitati, bool usaNumPad, bool usaCmdLine,
                         const QString& impostaOperatore, const QString& impostaAzienda);
    // The window is shown: the operator rule of a derived model runs once for the preset
    // operator; in login mode the card reader is opened ("Impossibile attivare il supporto
    // per le card: ..." when it cannot).
    virtual void Mostrato();
    // The OK button: raises ELoginError, or records the result 1.
    void ControllaLogin(const QString& passwordOperatore, const QString& passwordAzienda);
    // The cancel button: the values of before the showing come back; result 2.
    void Annulla();
    int RisultatoModale() const { return m_risultato; }

    // Whether the window may close now, for the modal result it would close with.
    bool PuoChiudere(int modalResult) const;
    // The window closes: the out-of-date notice for build (shown through the prompt
    // service), then the hidden mode and the card reader closed.
    void Chiudi(int build);
    void Chiudi();   // the running program's build
    // The notice text when build was released at least two 365.25-day years away from now,
    // empty otherwise; a build missing from the release-date table gives none and is logged.
    static QString AvvisoVersione(int build, TDateTime now);

    void VisualizzaProgressBar(const QString& testo, int maxSteps);
    void PosizionaProgressBar(int steps);
    int AvanzaProgressBar(int steps);
    void NascondiProgressBar();
    int PosizioneProgressBar() const { return m_posizione; }
    const QString& TestoProgressBar() const { return m_testoProgressBar; }
    // The bar's per cent for steps of max, to the nearest integer, halves to even.
    static int PercentualeProgressBar(int steps, int maxSteps);
    void VisualizzaSplashScreen();
    // A click on a logo or the version: closes only a splash screen. True when it does.
    bool NascondiSplashScreen();

    // Called after a successful check, before the window closes (may raise).
    std::function<void()> OnLoginComplete;
    // Called after the progress moved (the window repaints).
    std::function<void()> OnProgressBar;
    // A card confirmed the operator: the window runs its OK button.
    std::function<void()> OnConfermaDaCard;
    // A card named an operator that cannot be chosen: the window plays the system sound.
    std::function<void()> OnSuono;

    // Card answers (ILoginCardSink); the base ignores cards.
    void CardLetta(int32_t) override {}
    void ChipCardLetta(const TChipCardLetta&) override {}

protected:
    virtual void CaricaElementi(std::vector<TLoginItem>& operatori, std::vector<TLoginItem>& aziende);
    virtual bool VerificaCardOperatore(const TLoginItem&) { return false; }
    virtual bool VerificaCardAzienda(const TLoginItem&) { return false; }
    virtual bool LoginAutomatico() { return false; }
    // The typed password against the item's stored one (empty matches empty).
    virtual bool PasswordValida(TPasswordOwner owner, const TLoginItem& item, const QString& typed);
    virtual void ControllaDataOra(TDateTime value);
    // The shared failed-login count, when there is one.
    virtual TLoginThrottle* Throttle() { return nullptr; }
    // After the operator changed through the drop-down.
    virtual void OperatoreCambiato() {}
    // The operator was confirmed by a card: its password is not asked.
    void ImpostaAutenticatoDaCard(bool value) { m_autenticatoDaCard = value; }
    // Selects the operator a card named (listed entry, else its caption as text), then
    // confirms; the sound when it cannot be chosen.
    void SelezionaOperatoreCard(const QString& nome);

private:
    struct Elenco
    {
        std::vector<TLoginItem> items;
        int corrente = -1;
        int precedente = -1;
        TLoginCombo combo;
    };
    using Verifica = bool (TLoginModelBase::*)(const TLoginItem&);

    static std::vector<const TLoginItem*> elencati(const Elenco& e);
    static const TLoginItem* corrente(const Elenco& e);
    static int voceDi(const Elenco& e, int itemIndex);
    bool passwordAbilitata(const Elenco& e, TElementoLogin el) const;
    bool aggiorna(Elenco& e, Verifica verifica);
    void preimposta(Elenco& e, TElementoLogin el, TElementiLogin mantieni, const QString& preset, Verifica verifica);
    void ripristina(Elenco& e);
    void controllaPassword(TPasswordOwner owner, const TLoginItem& item, const QString& typed,
                           ELoginError::Controllo controllo);
    void impostaModalita(TModalitaFormLogin m) { m_modalita = m; }
    void aggiornaProgressBar();

    TTipoCardLogin m_supportoCard;
    std::unique_ptr<ILoginCardReader> m_reader;
    TModalitaFormLogin m_modalita = TModalitaFormLogin::mflHidden;
    bool m_usaNumPad = false;
    int m_lingua = 1;
    Elenco m_operatori;
    Elenco m_aziende;
    TDateTime m_dataOra = 0;
    TDateTime m_dataOraPrec = 0;
    TElementiLogin m_disabilitati;
    bool m_controllaDisabilitati = false;
    bool m_autenticatoDaCard = false;
    bool m_cardAttiva = false;
    int m_risultato = 0;
    int m_prgSteps = 0;
    int m_prgMaxSteps = 0;
    int m_posizione = 0;
    QString m_testoProgressBar;
};

} // namespace variz
