#pragma once
// The kinds, roles and elements of a login showing, and the card support of a workstation.
#include <QString>
#include <cstdint>

namespace variz {

enum class TTipoLoginItem {
    tliNormale,       // listed
    tliDefault,       // listed and preselected
    tliNascosto,      // not listed; may be typed
    tliRichiedeCard   // not listed; may be typed; needs a card while a reader is configured
};

enum class TModalitaFormLogin { mflLogin, mflProgressBar, mflSplashScreen, mflHidden };

enum class TElementoLogin : uint8_t { elOperatore, elAzienda, elDataOra, elAnnulla };

// A set of elements, one bit each in the order of TElementoLogin.
class TElementiLogin
{
public:
    constexpr TElementiLogin() = default;
    constexpr TElementiLogin(std::initializer_list<TElementoLogin> elements)
    {
        for (TElementoLogin e : elements)
            m_bits |= bit(e);
    }
    constexpr bool contains(TElementoLogin e) const { return (m_bits & bit(e)) != 0; }
    constexpr void insert(TElementoLogin e) { m_bits |= bit(e); }
    constexpr uint8_t bits() const { return m_bits; }

private:
    static constexpr uint8_t bit(TElementoLogin e) { return uint8_t(1u << unsigned(e)); }
    uint8_t m_bits = 0;
};

// The card support of the workstation, numbered as the workstation settings store it.
enum class TTipoCardLogin {
    tclSmartCard = 0,
    tclTransponderOrderman = 1,
    tclTransponderATW = 2,
    tclTransponderGsaTea = 3,
    tclNoCard = 4,
    tclACSSmartCard = 5,
    tclTransponderOrdCard = 6,
    tclTransponderIN4U = 7,
    tclTransponderKaptur = 8
};

// One entry of the operator or company list. It knows only whether a password is set: the
// check of a typed password goes to the stored one (see storedpassword.h).
class TLoginItem
{
public:
    TLoginItem(QString caption, TTipoLoginItem tipo, bool hasPassword, QString descrProfilo = {})
        : m_caption(std::move(caption)), m_tipo(tipo), m_hasPassword(hasPassword),
          m_descrProfilo(std::move(descrProfilo))
    {
    }
    const QString& Caption() const { return m_caption; }
    TTipoLoginItem Tipo() const { return m_tipo; }
    bool HasPassword() const { return m_hasPassword; }
    const QString& DescrProfilo() const { return m_descrProfilo; }
    bool Listed() const { return m_tipo == TTipoLoginItem::tliNormale || m_tipo == TTipoLoginItem::tliDefault; }

private:
    QString m_caption;
    TTipoLoginItem m_tipo;
    bool m_hasPassword;
    QString m_descrProfilo;
};

} // namespace variz
