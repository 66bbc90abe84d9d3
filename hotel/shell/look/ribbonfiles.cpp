#include "hotel/shell/look/ribbonfiles.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbaccess.h"
#include "common/db/dbfilesystem.h"
#include "common/db/programcontext.h"
#include "common/reports/reportstore.h"
#include "hotel/settings/login/lingualogin.h"
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace variz {

namespace {

std::optional<QJsonObject> nostroOggetto(const QByteArray& contenuto, const char* formato)
{
    QJsonParseError errore{};
    const QJsonDocument doc = QJsonDocument::fromJson(contenuto, &errore);
    if (errore.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    if (o.value(QStringLiteral("formato")).toString() != QLatin1String(formato) || o.value(QStringLiteral("versione")).toInt() != 1)
        return std::nullopt;
    return o;
}

std::optional<QStringList> testi(const QJsonValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isString())
            return std::nullopt;
        out << e.toString();
    }
    return out;
}

QJsonArray array(const QStringList& l)
{
    QJsonArray a;
    for (const QString& s : l)
        a.append(s);
    return a;
}

// The file's bytes, or nullopt when missing or unreadable (warned).
std::optional<QByteArray> leggi(TDBFileSystem& store, const QString& nome, const Variant& azienda, const Variant& postazione)
{
    try {
        if (!store.DBFileExists(nome, azienda, postazione, true))
            return std::nullopt;
        return store.ReadDBFile(nome, azienda, postazione, true);
    } catch (const std::exception& e) {
        MessageDlgBeep(QStringLiteral("Impossibile estrarre il file ") + nome + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                   MsgDlgType::Warning, mbOK);
        return std::nullopt;
    }
}

void ignorato(const QString& nome)
{
    WriteLog(QStringLiteral("Il file %1 non è nel formato di questo programma: ignorato").arg(nome), true);
}

} // namespace

QByteArray TRibbonLayout::Salva() const
{
    QJsonObject o;
    o.insert(QStringLiteral("formato"), QStringLiteral("variz-ribbon"));
    o.insert(QStringLiteral("versione"), 1);
    o.insert(QStringLiteral("schede"), array(schede));
    o.insert(QStringLiteral("nascosti"), array(nascosti));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<TRibbonLayout> TRibbonLayout::Leggi(const QByteArray& contenuto)
{
    const auto o = nostroOggetto(contenuto, "variz-ribbon");
    if (!o)
        return std::nullopt;
    const auto schede = testi(o->value(QStringLiteral("schede")));
    const auto nascosti = testi(o->value(QStringLiteral("nascosti")));
    if (!schede || !nascosti)
        return std::nullopt;
    return TRibbonLayout{*schede, *nascosti};
}

std::optional<TRibbonLayout> CaricaLayoutRibbon(TDBFileSystem& store, const QString& azienda, const QString& postazione)
{
    const auto contenuto = leggi(store, kFileConfRibbon, Variant(azienda), Variant(postazione));
    if (!contenuto)
        return std::nullopt;
    auto layout = TRibbonLayout::Leggi(*contenuto);
    if (!layout)
        ignorato(kFileConfRibbon);
    return layout;
}

void SalvaLayoutRibbon(TDBFileSystem& store, const QString& azienda, const QString& postazione, const TRibbonLayout& layout)
{
    try {
        store.SaveDBFile(kFileConfRibbon, Variant(azienda), Variant(postazione), kTipoFileConfRibbon, layout.Salva(), true);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Durante il salvataggio della configurazione del menu si è verificato il seguente errore :\r\n")
                        + QString::fromUtf8(e.what()));
    }
}

QStringList TTabellaLingue::LingueProgramma()
{
    return {QStringLiteral("Italiano"), QStringLiteral("English"), QStringLiteral("Français"),
            QStringLiteral("Deutsch"),  QStringLiteral("Pусский"), QStringLiteral("中國的"),
            QStringLiteral("Español"),  QStringLiteral("Polski"),  QStringLiteral("Custom")};
}

TTabellaLingue::TTabellaLingue() : m_lingue(LingueProgramma()) {}

bool TTabellaLingue::Carica(const QByteArray& contenuto)
{
    const auto o = nostroOggetto(contenuto, "variz-lingua");
    if (!o)
        return false;
    const auto lingue = testi(o->value(QStringLiteral("lingue")));
    const QJsonValue t = o->value(QStringLiteral("testi"));
    if (!lingue || lingue->isEmpty() || !t.isObject())
        return false;
    QHash<QString, QStringList> tabella;
    const QJsonObject to = t.toObject();
    for (auto it = to.begin(); it != to.end(); ++it) {
        const auto riga = testi(it.value());
        if (!riga)
            return false;
        tabella.insert(it.key(), *riga);
    }
    m_lingue = *lingue;
    m_testi = std::move(tabella);
    m_caricata = true;
    return true;
}

QByteArray TTabellaLingue::Salva() const
{
    QJsonObject t;
    for (auto it = m_testi.begin(); it != m_testi.end(); ++it)
        t.insert(it.key(), array(it.value()));
    QJsonObject o;
    o.insert(QStringLiteral("formato"), QStringLiteral("variz-lingua"));
    o.insert(QStringLiteral("versione"), 1);
    o.insert(QStringLiteral("lingue"), array(m_lingue));
    o.insert(QStringLiteral("testi"), t);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

void TTabellaLingue::ImpostaTesto(const QString& id, int lingua, const QString& testo)
{
    if (lingua < 1)
        return;
    QStringList& riga = m_testi[id];
    while (riga.size() < lingua)
        riga << QString();
    riga[lingua - 1] = testo;
}

QString TTabellaLingue::Testo(const QString& id, const QString& predefinito) const
{
    const auto it = m_testi.constFind(id);
    if (it == m_testi.constEnd() || m_attiva < 1 || m_attiva > it->size() || it->at(m_attiva - 1).isEmpty())
        return predefinito;
    return it->at(m_attiva - 1);
}

bool CaricaTabellaLingue(TDBFileSystem& store, const QString& azienda, TTabellaLingue& tabella)
{
    const auto contenuto = leggi(store, kFileLingua, Variant(azienda), Variant::null());
    if (!contenuto)
        return false;
    if (!tabella.Carica(*contenuto)) {
        ignorato(kFileLingua);
        return false;
    }
    return true;
}

int LeggiLinguaMacchina(int edizione)
{
    return LinguaLogin(edizione);
}

bool ScriviLinguaMacchina(int edizione, int lingua)
{
    const QString file = TDBAccess::EditionSettingsFile(edizione);
    const QFileInfo info(file);
    if (!info.isFile() || !info.isWritable())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Language"), lingua);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString GetReportsDir(int lingua)
{
    return ReportFolder(lingua >= 2 && lingua <= 9 ? lingua : 1);
}

} // namespace variz
