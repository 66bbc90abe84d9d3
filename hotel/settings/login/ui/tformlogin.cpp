#include "hotel/settings/login/ui/tformlogin.h"
#include "common/core/clock.h"
#include "common/db/dbhelpers.h"
#include "common/ui/tdatetimepickertouch.h"
#include "hotel/settings/login/logologin.h"
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

namespace {

constexpr double kUnSecondo = 1.0 / 86400.0;

void colora(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The built-in logo: the edition's name on the panels' colour.
QPixmap logoIncorporato(const QString& nome, const QColor& sfondo)
{
    QPixmap pixmap(190, 100);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(sfondo.darker(140), 2));
    p.setBrush(sfondo);
    p.drawRoundedRect(QRectF(pixmap.rect()).adjusted(1, 1, -1, -1), 14, 14);
    QFont font = p.font();
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(sfondo.darker(260));
    p.drawText(pixmap.rect(), Qt::AlignCenter, nome);
    return pixmap;
}

std::optional<TDateTime> sceltaPredefinita(QWidget* owner, TDateTime current)
{
    // The picker starts at the login's working date-time and keeps it running.
    const qint64 scarto = ProgramClock::now().msecsTo(ToQDateTime(current));
    TDateTimePickerTouch picker(owner, [scarto] { return ProgramClock::now().addMSecs(scarto); });
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return ToDateTime(picker.CurrentDatetime());
}

} // namespace

TformLogin::Colori TformLogin::ColoriEdizione(int edizione)
{
    switch (edizione) {
    case 1:
    case 3: return {QColor(0xF9, 0xD6, 0xC7), QColor(0xF3, 0xAD, 0x8F)};
    case 2: return {QColor(0xFB, 0xE3, 0xC7), QColor(0xF7, 0xC7, 0x8E)};
    case 4: return {QColor(0xCF, 0xD7, 0xD8), QColor(0xA0, 0xAE, 0xB2)};
    case 5: return {QColor(0xDE, 0xF1, 0xDE), QColor(0xBD, 0xE3, 0xE6)};
    default: return {QColor(0xEC, 0xF2, 0xF9), QColor(0xEC, 0xF2, 0xF9)};
    }
}

QString TformLogin::NomeEdizione(int edizione)
{
    switch (edizione) {
    case 1: return QStringLiteral("Variz");
    case 2: return QStringLiteral("Orlevo");
    case 3: return QStringLiteral("Rezu");
    case 4: return QStringLiteral("Dirodo");
    case 5: return QStringLiteral("Beach");
    default: return QStringLiteral("Variz");
    }
}

TformLogin::TformLogin(Connection& config, int edizione, int lingua, const QString& versionString,
                       TTipoCardLogin supportoCard, std::unique_ptr<ILoginCardReader> reader,
                       const QString& codiceInstallazione, TLoginThrottle::Clock clock, QWidget* owner)
    : TformLoginBase(std::make_unique<TLoginModel>(config, supportoCard, std::move(reader), codiceInstallazione,
                                                   std::move(clock)),
                     versionString, lingua, owner)
{
    m_loginModel = static_cast<TLoginModel*>(&TformLoginBase::Model());
    ApplicaColori(edizione);
    MostraLoghi(config, edizione);
    lblFirebirdVersion->setText(QStringLiteral("Firebird version: ") + FirebirdServerVersionConn(config));

    btnEditDateTime->show();
    btnEditDateTime->setEnabled(false);
    connect(btnEditDateTime, &QPushButton::clicked, this, &TformLogin::btnEditDateTimeClick);
    SceltaDataOra = [this](TDateTime current) { return sceltaPredefinita(this, current); };

    TimerClock.setInterval(1000);
    connect(&TimerClock, &QTimer::timeout, this, &TformLogin::TimerClockTimer);
    TimerClock.start();
}

void TformLogin::MostraLoghi(Connection& config, int edizione)
{
    // A logo file that is not a picture falls back to the built-in logo: a broken file in the
    // store must not keep anybody from logging in.
    QPixmap logo;
    const QByteArray proprio = LeggiLogo(config, TipoFileLogo(edizione));
    if (proprio.isEmpty() || !logo.loadFromData(proprio))
        logo = logoIncorporato(NomeEdizione(edizione), ColoriEdizione(edizione).pannelli);
    imgLogoApplicazione->setPixmap(logo);

    QPixmap distributore;
    const QByteArray delDistributore = LeggiLogo(config, kTipoFileLogoDistributore);
    const bool conDistributore = !delDistributore.isEmpty() && distributore.loadFromData(delDistributore);
    if (conDistributore)
        imgLogoDistributore->setPixmap(distributore);
    imgLogoDistributore->setVisible(conDistributore);
}

void TformLogin::ApplicaColori(int edizione)
{
    const Colori c = ColoriEdizione(edizione);
    colora(this, c.finestra);
    for (QWidget* w : {static_cast<QWidget*>(pnlVersion), static_cast<QWidget*>(pnlLoginData),
                       static_cast<QWidget*>(pnlProgramName), static_cast<QWidget*>(pnlProgressBar)})
        colora(w, c.pannelli);
}

void TformLogin::LoadBanner(QWidget* banner)
{
    TimerClock.stop();
    if (banner) {
        banner->setParent(pnlBanner);
        auto* layout = new QVBoxLayout(pnlBanner);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(banner);
        pnlBanner->show();
        setFixedWidth(kLarghezzaSenzaBanner + pnlBanner->width());
    } else {
        pnlBanner->hide();
        setFixedWidth(kLarghezzaSenzaBanner);
    }
    TimerClock.start();
}

void TformLogin::OperatoreAggiornato()
{
    if (Model().OperatoreCorrente())
        btnEditDateTime->setEnabled(Model().DataOraModificabile());
    MostraClock();
}

void TformLogin::TimerClockTimer()
{
    // The working date-time keeps running from whatever value was chosen.
    if (Model().DataOraCorrente() > 0)
        Model().ImpostaDataOra(Model().DataOraCorrente() + kUnSecondo);
    MostraClock();
}

void TformLogin::btnEditDateTimeClick()
{
    TimerClock.stop();
    struct Riavvia
    {
        QTimer& timer;
        ~Riavvia() { timer.start(); }
    } riavvia{TimerClock};
    const std::optional<TDateTime> scelta = SceltaDataOra ? SceltaDataOra(Model().DataOraCorrente()) : std::nullopt;
    // Cancelling the picker also discards an earlier choice.
    Model().ImpostaDataOra(scelta ? *scelta : Now());
    MostraClock();
}

} // namespace variz
